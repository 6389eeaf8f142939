// The panel driven by the keyboard alone, offscreen in an active window: where Tab and Shift+Tab
// take the focus, what the keys do on each command, and what Escape closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <functional>

#include "live_view_model.h"
#include "panel_snapshots.h"
#include "panels/about_view.h"
#include "panels/usage_menu_view.h"
#include "panels/usage_panel_view.h"
#include "recorded_panel_actions.h"
#include "widget_inspection.h"

namespace tallyfin {
namespace {

using testing::ElementsAre;

constexpr WallTime now = WallTime{std::chrono::seconds{1'772'442'000}};

bool activate(QWidget& window) {
    window.show();
    window.activateWindow();
    for (int turn = 0; turn < 200 && !window.isActiveWindow(); ++turn) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return window.isActiveWindow();
}

// Sends `key` where the keyboard sends it: to the focused widget, or the active window without
// one. Returns whether some widget took it.
bool type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &up);
    return down.isAccepted();
}

// What a screen reader calls the focused widget: its accessible name, or a button's text.
std::string focusedName() {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) {
        return "(none)";
    }
    if (!focused->accessibleName().isEmpty()) {
        return focused->accessibleName().toStdString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(focused)) {
        return button->text().toStdString();
    }
    return focused->metaObject()->className();
}

std::vector<std::string> namesAfter(int presses, int key, Qt::KeyboardModifiers modifiers) {
    std::vector<std::string> names;
    for (int press = 0; press < presses; ++press) {
        type(key, modifiers);
        names.push_back(focusedName());
    }
    return names;
}

CodexUsage usage() {
    CodexUsage record;
    record.rateLimit =
        RateLimit{true, false, UsageWindow{27.5, 18000.0, 9000.0, std::nullopt}, std::nullopt};
    return record;
}

class PanelKeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        panel.setContent(buildPanelContent(snapshotAt(now, usage())));
        ASSERT_TRUE(activate(panel));
        panel.setFocus();
    }

    RecordedPanelActions recorded;
    UsagePanelView panel{recorded.actions()};
};

TEST_F(PanelKeyboardTest, TabAndShiftTabGoThroughTheCommandsInOrder) {
    EXPECT_THAT(namesAfter(5, Qt::Key_Tab, Qt::NoModifier),
                ElementsAre("Refresh Now", "Launch at Login", "About", "Quit", "Refresh Now"));
    panel.setFocus();
    EXPECT_THAT(namesAfter(5, Qt::Key_Backtab, Qt::ShiftModifier),
                ElementsAre("Quit", "About", "Launch at Login", "Refresh Now", "Quit"));
}

TEST_F(PanelKeyboardTest, EachCommandAnswersItsKeys) {
    type(Qt::Key_Tab);
    type(Qt::Key_Return);
    type(Qt::Key_Tab);
    type(Qt::Key_Space);
    type(Qt::Key_Tab);
    type(Qt::Key_Enter);
    type(Qt::Key_Tab);
    type(Qt::Key_Space);
    EXPECT_EQ(recorded.refreshes, 1);
    EXPECT_EQ(recorded.loginChanges, std::vector<bool>{true});
    EXPECT_EQ(recorded.aboutRequests, 1);
    EXPECT_EQ(recorded.quits, 1);
}

// A disabled button cannot hold the focus; Qt would pass it to the switch, where the next Enter
// would change the login item.
TEST_F(PanelKeyboardTest, RefreshNowKeepsTheFocusAcrossItsRefresh) {
    type(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "Refresh Now");
    auto refreshing = snapshotAt(now, usage());
    refreshing.isRefreshing = true;
    panel.setContent(buildPanelContent(refreshing));
    EXPECT_EQ(QApplication::focusWidget(), &panel);
    type(Qt::Key_Return);
    EXPECT_TRUE(recorded.loginChanges.empty());

    panel.setContent(buildPanelContent(snapshotAt(now, usage())));
    EXPECT_EQ(focusedName(), "Refresh Now");
}

TEST_F(PanelKeyboardTest, AFocusMovedDuringTheRefreshStaysWhereItWasMoved) {
    type(Qt::Key_Tab);
    auto refreshing = snapshotAt(now, usage());
    refreshing.isRefreshing = true;
    panel.setContent(buildPanelContent(refreshing));
    type(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "Launch at Login");

    panel.setContent(buildPanelContent(snapshotAt(now, usage())));
    EXPECT_EQ(focusedName(), "Launch at Login");
}

class MenuKeyboardTest : public testing::Test {
protected:
    // Coming on screen starts a refresh, which disables Refresh Now until it ends.
    void SetUp() override {
        ASSERT_TRUE(activate(view));
        live.queue.runUntilIdle();
        ASSERT_EQ(live.fetches.inFlight(), 1U);
        live.fetches.finish(usage());
        live.queue.runUntilIdle();
    }

    LiveViewModel live;
    UsageMenuView view{live.viewModel, live.queue, AboutFacts{"1.0.0", QImage()}, [] {}};
};

TEST_F(MenuKeyboardTest, OpensWithTheFocusOnThePanelItself) {
    EXPECT_EQ(QApplication::focusWidget(), &view);
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "Launch at Login");
    view.hide();
    view.show();
    EXPECT_EQ(view.focusWidget(), &view) << "each opening starts afresh";
}

// Escape closes the About card and gives the focus back to the About button; the next Escape
// is left to the window that holds the panel, which closes.
TEST_F(MenuKeyboardTest, EscapeClosesTheAboutCardFirst) {
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "About");
    type(Qt::Key_Return);
    ASSERT_TRUE(view.showingAbout());
    auto* about = view.findChild<AboutView*>();
    EXPECT_TRUE(QApplication::focusWidget() == about ||
                about->isAncestorOf(QApplication::focusWidget()));
    type(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Close");

    EXPECT_TRUE(type(Qt::Key_Escape));
    EXPECT_FALSE(view.showingAbout());
    EXPECT_EQ(focusedName(), "About");
    EXPECT_FALSE(type(Qt::Key_Escape));
}

TEST_F(MenuKeyboardTest, TheAboutCardOpenedFromTheMenuTakesTheFocus) {
    view.showAbout();
    type(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Close");
    type(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &view);
}

}  // namespace
}  // namespace tallyfin
