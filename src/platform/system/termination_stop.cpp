/*
 * Turns SIGTERM into a request on a std::stop_source. The constructor blocks SIGTERM in the
 * calling thread, opens a signalfd for it and an eventfd, and starts a watcher thread that polls
 * both. A SIGTERM read from the signalfd triggers the stop, and a write to the eventfd ends the
 * watcher. If any step fails, the earlier mask is restored, so SIGTERM keeps its default action.
 */
#include "platform/system/termination_stop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace tallyfin {
namespace {

sigset_t terminationOnly() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    return set;
}

// Blocks SIGTERM in the calling thread and returns the signal mask it had before.
sigset_t blockTermination() {
    const sigset_t termination = terminationOnly();
    sigset_t earlier;
    pthread_sigmask(SIG_BLOCK, &termination, &earlier);
    return earlier;
}

}  // namespace

// The members initialise in declaration order, so SIGTERM is blocked before the signalfd exists. A
// signalfd only receives blocked signals; otherwise the default action would still end the
// process.
TerminationStop::TerminationStop()
    : earlierMask_(blockTermination()),
      signals_([] {
          const sigset_t termination = terminationOnly();
          return signalfd(-1, &termination, SFD_CLOEXEC);
      }()),
      wake_(eventfd(0, EFD_CLOEXEC)) {
    if (signals_.valid() && wake_.valid()) {
        // A failed thread start throws system_error. It is caught so that watching() stays false
        // and the mask is put back below.
        try {
            watcher_ = std::jthread([this](const std::stop_token& ended) { watch(ended); });
        } catch (const std::system_error&) {
        }
    }
    if (!watching()) {
        pthread_sigmask(SIG_SETMASK, &earlierMask_, nullptr);
    }
}

TerminationStop::~TerminationStop() {
    if (watching()) {
        // request_stop runs the callback in watch(), which writes the eventfd and wakes poll, so
        // the join cannot block forever.
        watcher_.request_stop();
        watcher_.join();
        pthread_sigmask(SIG_SETMASK, &earlierMask_, nullptr);
    }
}

void TerminationStop::watch(const std::stop_token& ended) {
    // If the stop was requested before this registration, the callback fires at once and the loop
    // condition ends the watch.
    const std::stop_callback wake(ended, [this] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(wake_.get(), &one, sizeof one);
    });
    std::array<pollfd, 2> watched{pollfd{signals_.get(), POLLIN, 0},
                                  pollfd{wake_.get(), POLLIN, 0}};
    while (!ended.stop_requested()) {
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (watched[0].revents != 0) {
            signalfd_siginfo arrived{};
            // Reading consumes the pending signal; a short read leaves the stop untouched.
            if (read(signals_.get(), &arrived, sizeof arrived) == sizeof arrived) {
                source_.request_stop();
            }
        }
        if (watched[1].revents != 0) {
            return;
        }
    }
}

}  // namespace tallyfin
