/*
 * Simulates a main loop on boot and wall clocks that move only when the test drives them. Jobs are
 * keyed by deadline then id, so ties run in submission order; deadlines_ maps an id back to that
 * key for cancelTimer. runNextDue takes one due job under the mutex, moves both clocks to its
 * deadline and runs it unlocked, so jobs may post more.
 */
#include "virtual_main_queue.h"

#include <algorithm>

namespace tallyfin {

VirtualMainQueue::VirtualMainQueue(WallTime wallStart) : wallTime_(wallStart) {}

void VirtualMainQueue::post(Job job) {
    postAfter(std::chrono::nanoseconds{0}, std::move(job));
}

TimerId VirtualMainQueue::postAfter(std::chrono::nanoseconds delay, Job job) {
    const std::scoped_lock lock(mutex_);
    const TimerId id = nextId_++;
    // A negative delay is clamped to zero, so no new deadline lies before the current boot time.
    const BootTime deadline = bootTime_ + std::max(delay, std::chrono::nanoseconds{0});
    jobs_.emplace(Key{deadline, id}, std::move(job));
    deadlines_.emplace(id, deadline);
    return id;
}

void VirtualMainQueue::cancelTimer(TimerId id) {
    const std::scoped_lock lock(mutex_);
    const auto found = deadlines_.find(id);
    if (found == deadlines_.end()) {
        return;
    }
    jobs_.erase(Key{found->second, id});
    deadlines_.erase(found);
}

WallTime VirtualMainQueue::now() const {
    const std::scoped_lock lock(mutex_);
    return wallTime_;
}

VirtualMainQueue::BootTime VirtualMainQueue::bootTime() const {
    const std::scoped_lock lock(mutex_);
    return bootTime_;
}

void VirtualMainQueue::runUntilIdle() {
    // The limit is read once: jobs posted meanwhile run only if due by then, as post() work is.
    const BootTime current = bootTime();
    while (runNextDue(current)) {
    }
}

void VirtualMainQueue::advance(std::chrono::nanoseconds duration) {
    const BootTime target = bootTime() + duration;
    while (runNextDue(target)) {
    }
    // The clocks end on the target even with nothing due there: a job at 100s under advance(300s)
    // runs at 100s, then both clocks reach 300s.
    moveClocksTo(target);
}

void VirtualMainQueue::suspend(std::chrono::nanoseconds duration) {
    moveClocksTo(bootTime() + duration);
    runUntilIdle();
}

void VirtualMainQueue::setWallTime(WallTime time) {
    const std::scoped_lock lock(mutex_);
    wallTime_ = time;
}

std::size_t VirtualMainQueue::pendingJobs() const {
    const std::scoped_lock lock(mutex_);
    return jobs_.size();
}

bool VirtualMainQueue::runNextDue(BootTime until) {
    Job job;
    {
        const std::scoped_lock lock(mutex_);
        if (jobs_.empty() || jobs_.begin()->first.first > until) {
            return false;
        }
        auto node = jobs_.extract(jobs_.begin());
        deadlines_.erase(node.key().second);
        const BootTime deadline = node.key().first;
        // Clocks never go back: after suspend, overdue jobs run at the current time.
        if (deadline > bootTime_) {
            wallTime_ += std::chrono::duration_cast<WallTime::duration>(deadline - bootTime_);
            bootTime_ = deadline;
        }
        job = std::move(node.mapped());
    }
    job();
    return true;
}

void VirtualMainQueue::moveClocksTo(BootTime time) {
    const std::scoped_lock lock(mutex_);
    if (time > bootTime_) {
        wallTime_ += std::chrono::duration_cast<WallTime::duration>(time - bootTime_);
        bootTime_ = time;
    }
}

}  // namespace tallyfin
