#include "state/helper_fetch_runner.h"

#include <signal.h>

#include <system_error>
#include <utility>

#include "usage/fetch_report.h"

namespace tallyfin {
namespace {

FetchOutcome outcomeOf(const ChildProcess::Output& output, bool overdue) {
    if (output.overflowed) {
        return FetchError{FetchHelperError::unreadableReport};
    }
    if (!output.succeeded) {
        return FetchError{overdue ? FetchHelperError::overdue : FetchHelperError::crashed};
    }
    if (output.bytes.size() == 0) {
        return FetchError{FetchHelperError::noReport};
    }
    // A report written in full before the deadline's signal arrived still counts.
    FetchOutcome outcome = readFetchReport(output.bytes.view());
    // The deadline's signal cancels the helper's fetch, which it reports as it ends.
    if (const auto* error = std::get_if<FetchError>(&outcome);
        overdue && error != nullptr && std::holds_alternative<FetchCancelled>(*error)) {
        return FetchError{FetchHelperError::overdue};
    }
    return outcome;
}

}  // namespace

HelperFetchRunner::HelperFetchRunner(MainQueue& queue, std::filesystem::path helper,
                                     std::function<void()> releaseHeap)
    : queue_(queue), helper_(std::move(helper)), releaseHeap_(std::move(releaseHeap)) {}

HelperFetchRunner::~HelperFetchRunner() {
    for (auto& [id, fetch] : fetches_) {
        cancelTimers(fetch);
        if (fetch.helper) {
            fetch.helper->signal(SIGTERM);
        }
    }
    const auto graceEnds = std::chrono::steady_clock::now() + terminationGrace;
    for (auto& [id, fetch] : fetches_) {
        const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(
            graceEnds - std::chrono::steady_clock::now());
        if (fetch.helper && !fetch.helper->waitForEnd(patience)) {
            fetch.helper->signal(SIGKILL);
        }
    }
    // Each reader ends once its helper has; the map joins them before the helpers go.
    fetches_.clear();
}

void HelperFetchRunner::start(std::function<void(FetchOutcome)> deliver) {
    const std::uint64_t id = nextId_++;
    // Made here, on the main thread, and posted from the reading thread.
    auto finishing = lifetime_.guard(
        [this, id](std::optional<ChildProcess::Output> output) { finish(id, std::move(output)); });
    Fetch& fetch = fetches_[id];
    // The deliver callback stays here, on the main thread: whatever it owns is released there.
    fetch.deliver = std::move(deliver);

    if (auto started = ChildProcess::start(helper_)) {
        fetch.helper = std::make_unique<ChildProcess>(std::move(*started));
        try {
            fetch.reader = std::jthread([&queue = queue_, finishing, helper = fetch.helper.get()] {
                auto output =
                    std::make_shared<ChildProcess::Output>(helper->collect(maxFetchReportBytes));
                queue.post([finishing, output]() mutable { finishing(std::move(*output)); });
            });
        } catch (const std::system_error&) {
            fetch.helper.reset();
        }
    }
    if (!fetch.reader.joinable()) {
        queue_.post([finishing]() mutable { finishing(std::nullopt); });
        return;
    }
    fetch.deadline = queue_.postAfter(totalDeadline, lifetime_.guard([this, id] { overrun(id); }));
}

void HelperFetchRunner::overrun(std::uint64_t id) {
    const auto found = fetches_.find(id);
    if (found == fetches_.end()) {
        return;
    }
    Fetch& fetch = found->second;
    fetch.deadline.reset();
    fetch.overdue = true;
    fetch.helper->signal(SIGTERM);
    fetch.kill = queue_.postAfter(terminationGrace, lifetime_.guard([this, id] {
        const auto still = fetches_.find(id);
        if (still != fetches_.end()) {
            still->second.kill.reset();
            still->second.helper->signal(SIGKILL);
        }
    }));
}

void HelperFetchRunner::cancelTimers(Fetch& fetch) {
    for (std::optional<TimerId>* timer : {&fetch.deadline, &fetch.kill}) {
        if (*timer) {
            queue_.cancelTimer(**timer);
            timer->reset();
        }
    }
}

void HelperFetchRunner::finish(std::uint64_t id, std::optional<ChildProcess::Output> output) {
    auto node = fetches_.extract(id);
    if (node.empty()) {
        return;
    }
    Fetch& fetch = node.mapped();
    cancelTimers(fetch);
    // The reader has nothing left to do but return.
    if (fetch.reader.joinable()) {
        fetch.reader.join();
    }
    FetchOutcome outcome = output ? outcomeOf(*output, fetch.overdue)
                                  : FetchOutcome{FetchError{FetchHelperError::notStarted}};
    // The report's pages go back at once; the record is all that is kept of it.
    output.reset();
    if (fetch.deliver) {
        fetch.deliver(std::move(outcome));
    }
    // What decoding the reply and replacing the record freed goes back too, so that the app
    // holds no more after a reply, however large, than before it.
    releaseHeap_();
}

}  // namespace tallyfin
