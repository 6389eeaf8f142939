#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <optional>

#include "private_x_server.h"

// Tests of windows on a real X server: an Xvfb of their own, started before the application
// object, which draws on it at a scale of 2 so that the screen's pixels and the app's differ.
// Without Xvfb (and while only listing the tests) the application runs offscreen, and the tests
// skip themselves.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::optional<tallyfin::PrivateXServer> server;
    if (!GTEST_FLAG_GET(list_tests) && tallyfin::PrivateXServer::available()) {
        server.emplace();
        if (!server->start()) {
            return 1;
        }
        setenv("DISPLAY", server->display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_SCALE_FACTOR", "2", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
