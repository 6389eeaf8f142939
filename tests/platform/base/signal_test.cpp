/*
 * Checks Signal and Subscription for what the view model's observers meet: subscriptions changed
 * while a delivery runs, and a subscription outliving its signal.
 */
#include "platform/base/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tallyfin {
namespace {

// The view model's observers change their subscriptions from inside a delivery; these are the
// rules they rely on.
TEST(Signal, SubscriptionsChangedDuringDeliveryTakeEffectAtOnceForEndsAndNextTimeForStarts) {
    Signal<int> signal;
    std::vector<std::string> log;
    std::optional<Subscription> second;
    std::optional<Subscription> late;
    std::optional<Subscription> first;
    first = signal.subscribe([&](int value) {
        log.push_back("first " + std::to_string(value));
        second.reset();
        first.reset();
        if (!late) {
            late = signal.subscribe(
                [&](int lateValue) { log.push_back("late " + std::to_string(lateValue)); });
        }
    });
    second = signal.subscribe([&](int value) { log.push_back("second " + std::to_string(value)); });
    const Subscription third =
        signal.subscribe([&](int value) { log.push_back("third " + std::to_string(value)); });

    // During 1, first drops second and itself, so neither hears anything more, while late, added
    // then, first hears 2, after third, as it was subscribed last.
    signal.emit(1);
    signal.emit(2);

    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "third 1", "third 2", "late 2"}));
}

TEST(Signal, SubscriptionMayOutliveTheSignal) {
    int deliveries = 0;
    auto signal = std::make_unique<Signal<>>();
    Subscription subscription = signal->subscribe([&] { ++deliveries; });
    signal->emit();

    signal.reset();
    // Cancelling once the signal is gone, and cancelling twice, must do nothing.
    subscription.cancel();
    subscription.cancel();

    EXPECT_EQ(deliveries, 1);
}

}  // namespace
}  // namespace tallyfin
