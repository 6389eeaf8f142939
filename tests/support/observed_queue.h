#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>

#include "platform/base/main_queue.h"
#include "virtual_main_queue.h"

namespace tallyfin {

// Hands jobs to the virtual queue and lets the test wait until a worker thread has posted one.
// The wait is for an event between threads, never for time to pass; its deadline only keeps a
// broken build from hanging.
class ObservedQueue final : public MainQueue {
public:
    explicit ObservedQueue(VirtualMainQueue& queue) : queue_(queue) {}

    void post(Job job) override {
        queue_.post(std::move(job));
        const std::scoped_lock lock(mutex_);
        ++posts_;
        posted_.notify_all();
    }
    TimerId postAfter(std::chrono::nanoseconds delay, Job job) override {
        return queue_.postAfter(delay, std::move(job));
    }
    void cancelTimer(TimerId id) override { queue_.cancelTimer(id); }
    [[nodiscard]] std::chrono::nanoseconds bootTime() const override { return queue_.bootTime(); }

    bool waitForPosts(std::size_t count) {
        std::unique_lock lock(mutex_);
        return posted_.wait_for(lock, std::chrono::seconds(30), [&] { return posts_ >= count; });
    }
    [[nodiscard]] std::size_t posts() {
        const std::scoped_lock lock(mutex_);
        return posts_;
    }

private:
    VirtualMainQueue& queue_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::size_t posts_ = 0;
};

}  // namespace tallyfin
