// The panel's window on a real X server (an Xvfb of the test's own) under a stand-in window
// manager that activates windows on request, focusing them only when the test says so, and maps
// them elsewhere than asked when told to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "menubar/panel_popover.h"
#include "private_session_bus.h"
#include "private_x_server.h"
#include "stand_in_window_manager.h"

namespace tallyfin {
namespace {

class PanelPopoverOnX11 : public testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "Xvfb or dbus-daemon is not installed";
        }
        ASSERT_TRUE(manager_.isManaging());
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &context_,
                         [this](QWindow* focused) { focusChanges_.push_back(focused); });
    }

    // Runs Qt's event loop and the window manager's until `condition` holds, for at most ten
    // seconds.
    bool settle(const std::function<bool()>& condition) {
        return waitFor([&] {
            manager_.pump();
            return condition();
        });
    }

    [[nodiscard]] xcb_window_t nativeWindow() {
        return static_cast<xcb_window_t>(popover_.window().winId());
    }

    static xcb_connection_t* qtConnection() {
        return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    }

    // The window's place as the X server has it; the stand-in manager frames no window.
    [[nodiscard]] QPoint serverPlace() {
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(qtConnection(), xcb_get_geometry(qtConnection(), nativeWindow()),
                                   nullptr),
            &std::free);
        return geometry ? QPoint(geometry->x, geometry->y) : QPoint(-1, -1);
    }

    // Lets Qt handle what it has heard and the window manager hear all that Qt asked since.
    void exchange() {
        QApplication::processEvents();
        std::free(xcb_get_input_focus_reply(qtConnection(), xcb_get_input_focus(qtConnection()),
                                            nullptr));
        manager_.pump();
        QApplication::processEvents();
    }

    // Opens the panel and waits for the window manager to hear that it wants the focus.
    void open() {
        popover_.show(QRect(500, 0, 100, 24));
        ASSERT_TRUE(popover_.isShown());
        const xcb_window_t window = nativeWindow();
        ASSERT_TRUE(settle([&] { return manager_.wasAskedToActivate(window); }));
    }

    StandInWindowManager manager_;
    QObject context_;
    std::vector<QWindow*> focusChanges_;
    PanelPopover popover_{[] {
        auto content = std::make_unique<QWidget>();
        content->setFixedSize(290, 400);
        return PopoverContent{std::move(content), [] {}};
    }};
};

// Escape takes the server's focus from the panel, and Qt counts 100 ms before it calls the app
// inactive. The panel opened again within them counts as focused at once (Qt hears its own
// request to activate it back) until Qt's count ends, and the window manager focuses it some
// time later; Qt's word in between is no click elsewhere. A loss of the focus after that still
// closes it, as the user's doing.
TEST_F(PanelPopoverOnX11, OpenedAgainRightAfterEscapeItStaysOpenUntilTheFocusGoes) {
    open();
    manager_.focus(nativeWindow());
    ASSERT_TRUE(settle([&] { return popover_.window().isActiveWindow(); }));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&popover_.window(), &escape);
    ASSERT_FALSE(popover_.isShown());
    // The hidden window gives back its native window.
    QApplication::processEvents();

    focusChanges_.clear();
    open();
    ASSERT_TRUE(settle([&] {
        return std::find(focusChanges_.begin(), focusChanges_.end(), nullptr) !=
               focusChanges_.end();
    })) << "Qt's count ends";
    EXPECT_TRUE(popover_.isShown());
    manager_.focus(nativeWindow());
    EXPECT_TRUE(settle([&] { return popover_.window().isActiveWindow(); }));
    EXPECT_TRUE(popover_.isShown());

    manager_.focusElsewhere();
    EXPECT_TRUE(settle([&] { return !popover_.isShown(); }));
    EXPECT_TRUE(popover_.takeRecentDismissal());
}

// i3 lowers a new floating window by the title bar that it then takes away from a frameless one;
// awesome moves a new window off the windows it would cover. Asked again, both grant the place,
// in each showing.
TEST_F(PanelPopoverOnX11, MovedAwayAsItIsMappedItAsksForItsPlaceAgain) {
    const QPoint place(404, 28);
    manager_.displace(0, 20, false);
    for (int showing = 0; showing < 2; ++showing) {
        open();
        EXPECT_TRUE(settle([&] { return serverPlace() == place; })) << "showing " << showing;
        EXPECT_EQ(popover_.window().pos(), place);
        EXPECT_EQ(manager_.movesAskedSinceMapped(nativeWindow()), 1);
        popover_.close();
        QApplication::processEvents();
    }
}

// A window manager that moves it away again has its way: the panel asks once, and never fights.
// This one puts it 20 pixels lower as it maps it, 40 pixels lower than asked when asked again.
TEST_F(PanelPopoverOnX11, AWindowManagerThatInsistsHasItsWay) {
    manager_.displace(0, 20, true);
    open();
    const xcb_window_t window = nativeWindow();
    ASSERT_TRUE(settle([&] { return manager_.movesAskedSinceMapped(window) == 1; }));
    ASSERT_TRUE(settle([&] { return serverPlace() == QPoint(404, 68); }));
    exchange();
    exchange();
    EXPECT_EQ(manager_.movesAskedSinceMapped(window), 1);
    EXPECT_EQ(serverPlace(), QPoint(404, 68));
}

}  // namespace
}  // namespace tallyfin

// Without Xvfb or a bus (and while only listing the tests) the application runs offscreen and
// the tests skip themselves.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::optional<tallyfin::PrivateXServer> server;
    tallyfin::PrivateSessionBus bus;
    if (!GTEST_FLAG_GET(list_tests) && tallyfin::PrivateXServer::available() &&
        tallyfin::PrivateSessionBus::available()) {
        server.emplace();
        if (!server->start() || !bus.start()) {
            return 1;
        }
        setenv("DISPLAY", server->display().c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8().constData(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        tallyfin::StandInWindowManager::announce(connection);
        xcb_disconnect(connection);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
