#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <optional>

#include "private_session_bus.h"
#include "private_x_server.h"

// Tests of windows on a real X server: an Xvfb of their own, started before the application
// object, which draws on it at a scale of 2 so that the screen's pixels and the app's differ. Qt
// on X11 looks for a session bus at once; a bus of their own spares the machine one that D-Bus
// would start for the display. Without Xvfb (and while only listing the tests) the application
// runs offscreen, and the tests skip themselves.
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
        setenv("QT_SCALE_FACTOR", "2", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
