#include "platform/base/lifetime_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tallyfin {
namespace {

TEST(LifetimeGuardTest, AGuardedCallableRunsWithItsArgumentsOnlyWhileTheGuardLives) {
    struct Row {
        const char* name;
        bool guardAlive;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"guard alive", true, {"first 1", "second 2"}},
        {"guard gone", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> calls;
        auto guard = std::make_optional<LifetimeGuard>();
        // Held where deferred work is held: in a std::function, copied before it runs.
        const std::function<void(std::string, int)> job =
            guard->guard([&calls](const std::string& text, int number) {
                calls.push_back(text + " " + std::to_string(number));
            });
        const std::function<void(std::string, int)> copy = job;
        if (!row.guardAlive) {
            guard.reset();
        }

        job("first", 1);
        copy("second", 2);

        EXPECT_EQ(calls, row.expected);
    }
}

// The runner's reading thread posts a guarded job it was handed; the job runs on the main thread.
TEST(LifetimeGuardTest, AGuardedCallableMayTravelThroughAnotherThread) {
    int runs = 0;
    std::optional<std::function<void()>> posted;
    {
        const LifetimeGuard guard;
        const auto job = guard.guard([&runs] { ++runs; });
        std::jthread([&posted, job] { posted = job; }).join();
        (*posted)();
    }
    (*posted)();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tallyfin
