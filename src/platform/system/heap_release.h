#pragma once

namespace tallyfin {

// Gives the heap's free pages back to the system, in every arena (glibc's malloc_trim). A
// process that runs all day otherwise keeps the peak of its busiest moment.
void releaseFreeHeap();

}  // namespace tallyfin
