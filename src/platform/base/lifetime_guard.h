#pragma once

#include <memory>
#include <utility>

namespace tallyfin {

// The one way deferred work is kept from reaching an owner that is gone. The owner holds a guard
// as a member and passes every job it queues, and every callback it hands to a thread or to
// another object, through guard(): the wrapped callable does nothing once the guard, and with it
// the owner, has gone. Copies of a wrapped callable may travel to any thread, but it must run on
// the thread that destroys the owner (the main thread), so that the owner cannot go while it
// runs.
class LifetimeGuard {
public:
    LifetimeGuard() = default;
    LifetimeGuard(const LifetimeGuard&) = delete;
    LifetimeGuard& operator=(const LifetimeGuard&) = delete;
    ~LifetimeGuard() = default;

    // `callable` as a callable that takes the same arguments and runs it only while the guard
    // lives. Anything it returns is dropped.
    template <typename Callable>
    [[nodiscard]] auto guard(Callable callable) const {
        return [alive = std::weak_ptr<const Token>(alive_),
                callable = std::move(callable)](auto&&... arguments) mutable {
            if (!alive.expired()) {
                callable(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    struct Token {};
    std::shared_ptr<const Token> alive_ = std::make_shared<const Token>();
};

}  // namespace tallyfin
