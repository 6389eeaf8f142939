#include "platform/desktop/qt_main_queue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// Component tests on the real clock and the real event loop: delayed jobs wait for the timerfd
// to fire. The deadlines only keep a broken build from hanging; nothing is timed.
namespace tallyfin {
namespace {

using namespace std::chrono_literals;

class QtMainQueueTest : public testing::Test {
protected:
    QtMainQueueTest() {
        QTimer::singleShot(30s, &loop, [this] { loop.exit(1); });
    }

    int argc = 1;
    char name[19] = "qt_main_queue_test";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    QtMainQueue queue;
    QEventLoop loop;
    std::vector<std::string> log;
};

// What the kernel reports for the process's timerfds, one fdinfo text each.
std::vector<std::string> timerFdInfos() {
    std::vector<std::string> infos;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) != "anon_inode:[timerfd]") {
            continue;
        }
        std::ifstream file("/proc/self/fdinfo/" + entry.path().filename().string());
        infos.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return infos;
}

bool isArmed(const std::string& info) {
    return info.find("it_value: (0, 0)") == std::string::npos;
}

TEST_F(QtMainQueueTest, RunsPostedAndDelayedJobsOnTheMainThreadExceptWithdrawnOnes) {
    std::thread::id delayedRanOn;

    const TimerId withdrawn = queue.postAfter(10ms, [&] { log.push_back("withdrawn"); });
    queue.postAfter(50ms, [&] {
        log.push_back("delayed");
        delayedRanOn = std::this_thread::get_id();
        loop.exit(0);
    });
    queue.cancelTimer(withdrawn);
    queue.post([&] { log.push_back("first"); });
    std::thread([this] { queue.post([this] { log.push_back("from a worker"); }); }).join();
    EXPECT_TRUE(log.empty());

    EXPECT_EQ(loop.exec(), 0);

    EXPECT_EQ(log, (std::vector<std::string>{"first", "from a worker", "delayed"}));
    EXPECT_EQ(delayedRanOn, std::this_thread::get_id());
}

TEST_F(QtMainQueueTest, WakesForTheEarliestDeadlineWhateverTheOrderOfPosting) {
    const TimerId late = queue.postAfter(20s, [&] { log.push_back("late"); });
    queue.postAfter(20ms, [&] {
        log.push_back("early");
        loop.exit(0);
    });

    EXPECT_EQ(loop.exec(), 0);

    EXPECT_EQ(log, std::vector<std::string>{"early"});
    queue.cancelTimer(late);
}

// An idle queue must not wake the process: its one timer runs on the boot clock and is armed
// only while a delayed job is pending.
TEST_F(QtMainQueueTest, TimerIsOnTheBootClockAndArmedOnlyWhileAJobWaits) {
    const auto onlyTimer = [] {
        const std::vector<std::string> infos = timerFdInfos();
        EXPECT_EQ(infos.size(), 1u);
        return infos.empty() ? std::string() : infos.front();
    };
    const std::string idle = onlyTimer();
    EXPECT_NE(idle.find("clockid: 7\n"), std::string::npos) << idle;  // CLOCK_BOOTTIME
    EXPECT_FALSE(isArmed(idle)) << idle;

    const TimerId withdrawn = queue.postAfter(1h, [] {});
    const std::string armed = onlyTimer();
    EXPECT_TRUE(isArmed(armed)) << armed;
    EXPECT_NE(armed.find("it_interval: (0, 0)"), std::string::npos) << armed;  // one-shot
    queue.cancelTimer(withdrawn);
    EXPECT_FALSE(isArmed(onlyTimer()));

    queue.postAfter(10ms, [&] { loop.exit(0); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_FALSE(isArmed(onlyTimer()));
}

}  // namespace
}  // namespace tallyfin
