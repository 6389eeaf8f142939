// The status menu filled into a QMenu, offscreen and never shown: the actions carry what the
// strip's right-click menu shows and hand their commands back.
#include "platform/statusitem/status_menu_qmenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <vector>

namespace tallyfin {
namespace {

using Kind = StatusMenuEntry::Kind;

// Commands start at 1, so none of them equals the 0 that entries without a command carry.
enum Command { showUsage = 1, refreshNow, launchAtLogin, quit };

// Entry fields run kind, shown text, enabled, checked, command, as the table in ShowsEveryEntry
// reads them back: a disabled title line, a separator, a check entry whose mark comes from
// `launchesAtLogin`, and an entry whose text holds an ampersand.
StatusMenu appMenu(bool launchesAtLogin = true) {
    return {{
        {Kind::action, QStringLiteral("Codex H73%/D12%/W56%"), false, false, 0},
        {Kind::action, QStringLiteral("Show Usage"), true, false, showUsage},
        {Kind::separator, {}, true, false, 0},
        {Kind::action, QStringLiteral("Refresh Now"), true, false, refreshNow},
        {Kind::check, QStringLiteral("Launch at Login"), true, launchesAtLogin, launchAtLogin},
        {Kind::action, QStringLiteral("Terms & Privacy"), true, false, 0},
        {Kind::action, QStringLiteral("Quit"), true, false, quit},
    }};
}

// Matches on iconText, the text as the menu displays it, and takes the first action that matches;
// a miss records a non-fatal failure and returns nullptr.
QAction* actionShowing(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->iconText() == text) {
            return action;
        }
    }
    ADD_FAILURE() << "no action shows " << text.toStdString();
    return nullptr;
}

// Fills the menu with an empty handler and compares each action, in order, with the row of
// `expected` at the same index.
TEST(StatusMenuQMenu, ShowsEveryEntry) {
    QMenu menu;
    fillQMenu(menu, appMenu(), {});

    struct Expected {
        QString shown;
        bool separator;
        bool enabled;
        bool checkable;
        bool checked;
    };
    const Expected expected[] = {
        {"Codex H73%/D12%/W56%", false, false, false, false},
        {"Show Usage", false, true, false, false},
        {"", true, true, false, false},
        {"Refresh Now", false, true, false, false},
        {"Launch at Login", false, true, true, true},
        // An ampersand is shown, not taken as the mark of a shortcut letter.
        {"Terms & Privacy", false, true, false, false},
        {"Quit", false, true, false, false},
    };
    const QList<QAction*> actions = menu.actions();
    // A fatal assert, so a count mismatch stops the test before the loop indexes `expected` past
    // its end.
    ASSERT_EQ(actions.size(), std::size(expected));
    for (qsizetype index = 0; index < actions.size(); ++index) {
        SCOPED_TRACE(index);
        const QAction& action = *actions[index];
        const Expected& entry = expected[index];
        EXPECT_EQ(action.iconText(), entry.shown);
        EXPECT_EQ(action.isSeparator(), entry.separator);
        EXPECT_EQ(action.isEnabled(), entry.enabled);
        EXPECT_EQ(action.isCheckable(), entry.checkable);
        EXPECT_EQ(action.isChecked(), entry.checked);
    }
}

TEST(StatusMenuQMenu, TriggeredActionsHandTheirCommandOverOnceTheSignalIsDone) {
    QMenu menu;
    std::vector<int> commands;
    fillQMenu(menu, appMenu(), [&](int command) { commands.push_back(command); });

    // trigger() alone delivers nothing; the handler runs only once processEvents lets queued work
    // run.
    actionShowing(menu, "Refresh Now")->trigger();
    // The title line carries command 0, and afterwards only Refresh Now's number has arrived.
    actionShowing(menu, "Codex H73%/D12%/W56%")->trigger();
    EXPECT_TRUE(commands.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(commands, std::vector<int>{refreshNow});
}

// The owner answers "Launch at Login" with a new menu, filled in while the old one's action is
// still being triggered; until then the check mark keeps showing the menu it was filled from.
TEST(StatusMenuQMenu, ACheckMarkChangesWhenTheMenuIsFilledAgain) {
    QMenu menu;
    std::vector<int> commands;
    // Declared before it is assigned, so the lambda can capture `handler` by reference and pass
    // itself to the refill it makes.
    StatusMenuHandler handler;
    handler = [&](int command) {
        commands.push_back(command);
        // Inside the handler the mark still shows the menu that was filled with it checked.
        EXPECT_TRUE(actionShowing(menu, "Launch at Login")->isChecked());
        fillQMenu(menu, appMenu(false), handler);
    };
    fillQMenu(menu, appMenu(), handler);

    actionShowing(menu, "Launch at Login")->trigger();
    // Right after trigger() the check mark is unchanged; only the refill with appMenu(false)
    // clears it.
    EXPECT_TRUE(actionShowing(menu, "Launch at Login")->isChecked());
    QCoreApplication::processEvents();
    EXPECT_EQ(commands, std::vector<int>{launchAtLogin});
    // The refill replaces the actions instead of appending to them: there are still seven.
    EXPECT_EQ(menu.actions().size(), 7);
    EXPECT_FALSE(actionShowing(menu, "Launch at Login")->isChecked());
}

TEST(StatusMenuQMenu, QuitMayDeleteTheMenu) {
    auto menu = std::make_unique<QMenu>();
    std::vector<int> commands;
    fillQMenu(*menu, appMenu(), [&](int command) {
        commands.push_back(command);
        // The handler destroys the menu that owns the triggered action, and the delivery has to
        // cope with that once the signal is done.
        menu.reset();
    });
    actionShowing(*menu, "Quit")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(commands, std::vector<int>{quit});
    EXPECT_EQ(menu, nullptr);
}

}  // namespace
}  // namespace tallyfin
