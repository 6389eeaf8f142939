/*
 * Tests the menu view that wraps the usage panel, wired to a LiveViewModel fixture whose fetches,
 * login items and queue the tests drive directly. Showing the view reads the login item at once
 * and starts a fetch. Each change of the view model reaches the widgets only when the queue next
 * runs. While the view is shown, a minute tick moves its clock and the countdowns without
 * fetching. About swaps the panel for an About card until Close.
 */
#include "panels/usage_menu_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "live_view_model.h"
#include "panels/about_view.h"
#include "panels/panel_button.h"
#include "panels/panel_switch.h"
#include "panels/usage_panel_view.h"
#include "widget_inspection.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

// Usage is 40 of 100 used in an 18000 s window with 9000 s left and no reset time, so the panel
// shows 60% remaining.
CodexUsage oneWindowUsage() {
    CodexUsage usage;
    usage.rateLimit =
        RateLimit{true, false, UsageWindow{40, 18000.0, 9000.0, std::nullopt}, std::nullopt};
    return usage;
}

class UsageMenuViewTest : public testing::Test {
protected:
    LiveViewModel live;
    int quits = 0;
    // The quit callback only counts, so a test can check the host's quit was called.
    UsageMenuView view{live.viewModel, live.queue, AboutFacts{"1.0.0", QImage()},
                       [this] { ++quits; }};
};

TEST_F(UsageMenuViewTest, ComingOnScreenReadsTheLoginItemAndRefreshesWhenStale) {
    live.loginItems.current = LoginItemStatus::enabled;
    EXPECT_EQ(view.windowTitle(), "Codex Usage");

    view.show();
    // The login item is read synchronously on show, but the switch and the disabled Refresh Now
    // button appear only after the queue runs.
    EXPECT_TRUE(live.viewModel->launchAtLoginEnabled());
    EXPECT_EQ(live.fetches.inFlight(), 1U);
    live.queue.runUntilIdle();
    EXPECT_TRUE(view.findChild<PanelSwitch*>()->isChecked());
    EXPECT_FALSE(childNamed<PanelButton>(view, "Refresh Now")->isEnabled());
}

TEST_F(UsageMenuViewTest, RendersEachChangeOfTheViewModelAtTheNextTurn) {
    view.show();
    live.queue.runUntilIdle();
    EXPECT_THAT(shownTexts(view), Contains("Loading usage\u2026"));

    live.fetches.finish(oneWindowUsage());
    // Finishing the fetch alone changes nothing on screen; the new figures wait for the queue's
    // next turn.
    EXPECT_THAT(shownTexts(view), Contains("Loading usage\u2026"));
    live.queue.runUntilIdle();
    const auto texts = shownTexts(view);
    EXPECT_THAT(texts, Contains("60% remaining"));
    EXPECT_THAT(texts, Contains("Last checked: now"));
    EXPECT_THAT(texts, Not(Contains("Loading usage\u2026")));
    EXPECT_TRUE(childNamed<PanelButton>(view, "Refresh Now")->isEnabled());
}

TEST_F(UsageMenuViewTest, NowMovesOnEveryMinuteOnlyWhileShown) {
    view.show();
    live.queue.runUntilIdle();
    const WallTime shownAt = view.now();

    // Ticks fall on whole minutes. At 59 s the clock has not moved, 60 s gives +60 s, and 120 s
    // more gives two more ticks, +180 s. After hide, 10 minutes change nothing.
    live.queue.advance(59s);
    EXPECT_EQ(view.now(), shownAt);
    live.queue.advance(1s);
    EXPECT_EQ(view.now(), shownAt + 60s);
    live.queue.advance(120s);
    EXPECT_EQ(view.now(), shownAt + 180s);

    view.hide();
    live.queue.advance(10min);
    EXPECT_EQ(view.now(), shownAt + 180s);
}

TEST_F(UsageMenuViewTest, CountdownFollowsTheMinuteTickWithoutARefresh) {
    view.show();
    CodexUsage usage = oneWindowUsage();
    // A reset one hour after the queue's time reads "1h 0m", and after one 60 s tick it reads
    // "59m".
    usage.rateLimit->primaryWindow->resetAt = unixSeconds(live.queue.now()) + 3600;
    live.fetches.finish(usage);
    live.queue.runUntilIdle();
    EXPECT_THAT(shownTexts(view), Contains("Resets in 1h 0m"));
    const std::size_t fetches = live.fetches.inFlight();

    live.queue.advance(60s);
    EXPECT_THAT(shownTexts(view), Contains("Resets in 59m"));
    // The tick does not start a fetch; the in-flight count is unchanged.
    EXPECT_EQ(live.fetches.inFlight(), fetches);
}

// A step of the wall clock shows in the figures at the next tick; whether the panel refreshes
// as it opens goes by the boot clock alone.
TEST_F(UsageMenuViewTest, AWallClockStepShowsAtTheNextTickAndNeverStopsARefresh) {
    view.show();
    CodexUsage usage = oneWindowUsage();
    usage.rateLimit->primaryWindow->resetAt = unixSeconds(live.queue.now()) + 3600;
    live.fetches.finish(usage);
    live.queue.runUntilIdle();
    EXPECT_THAT(shownTexts(view), Contains("Resets in 1h 0m"));

    // Stepping the wall clock 30 minutes forward changes nothing until the tick. Then 3600 − 1800
    // − 60 = 1740 s, shown as 29m.
    live.queue.setWallTime(live.queue.now() + 30min);
    live.queue.runUntilIdle();
    EXPECT_THAT(shownTexts(view), Contains("Resets in 1h 0m"));
    live.queue.advance(60s);
    EXPECT_THAT(shownTexts(view), Contains("Resets in 29m"));

    view.hide();
    live.queue.advance(61s);
    // After 61 s hidden, moving the wall clock back 72 hours still leaves the panel starting a
    // fetch when shown.
    live.queue.setWallTime(live.queue.now() - std::chrono::hours{72});
    view.show();
    EXPECT_EQ(live.fetches.inFlight(), 1U);
}

TEST_F(UsageMenuViewTest, ToggleChangesTheLoginItemAndShowsTheViewModelsValue) {
    view.show();
    live.queue.runUntilIdle();
    auto* toggle = view.findChild<PanelSwitch*>();
    // The click asks the view model, and the switch shows checked only once the queue renders the
    // model's value.
    toggle->click();
    EXPECT_EQ(live.loginItems.current, LoginItemStatus::enabled);
    live.queue.runUntilIdle();
    EXPECT_TRUE(toggle->isChecked());
}

TEST_F(UsageMenuViewTest, AboutOpensOverThePanelAndCloseClearsTheFlag) {
    view.show();
    live.queue.runUntilIdle();
    auto* panel = view.findChild<UsagePanelView*>();
    // A second round checks that About opens again after the first card has been deleted.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        childNamed<PanelButton>(view, "About")->click();
        EXPECT_TRUE(view.showingAbout());
        auto* about = view.findChild<AboutView*>();
        ASSERT_TRUE(about);
        EXPECT_TRUE(about->isVisible());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(view.sizeHint(), about->sizeHint());
        EXPECT_EQ(view.windowTitle(), "About Tallyfin");

        childNamed<PanelButton>(*about, "Close")->click();
        EXPECT_FALSE(view.showingAbout());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(view.windowTitle(), "Codex Usage");
        // The closed card is removed with a deferred delete. Flushing those events lets the test
        // check that it is gone and that the size hint follows the panel again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(view.sizeHint(), panel->sizeHint());
        EXPECT_EQ(view.findChild<AboutView*>(), nullptr);
    }
}

TEST_F(UsageMenuViewTest, QuitCallsTheHostsQuit) {
    // Quit reaches the host even though the view was never shown.
    childNamed<PanelButton>(view, "Quit")->click();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace tallyfin
