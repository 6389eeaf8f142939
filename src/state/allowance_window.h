#pragma once

namespace tallyfin {

// The two allowances a record tells of: the 5-hour one (the primary window) and the weekly one.
enum class AllowanceWindow { fiveHour, weekly };

}  // namespace tallyfin
