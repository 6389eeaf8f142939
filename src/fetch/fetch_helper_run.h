#pragma once

#include <chrono>

#include "platform/base/build_settings.h"
#include "usage/codex_usage_service.h"

namespace tallyfin {

// All that the fetch helper does, from its locked-down start to its end: reads the token, asks
// the usage endpoint of `settings`, writes its report to standard output and ends the process,
// with status 0 once the report is written. SIGTERM cancels the fetch: the helper then reports
// "cancelled" and ends as it always does. `argc` is main()'s: the helper takes no arguments.
// `requestDeadline` bounds each request, its proxy lookup included.
[[noreturn]] void runFetchHelper(
    int argc, const BuildSettings& settings,
    std::chrono::milliseconds requestDeadline = CodexUsageService::defaultTotalTimeout);

}  // namespace tallyfin
