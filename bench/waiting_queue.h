#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/base/main_queue.h"

namespace tallyfin {

// The main thread of a bench: posted jobs wait until it runs them. No fetch of a bench comes
// near the fetch runner's deadline, so timers are dropped.
class WaitingQueue final : public MainQueue {
public:
    void post(Job job) override {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        posted_.notify_all();
    }
    TimerId postAfter(std::chrono::nanoseconds, Job) override { return 0; }
    void cancelTimer(TimerId) override {}
    [[nodiscard]] std::chrono::nanoseconds bootTime() const override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }

    void runNext() {
        Job job;
        {
            std::unique_lock lock(mutex_);
            posted_.wait(lock, [this] { return !jobs_.empty(); });
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Job> jobs_;
};

}  // namespace tallyfin
