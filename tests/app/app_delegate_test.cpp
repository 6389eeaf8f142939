/*
 * Tests two pure helpers (settings-title matching and graphical-session detection) and then
 * AppDelegate. The fixture hands the delegate fakes: a virtual main queue that the tests step by
 * hand, a fetch runner whose fetches stay held until finished, fake login items, a recording
 * notifier, and factories that note the status item and popover they build. This lets each test
 * check what has happened after construction, after launching finishes, after a queue turn and
 * after a timer.
 */
#include "app/app_delegate.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <chrono>

#include "app/graphical_session.h"
#include "app/settings_windows.h"
#include "fake_login_items.h"
#include "held_fetch_runner.h"
#include "panels/splash_window_controller.h"
#include "recording_notifier.h"
#include "recording_popover.h"
#include "recording_status_item.h"
#include "virtual_main_queue.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

TEST(SettingsWindowTitle, MatchesOnlyTheExactSuffix) {
    struct Case {
        QString title;
        bool closes;
    };
    // A title closes only when it ends in "Settings" exactly as cased, with anything or nothing
    // before it. Trailing spaces, other casing or text after the word keep the window open.
    const Case cases[] = {
        {"Settings", true},
        {"Tallyfin Settings", true},
        {"TallyfinSettings", true},
        {"Settings of Tallyfin", false},
        {"Tallyfin settings", false},
        {"SETTINGS", false},
        {"Settings ", false},
        {"Codex Usage", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(isSettingsWindowTitle(c.title), c.closes);
    }
}

TEST(GraphicalSessionTest, NeedsADisplayOrAWaylandCompositor) {
    struct Case {
        const char* display;
        const char* wayland;
        GraphicalSession expected;
    };
    // An empty variable counts as unset, and a non-empty DISPLAY wins over a Wayland socket name.
    const Case cases[] = {
        {nullptr, nullptr, GraphicalSession::none},
        {"", "", GraphicalSession::none},
        {":0", nullptr, GraphicalSession::x11},
        {":0", "wayland-0", GraphicalSession::x11},
        {nullptr, "wayland-0", GraphicalSession::waylandOnly},
        {"", "wayland-0", GraphicalSession::waylandOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.display ? c.display : "(unset)") << " / "
                                        << (c.wayland ? c.wayland : "(unset)"));
        EXPECT_EQ(graphicalSession(c.display, c.wayland), c.expected);
    }
}

class AppDelegateTest : public testing::Test {
protected:
    AppEnvironment environment() {
        // The one virtual queue fills both queue slots of the view model's environment. The two
        // factories return unique_ptrs and keep raw pointers to what they built, which tests read
        // only while the delegate lives.
        return AppEnvironment{
            UsageViewModelEnvironment{queue_, queue_, fetches_, loginItems_},
            BuildSettings{.usageOrigin = "https://127.0.0.1",
                          .usagePortVariable = "",
                          .caBundle = "",
                          .supportUrl = "",
                          .recordedVersion = "1.0.0",
                          .appId = "app.tallyfin.Test",
                          .fetchHelper = "",
                          .translations = ""},
            QImage(),
            [this] {
                auto item = std::make_unique<RecordingStatusItem>();
                statusItem_ = item.get();
                return item;
            },
            [this](std::shared_ptr<UsageViewModel>, AboutFacts) {
                auto popover = std::make_unique<RecordingPopover>();
                popover_ = popover.get();
                return popover;
            },
            [] {},
            notifier_,
        };
    }

    VirtualMainQueue queue_;
    HeldFetchRunner fetches_;
    FakeLoginItems loginItems_;
    RecordingNotifier notifier_;
    // This stays null until the delegate asks for its item, so a test can tell whether the item
    // has been created yet.
    RecordingStatusItem* statusItem_ = nullptr;
    RecordingPopover* popover_ = nullptr;
};

TEST_F(AppDelegateTest, RefreshesAndShowsTheSplashBeforeLaunchingHasFinished) {
    AppDelegate delegate(environment());
    // Construction alone neither fetches nor shows the splash; both wait for the first queue turn.
    EXPECT_EQ(fetches_.inFlight(), 0u);
    EXPECT_EQ(delegate.splashWindow().window(), nullptr);

    queue_.runUntilIdle();
    EXPECT_EQ(fetches_.inFlight(), 1u);
    EXPECT_NE(delegate.splashWindow().window(), nullptr);
    EXPECT_EQ(delegate.statusItemController(), nullptr);
    EXPECT_EQ(statusItem_, nullptr);

    // The status item is built only here. Before any usage has arrived, its title shows dashes for
    // all three windows.
    delegate.applicationDidFinishLaunching();
    ASSERT_NE(delegate.statusItemController(), nullptr);
    ASSERT_NE(statusItem_, nullptr);
    ASSERT_FALSE(statusItem_->titles.empty());
    EXPECT_EQ(statusItem_->titles.back().plainText(), "Codex H--%/D--%/W--%");

    // The splash closes on a timer of the virtual queue, which has run out by 1800 ms.
    queue_.advance(1800ms);
    EXPECT_EQ(delegate.splashWindow().window(), nullptr);
}

TEST_F(AppDelegateTest, TheFirstRecordIsWeighedForLimitNotices) {
    AppDelegate delegate(environment());
    queue_.runUntilIdle();
    // Already down to 8 % of the 5-hour allowance at start.
    const UsageWindow fiveHours{92, 18'000, 4'320, std::nullopt};
    fetches_.finish(CodexUsage{RateLimit{true, false, fiveHours, std::nullopt}, std::nullopt});
    // The notice is not sent inside finish() but on the next turn of the queue.
    EXPECT_TRUE(notifier_.notices.empty());
    queue_.runUntilIdle();
    EXPECT_EQ(notifier_.notices,
              (std::vector<DesktopNotice>{{"Codex allowance running low",
                                           "5-hour allowance: 8% left, resets in 1h 12m",
                                           DesktopNotice::Urgency::normal, "5-hour"}}));
}

TEST_F(AppDelegateTest, AnotherStartOpensThePanelOnceTheItemIsThere) {
    AppDelegate delegate(environment());
    // A request made before there is an item opens nothing and is not kept: the panel is still
    // hidden after launching until showUsage is called again.
    delegate.showUsage();
    delegate.applicationDidFinishLaunching();
    ASSERT_NE(popover_, nullptr);
    EXPECT_FALSE(popover_->shown);
    delegate.showUsage();
    EXPECT_TRUE(popover_->shown);
    EXPECT_EQ(popover_->anchors, std::vector<QRect>{statusItem_->anchor});
}

TEST_F(AppDelegateTest, AClickOnANoticeOpensThePanelAtTheItemUntilTheDelegateIsGone) {
    {
        AppDelegate delegate(environment());
        delegate.applicationDidFinishLaunching();
        // Launching registers a click handler with the notifier. The delegate's destruction clears
        // it, which the check after the scope relies on.
        ASSERT_TRUE(notifier_.clicked);
        notifier_.clicked();
        ASSERT_NE(popover_, nullptr);
        EXPECT_TRUE(popover_->shown);
        EXPECT_EQ(popover_->anchors, std::vector<QRect>{statusItem_->anchor});
    }
    EXPECT_FALSE(notifier_.clicked);
}

TEST_F(AppDelegateTest, ClosesSettingsWindowsOnTheTurnAfterLaunching) {
    // The first two titles match the settings rule. The last two differ only in word order or
    // case, so they must stay open.
    const QString titles[] = {"Settings", "Tallyfin Settings", "Settings of Tallyfin",
                              "Tallyfin settings"};
    std::vector<std::unique_ptr<QWidget>> windows;
    for (const auto& title : titles) {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(title);
        window->show();
        windows.push_back(std::move(window));
    }
    AppDelegate delegate(environment());
    delegate.applicationDidFinishLaunching();
    for (const auto& window : windows) {
        EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    }
    // Closing is deferred to a queue turn after launching, so all four windows were still visible
    // just before this.
    queue_.runUntilIdle();
    const bool stillOpen[] = {false, false, true, true};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        EXPECT_EQ(windows[i]->isVisible(), stillOpen[i]);
    }
}

}  // namespace
}  // namespace tallyfin
