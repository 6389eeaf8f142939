#pragma once

#include <optional>
#include <string_view>

#include "platform/base/translatable_text.h"

namespace tallyfin {

// The fetch helper gave no report the app could take.
enum class FetchHelperError {
    notStarted,        // it could not be started: missing, not executable, a bad interpreter
    crashed,           // it ended by a signal or with a failure status, before the deadline
    noReport,          // it ended with status 0 and wrote nothing
    unreadableReport,  // what it wrote was no report of this version, or too much
    overdue,           // it was still running at the total deadline and was ended
};

// A helper that cannot be started, or ends by itself without a word, is a broken install, not a
// passing failure: the message says so. The others have no message of their own.
[[nodiscard]] constexpr std::optional<std::string_view> message(FetchHelperError error) {
    switch (error) {
        case FetchHelperError::notStarted:
        case FetchHelperError::crashed:
        case FetchHelperError::noReport:
            return TALLYFIN_TRANSLATE_NOOP(
                "Message", "Tallyfin's fetch helper is missing or broken; reinstall Tallyfin.");
        case FetchHelperError::unreadableReport:
        case FetchHelperError::overdue:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tallyfin
