#include "platform/system/termination_stop.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

// SIGTERM sent to this test's own process, as the app sends it to the fetch helper. The tests
// start no thread, so the watcher's is the only other one the signal could reach.
namespace tallyfin {
namespace {

using namespace std::chrono_literals;

bool terminationBlocked() {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    return sigismember(&mask, SIGTERM) == 1;
}

// Waits for the stop request, not for time to pass; false if none came within `patience`.
bool stopArrives(const std::stop_token& stop, std::chrono::seconds patience = 30s) {
    std::mutex mutex;
    std::condition_variable_any arrived;
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, stop, patience, [] { return false; });
    return stop.stop_requested();
}

TEST(TerminationStopTest, ASigtermRequestsTheStopInsteadOfEndingTheProcess) {
    const TerminationStop termination;
    ASSERT_TRUE(termination.watching());
    EXPECT_FALSE(termination.token().stop_requested());

    ASSERT_EQ(kill(getpid(), SIGTERM), 0);

    EXPECT_TRUE(stopArrives(termination.token()));
}

TEST(TerminationStopTest, BlocksTheSignalWhileItLivesAndUnblocksItAfter) {
    ASSERT_FALSE(terminationBlocked());
    {
        const TerminationStop termination;
        EXPECT_TRUE(terminationBlocked());
        EXPECT_FALSE(termination.token().stop_requested());
    }
    EXPECT_FALSE(terminationBlocked());
}

}  // namespace
}  // namespace tallyfin
