#include "app/support_code.h"

namespace tallyfin {

QImage supportCode(std::string_view /*supportUrl*/) {
    return {};
}

}  // namespace tallyfin
