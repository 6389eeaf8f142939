#pragma once

#include <optional>
#include <string>

#include "platform/base/wall_clock.h"

namespace tallyfin {

// One allowance window of the usage reply. Every field may be absent.
//
// The fields hold what the service sent. What is shown of them goes through the accessors, which
// take a length or a reset that no window could have as absent: a length that is not finite or
// not between a minute and a year; a reset not finite, before 1970, or more than twice the
// window's length ahead (twice a year's where the length is unknown).
struct UsageWindow {
    // The shortest and the longest window whose length is taken as told.
    static constexpr double shortestWindowSeconds = 60;
    static constexpr double longestWindowSeconds = 366.0 * 86400;

    std::optional<double> usedPercent{};
    std::optional<double> limitWindowSeconds{};
    std::optional<double> resetAfterSeconds{};
    std::optional<double> resetAt{};  // seconds since 1970-01-01 00:00:00 UTC

    // The window's length in seconds, when it is one a window could have.
    [[nodiscard]] std::optional<double> windowSeconds() const;
    // The reset moment in seconds since 1970, when the service gave one a window could have at
    // `now`.
    [[nodiscard]] std::optional<double> resetMoment(WallTime now) const;
    // Seconds from `now` until the window resets (negative once that has passed): from the reset
    // moment when there is one a window could have, else the seconds left as the service counted
    // them, when those could be.
    [[nodiscard]] std::optional<double> secondsToReset(WallTime now) const;
    // Share of the window gone by at `now`, within (0, 1]: a reset moment in the past counts as
    // the whole window. Absent when it cannot be told or nothing has gone by yet.
    [[nodiscard]] std::optional<double> elapsedShare(WallTime now) const;
    // Used percentage per elapsed hour (day) of the window; absent when no pace can be told.
    [[nodiscard]] std::optional<double> hourlyPacePercent(WallTime now) const;
    [[nodiscard]] std::optional<double> dailyPacePercent(WallTime now) const;

    bool operator==(const UsageWindow&) const = default;
};

struct RateLimit {
    std::optional<bool> allowed{};
    std::optional<bool> limitReached{};
    std::optional<UsageWindow> primaryWindow{};    // the 5-hour allowance
    std::optional<UsageWindow> secondaryWindow{};  // the weekly allowance

    bool operator==(const RateLimit&) const = default;
};

struct Credits {
    std::optional<bool> hasCredits{};
    std::optional<bool> unlimited{};
    std::optional<bool> overageLimitReached{};
    std::optional<std::string> balance{};  // exactly as the service wrote it; never parsed

    bool operator==(const Credits&) const = default;
};

// The decoded reply of the usage endpoint.
struct CodexUsage {
    std::optional<RateLimit> rateLimit{};
    std::optional<Credits> credits{};

    bool operator==(const CodexUsage&) const = default;
};

}  // namespace tallyfin
