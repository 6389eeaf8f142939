#include "platform/qt_main_queue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

// A component test on the real clock and the real event loop: the delayed job waits for its
// timerfd to fire. The deadline only keeps a broken build from hanging; nothing is timed.
namespace tallyfin {
namespace {

using namespace std::chrono_literals;

TEST(QtMainQueue, RunsPostedAndDelayedJobsOnTheMainThreadExceptWithdrawnOnes) {
    int argc = 1;
    char name[] = "qt_main_queue_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QtMainQueue queue;
    QEventLoop loop;
    QTimer::singleShot(30s, &loop, [&loop] { loop.exit(1); });
    std::vector<std::string> log;
    std::thread::id delayedRanOn;

    const TimerId withdrawn = queue.postAfter(10ms, [&] { log.push_back("withdrawn"); });
    queue.postAfter(50ms, [&] {
        log.push_back("delayed");
        delayedRanOn = std::this_thread::get_id();
        loop.exit(0);
    });
    queue.cancelTimer(withdrawn);
    queue.post([&] { log.push_back("first"); });
    std::thread([&queue, &log] { queue.post([&log] { log.push_back("from a worker"); }); }).join();
    EXPECT_TRUE(log.empty());

    EXPECT_EQ(loop.exec(), 0);

    EXPECT_EQ(log, (std::vector<std::string>{"first", "from a worker", "delayed"}));
    EXPECT_EQ(delayedRanOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace tallyfin
