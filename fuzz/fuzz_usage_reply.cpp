/*
 * Decodes arbitrary bytes as a usage reply and traps when a decoded record differs from its own
 * copy, or when either rate-limit window gives an hourly or daily pace that is not finite and
 * non-negative.
 */
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "usage/codex_usage_decoding.h"

namespace {

// Whatever a reply holds, a pace is either absent or a finite, non-negative figure.
void checkPaces(const std::optional<tallyfin::UsageWindow>& window) {
    if (!window) {
        return;
    }
    // A fixed instant, so that a crashing input gives the same paces on every replay.
    const tallyfin::WallTime now{std::chrono::seconds{1'700'000'000}};
    for (const auto pace : {window->hourlyPacePercent(now), window->dailyPacePercent(now)}) {
        if (pace && !(std::isfinite(*pace) && *pace >= 0)) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body{reinterpret_cast<const char*>(data), size};
    const std::optional<tallyfin::CodexUsage> usage = tallyfin::decodeCodexUsage(body);
    if (!usage) {
        return 0;
    }
    const tallyfin::CodexUsage copy = *usage;
    if (!(copy == *usage)) {
        __builtin_trap();
    }
    if (usage->rateLimit) {
        checkPaces(usage->rateLimit->primaryWindow);
        checkPaces(usage->rateLimit->secondaryWindow);
    }
    return 0;
}
