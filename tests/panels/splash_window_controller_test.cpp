/*
 * Tests that the splash controller creates no window until the virtual main queue first runs. The
 * window it then shows is titled, frameless, stays on top and has a translucent background, and it
 * goes once 1800 ms of queue time has passed. A second test destroys the controller before or
 * during display and checks that the jobs it queued then do nothing. The queue's virtual clock
 * lets advance step to exactly one millisecond before and at the boundary.
 */
#include "panels/splash_window_controller.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "virtual_main_queue.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

TEST(SplashWindowControllerTest, ShowsAtTheNextTurnAndGoesAfterTheDisplayTime) {
    VirtualMainQueue queue;
    SplashWindowController controller(queue, "1.0.0");
    EXPECT_EQ(controller.window(), nullptr);

    queue.runUntilIdle();
    const QWidget* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Tallyfin");
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));

    // At 1799 ms the window is still there, and the next millisecond removes it.
    queue.advance(1799ms);
    EXPECT_NE(controller.window(), nullptr);
    queue.advance(1ms);
    EXPECT_EQ(controller.window(), nullptr);
    EXPECT_EQ(queue.pendingJobs(), 0U);
}

TEST(SplashWindowControllerTest, PendingJobsDoNothingOnceTheControllerIsGone) {
    const struct {
        const char* name;
        std::chrono::milliseconds livesFor;
    } cases[] = {
        {"gone before showing", -1ms},
        {"gone while showing", 500ms},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        VirtualMainQueue queue;
        auto controller = std::make_unique<SplashWindowController>(queue, "1.0.0");
        if (sample.livesFor >= 0ms) {
            queue.runUntilIdle();
            queue.advance(sample.livesFor);
            ASSERT_NE(controller->window(), nullptr);
        }
        controller.reset();
        queue.advance(5s);
        EXPECT_EQ(queue.pendingJobs(), 0U);
        // Checks that no top-level window with the splash title survives the controller.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            EXPECT_NE(window->windowTitle(), "Tallyfin");
        }
    }
}

}  // namespace
}  // namespace tallyfin
