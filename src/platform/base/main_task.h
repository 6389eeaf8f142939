#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/base/main_queue.h"

namespace tallyfin {

// A cooperative task whose code runs on the main thread in steps chained through sleep().
// Cancellation is a flag the body tests; a sleep in progress ends at once when the task is
// cancelled, and its continuation runs at the next turn.
class MainTask : public std::enable_shared_from_this<MainTask> {
public:
    using Body = std::function<void(MainTask&)>;

    // Queues `body` for the next turn of the main loop and returns the task's handle.
    static std::shared_ptr<MainTask> start(MainQueue& queue, Body body);

    MainTask(const MainTask&) = delete;
    MainTask& operator=(const MainTask&) = delete;
    ~MainTask() = default;

    void cancel();
    [[nodiscard]] bool isCancelled() const { return cancelled_; }

    // Runs `then` after `delay` on the boot clock, or at the next turn once the task is cancelled.
    // One sleep at a time; the task stays alive until the continuation has run.
    void sleep(std::chrono::nanoseconds delay, Job then);

private:
    struct PassKey {};

public:
    MainTask(PassKey, MainQueue& queue);

private:
    void wake();

    MainQueue& queue_;
    bool cancelled_ = false;
    std::optional<TimerId> pendingTimer_;
    Job continuation_;
};

}  // namespace tallyfin
