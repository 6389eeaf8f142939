// What screen readers get from the panel and the About card through Qt's accessibility
// interfaces, the same that its AT-SPI bridge serves: the order they read, and the roles, names,
// states and values of the bars and the commands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QProgressBar>
#include <algorithm>
#include <functional>
#include <map>

#include "panel_snapshots.h"
#include "panels/about_view.h"
#include "panels/usage_panel_view.h"
#include "platform/style/qr_code_image.h"
#include "widget_inspection.h"

namespace tallyfin {
namespace {

using testing::ElementsAreArray;

// One fixed clock for the usage record and the snapshot, so reset times are exact offsets and
// their texts are predictable.
constexpr WallTime now = WallTime{std::chrono::seconds{1'772'442'000}};

// The 5-hour window is 27.5% used with 9000 s left, which reads as 28% used, 73% remaining and
// "Resets in 2h 30m". The weekly window is 44% used with 345600 s left, which reads as "Resets in
// 4d 0h".
CodexUsage usage() {
    CodexUsage record;
    record.rateLimit =
        RateLimit{true, false, UsageWindow{27.5, 18000.0, 9000.0, unixSeconds(now) + 9000.0},
                  UsageWindow{44, 604800.0, 345600.0, unixSeconds(now) + 345600.0}};
    record.credits = Credits{true, false, false, "12.50"};
    return record;
}

// A ratio of 1.0 reads "Near limit". A pace of 14 against a budget of 100/7, about 14.29, shows as
// "14% / 14% budget".
PanelSnapshot snapshot() {
    PanelSnapshot shown = snapshotAt(now, usage(), "Codex could not be reached.");
    shown.weeklyPaceRatio = 1.0;
    shown.dailyPace = 14;
    shown.dailyBudget = 100.0 / 7;
    return shown;
}

// What a screen reader reads under `root`, depth first in the tree's order, as "role: name" for
// the named objects of the roles `roles` names.
using RoleNames = std::map<QAccessible::Role, std::string>;
// Objects reported invisible are skipped along with their whole subtree. Objects whose role is not
// listed, or whose name is empty, are not recorded, but their children are still visited.
std::vector<std::string> readOut(QWidget& root, const RoleNames& roles) {
    std::vector<std::string> read;
    const std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* object) {
        if (object->state().invisible) {
            return;
        }
        const auto role = roles.find(object->role());
        const QString name = object->text(QAccessible::Name);
        if (role != roles.end() && !name.isEmpty()) {
            read.push_back(role->second + ": " + name.toStdString());
        }
        for (int index = 0; index < object->childCount(); ++index) {
            visit(object->child(index));
        }
    };
    visit(QAccessible::queryAccessibleInterface(&root));
    return read;
}

// The roles a reader announces on the panel, each with the word that prefixes its entry in the
// output.
const RoleNames panelRoles = {{QAccessible::StaticText, "text"},
                              {QAccessible::ProgressBar, "bar"},
                              {QAccessible::CheckBox, "check box"},
                              {QAccessible::Button, "button"}};

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

class PanelAccessibilityTest : public testing::Test {
protected:
    // Shown so that visibility states are real; an unshown panel's widgets would report invisible,
    // and readOut would skip them.
    void SetUp() override {
        panel.setContent(buildPanelContent(snapshot()));
        panel.show();
    }

    // The four callbacks are no-ops because these tests only read state and never trigger
    // commands.
    UsagePanelView panel{{[] {}, [](bool) {}, [] {}, [] {}}};
};

// Top to bottom as the panel shows them, each bar under its caption's name, the verdict in words
// after its header; the lines whose words depend on the clock are left out here.
TEST_F(PanelAccessibilityTest, ReadsInTheOrderItShows) {
    // Clock-dependent lines are absent from this list, and the filter below drops them from what
    // is read.
    const std::vector<std::string> expected = {
        "text: Codex Usage",
        "text: 5-hour allowance",
        "bar: 5-hour allowance",
        "text: 28% used",
        "text: 73% remaining",
        "text: Resets in 2h 30m",
        "text: Weekly allowance",
        "bar: Weekly allowance",
        "text: 44% used",
        "text: 56% remaining",
        "text: Resets in 4d 0h",
        "text: Weekly pace",
        "text: Near limit",
        "text: Daily pace: 14% / 14% budget",
        "text: Credits: 12.50",
        "text: Rate limit: Not reached",
        "text: Codex could not be reached.",
        "button: Refresh Now",
        "check box: Launch at Login",
        "button: Quit",
        "button: About",
    };
    std::vector<std::string> read;
    // Keeping only the expected entries lets ElementsAreArray check their order, and that each
    // appears once, while other lines may come between them.
    for (const std::string& name : readOut(panel, panelRoles)) {
        if (std::find(expected.begin(), expected.end(), name) != expected.end()) {
            read.push_back(name);
        }
    }
    EXPECT_THAT(read, ElementsAreArray(expected));
}

TEST_F(PanelAccessibilityTest, BarsReportTheUsedPercentTheRowsShow) {
    const struct {
        const char* name;
        double value;
    } bars[] = {{"5-hour allowance", 28}, {"Weekly allowance", 44}};
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.name);
        QProgressBar* widget = childNamed<QProgressBar>(panel, bar.name);
        ASSERT_TRUE(widget);
        QAccessibleInterface* object = accessible(widget);
        ASSERT_EQ(object->role(), QAccessible::ProgressBar);
        QAccessibleValueInterface* value = object->valueInterface();
        ASSERT_TRUE(value);
        // The bar reports the rounded 28 that its row shows, not the 27.5 in the record.
        EXPECT_EQ(value->currentValue().toDouble(), bar.value);
        EXPECT_EQ(value->minimumValue().toDouble(), 0);
        EXPECT_EQ(value->maximumValue().toDouble(), 100);
    }
}

TEST_F(PanelAccessibilityTest, CommandsCarryTheirNamesAndStates) {
    auto refreshing = snapshot();
    refreshing.isRefreshing = true;
    refreshing.launchAtLoginEnabled = true;
    // Both states are rendered into the same panel in turn, so this also checks that the states
    // update when new content replaces the old.
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy);
        panel.setContent(buildPanelContent(busy ? refreshing : snapshot()));
        QAccessibleInterface* refresh = accessible(childNamed<QWidget>(panel, "Refresh Now"));
        QAccessibleInterface* login = accessible(childNamed<QWidget>(panel, "Launch at Login"));
        QAccessibleInterface* about = accessible(childNamed<QWidget>(panel, "About"));
        ASSERT_TRUE(refresh && login && about);
        EXPECT_EQ(refresh->role(), QAccessible::Button);
        // Refresh is disabled while refreshing, and the login box's checked state follows
        // launchAtLoginEnabled, which is set only in the busy snapshot.
        EXPECT_EQ(refresh->state().disabled, busy);
        EXPECT_EQ(login->role(), QAccessible::CheckBox);
        EXPECT_TRUE(login->state().checkable);
        EXPECT_EQ(login->state().checked, busy);
        EXPECT_EQ(about->role(), QAccessible::Button);
        EXPECT_EQ(about->text(QAccessible::Name), "About");
    }
}

TEST(AboutAccessibilityTest, ReadsInTheOrderItShows) {
    AboutView about("1.0.0", qrCodeImage("https://tallyfin.app/support"), [] {});
    about.show();
    EXPECT_EQ(accessible(&about)->text(QAccessible::Name), "About Tallyfin");
    RoleNames roles = panelRoles;
    // Adds the Client role, so the card itself and its QR tile are read as groups, each under its
    // accessible name.
    roles[QAccessible::Client] = "group";
    EXPECT_THAT(readOut(about, roles),
                ElementsAreArray({"group: About Tallyfin", "text: About Tallyfin",
                                  "text: Your Codex usage. At a glance.",
                                  "text: Made by the Tallyfin developers.\n\nTallyfin is an "
                                  "independent third-party application and is not affiliated "
                                  "with OpenAI.\n\n\u00A9 2026 The Tallyfin developers. All "
                                  "rights reserved.",
                                  "group: QR code for Tallyfin support", "text: Scan for support",
                                  "text: Version 1.0.0", "button: Close"}));
}

}  // namespace
}  // namespace tallyfin
