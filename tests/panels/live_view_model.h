#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/base/login_item_service.h"
#include "state/usage_view_model.h"
#include "virtual_main_queue.h"

namespace tallyfin {

// Fetches that end when the test says so, with the outcome it gives.
class HeldFetchRunner final : public FetchRunner {
public:
    void start(std::function<void(FetchOutcome)> deliver) override {
        pending_.push_back(std::move(deliver));
    }
    [[nodiscard]] std::size_t inFlight() const { return pending_.size(); }
    void finish(FetchOutcome outcome) {
        auto deliver = std::move(pending_.front());
        pending_.pop_front();
        deliver(std::move(outcome));
    }

private:
    std::deque<std::function<void(FetchOutcome)>> pending_;
};

struct SwitchableLoginItems final : LoginItemService {
    LoginItemStatus current = LoginItemStatus::notRegistered;
    [[nodiscard]] LoginItemStatus status() const override { return current; }
    bool registerApp() override {
        current = LoginItemStatus::enabled;
        return true;
    }
    bool unregisterApp() override {
        current = LoginItemStatus::notRegistered;
        return true;
    }
};

// A real view model on virtual time whose fetches the test ends by hand.
struct LiveViewModel {
    VirtualMainQueue queue;
    HeldFetchRunner fetches;
    SwitchableLoginItems loginItems;
    std::shared_ptr<UsageViewModel> viewModel =
        UsageViewModel::create({queue, queue, fetches, loginItems});
};

}  // namespace tallyfin
