#pragma once

namespace tallyfin {

// The fetch helper gave no report the app could take: it could not be started, it crashed or
// ended with a failure status, what it wrote was no report of this version, or it was still
// running at the total deadline. None of these has a message of its own.
enum class FetchHelperError {
    notStarted,
    crashed,
    unreadableReport,
    overdue,
};

}  // namespace tallyfin
