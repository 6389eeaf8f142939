/*
 * Asks glibc to return all free heap memory to the system, keeping no padding.
 */
#include "platform/system/heap_release.h"

#include <malloc.h>

namespace tallyfin {

void releaseFreeHeap() {
    malloc_trim(0);
}

}  // namespace tallyfin
