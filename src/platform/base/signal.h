#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tallyfin {

// Ends a subscription when destroyed or cancelled. Holds no reference to the subscriber.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (auto cancel = std::exchange(cancel_, nullptr)) {
            cancel();
        }
    }

private:
    std::function<void()> cancel_;
};

// Synchronous notification to any number of subscribers, delivered on the emitting thread in
// subscription order. A subscriber may end its own or another subscription during delivery, and
// a subscription may outlive the signal.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription subscribe(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        slots_->push_back(slot);
        std::weak_ptr<Slots> weakSlots = slots_;
        return Subscription([weakSlots, slot] {
            slot->active = false;
            if (auto slots = weakSlots.lock()) {
                std::erase(*slots, slot);
            }
        });
    }

    void emit(Args... args) const {
        const Slots snapshot = *slots_;
        for (const auto& slot : snapshot) {
            if (slot->active) {
                slot->handler(args...);
            }
        }
    }

private:
    struct Slot {
        std::function<void(Args...)> handler;
        bool active;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace tallyfin
