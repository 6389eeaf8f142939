// The status item on a real X server with no status notifier watcher on the session bus: an icon
// in the system tray while a tray manager owns the screen's tray selection, the strip while none
// does, following managers as they come, go and take over from each other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/desktop/session_bus_link.h"
#include "platform/statusitem/indicator_strip.h"
#include "platform/statusitem/status_item_switcher.h"
#include "private_session_bus.h"
#include "stand_in_tray_manager.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

bool stripShown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<IndicatorStrip*>(window) != nullptr && window->isVisible()) {
            return true;
        }
    }
    return false;
}

StyledTitle redTitle() {
    const QColor red(0xFF, 0x45, 0x3A);
    StyledTitle styled{{}, red, {QStringLiteral("8"), red}, true};
    for (const QChar character : QStringLiteral("Codex H08%/D03%/W90%")) {
        styled.runs.push_back({QString(character), red});
    }
    return styled;
}

class StatusItemOnX11 : public testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "Xvfb or dbus-daemon is not installed (scripts/setup.sh installs them)";
        }
        ASSERT_TRUE(folder_.isValid());
        address_ = QStringLiteral("unix:path=") + folder_.filePath(QStringLiteral("bus"));
        ASSERT_TRUE(daemon_.start(address_));
    }

    void TearDown() override {
        switcher_.reset();
        link_.reset();
        daemon_.stop();
    }

    void makeSwitcher() {
        link_ = std::make_unique<SessionBusLink>(
            [this](const QString& name) { return QDBusConnection::connectToBus(address_, name); },
            10ms);
        switcher_ = std::make_unique<StatusItemSwitcher>(
            StatusItemIdentity{QStringLiteral("app.tallyfin.Test"),
                               QStringLiteral("Codex H100%/D100%/W100%")},
            *link_, steadyNow, 10ms);
        switcher_->setTitle(redTitle());
    }

    // Whether a window asks `manager` to dock it.
    static bool dockedAfter(StandInTrayManager& manager) {
        return waitFor([&] { return !manager.dockRequests().empty(); });
    }

    QTemporaryDir folder_;
    QString address_;
    PrivateSessionBus daemon_;
    std::unique_ptr<SessionBusLink> link_;
    std::unique_ptr<StatusItemSwitcher> switcher_;
};

TEST_F(StatusItemOnX11, WithATrayManagerTheIconAsksToBeDockedAndNoStripShows) {
    StandInTrayManager manager;
    makeSwitcher();
    ASSERT_TRUE(dockedAfter(manager));
    EXPECT_FALSE(stripShown());
}

TEST_F(StatusItemOnX11, FollowsTheTrayManagerAsItComesGoesAndIsReplaced) {
    makeSwitcher();
    ASSERT_TRUE(waitFor(stripShown));

    auto first = std::make_unique<StandInTrayManager>();
    ASSERT_TRUE(dockedAfter(*first));
    EXPECT_TRUE(waitFor([] { return !stripShown(); }));

    // A manager that takes over: the one it replaces gives up its window, as trays do once they
    // lose the selection (Qt docks its icons in the window it knew until that window goes).
    auto second = std::make_unique<StandInTrayManager>();
    first.reset();
    EXPECT_TRUE(dockedAfter(*second));
    EXPECT_FALSE(stripShown());

    second.reset();
    EXPECT_TRUE(waitFor(stripShown));

    StandInTrayManager third;
    EXPECT_TRUE(dockedAfter(third));
    EXPECT_TRUE(waitFor([] { return !stripShown(); }));
}

}  // namespace
}  // namespace tallyfin
