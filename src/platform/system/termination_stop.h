#pragma once

#include <signal.h>

#include <stop_token>
#include <thread>

#include "platform/base/unique_fd.h"

namespace tallyfin {

// Turns SIGTERM into a stop request, so that a process asked to end unwinds as a cancelled piece
// of work does: its destructors run and wipe what they hold, and it reports before it exits. The
// signal is blocked and read from a descriptor on a thread of its own, so no code of the
// process's runs in a signal handler.
//
// Construct it before the process starts any other thread: threads inherit the blocked signal
// from the thread that starts them, and one that did not block it would meet the signal's default
// action. Where the signal cannot be read from a descriptor it keeps its default action.
class TerminationStop {
public:
    TerminationStop();
    TerminationStop(const TerminationStop&) = delete;
    TerminationStop& operator=(const TerminationStop&) = delete;
    // Stops watching and gives the calling thread its earlier signal mask back.
    ~TerminationStop();

    // Triggered once SIGTERM has arrived.
    [[nodiscard]] std::stop_token token() const { return source_.get_token(); }
    // Whether SIGTERM now requests the stop, rather than ending the process.
    [[nodiscard]] bool watching() const { return watcher_.joinable(); }

private:
    void watch(const std::stop_token& ended);

    std::stop_source source_;
    sigset_t earlierMask_{};
    UniqueFd signals_;
    UniqueFd wake_;
    // Last, so that it is joined before the descriptors it reads are closed.
    std::jthread watcher_;
};

}  // namespace tallyfin
