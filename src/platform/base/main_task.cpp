/*
 * Runs a main-thread task in steps: start() posts the body, sleep() stores one continuation and
 * arms a boot-clock timer, and cancel() swaps that timer for an immediate wake. Each queued job
 * holds the task, which keeps it alive until it runs.
 */
#include "platform/base/main_task.h"

#include <utility>

namespace tallyfin {

MainTask::MainTask(PassKey, MainQueue& queue) : queue_(queue) {}

std::shared_ptr<MainTask> MainTask::start(MainQueue& queue, Body body) {
    auto task = std::make_shared<MainTask>(PassKey{}, queue);
    queue.post([task, body = std::move(body)] { body(*task); });
    return task;
}

void MainTask::cancel() {
    if (cancelled_) {
        return;
    }
    cancelled_ = true;
    if (pendingTimer_) {
        queue_.cancelTimer(*pendingTimer_);
        pendingTimer_.reset();
        // A cancel during a sleep still runs the continuation exactly once, at the next turn
        // instead of at the deadline.
        queue_.post([self = shared_from_this()] { self->wake(); });
    }
}

void MainTask::sleep(std::chrono::nanoseconds delay, Job then) {
    continuation_ = std::move(then);
    if (cancelled_) {
        queue_.post([self = shared_from_this()] { self->wake(); });
        return;
    }
    pendingTimer_ = queue_.postAfter(delay, [self = shared_from_this()] {
        self->pendingTimer_.reset();
        self->wake();
    });
}

void MainTask::wake() {
    // The continuation is cleared before it runs, so it may call sleep() again and store the next
    // step.
    Job next = std::exchange(continuation_, nullptr);
    if (next) {
        next();
    }
}

}  // namespace tallyfin
