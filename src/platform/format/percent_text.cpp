#include "platform/format/percent_text.h"

#include "platform/format/whole_number.h"

namespace tallyfin {

std::string percentText(double value) {
    return wholeNumberText(value) + "%";
}

}  // namespace tallyfin
