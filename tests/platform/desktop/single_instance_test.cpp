// One app per session, against a real private session bus. Both instances live in the test
// process, each on a connection of its own, as two starts of the app would.
#include "platform/desktop/single_instance.h"

#include <gtest/gtest.h>

#include <memory>

#include "private_session_bus.h"

namespace tallyfin {
namespace {

const QString appId = QStringLiteral("app.tallyfin.Test");

class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        if (!PrivateSessionBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(bus_.start());
    }

    std::unique_ptr<SessionBusLink> link() {
        return std::make_unique<SessionBusLink>([this](const QString& name) {
            return QDBusConnection::connectToBus(bus_.address(), name);
        });
    }

    PrivateSessionBus bus_;
};

TEST_F(SingleInstanceTest, ALaterStartHandsOverToTheRunningOne) {
    auto firstBus = link();
    int firstShown = 0;
    auto first = std::make_unique<SingleInstance>(*firstBus, appId, [&] { ++firstShown; });
    EXPECT_EQ(first->claim(), SingleInstance::Claim::owned);

    auto secondBus = link();
    int secondShown = 0;
    SingleInstance second(*secondBus, appId, [&] { ++secondShown; });
    EXPECT_EQ(second.claim(), SingleInstance::Claim::runningElsewhere);
    ASSERT_TRUE(waitFor([&] { return firstShown == 1; }));
    EXPECT_EQ(secondShown, 0);

    // Once the running one has quit, the next start is the one instance.
    first.reset();
    firstBus.reset();
    auto thirdBus = link();
    SingleInstance third(*thirdBus, appId, [] {});
    EXPECT_TRUE(waitFor([&] { return third.claim() == SingleInstance::Claim::owned; }));
}

TEST(SingleInstanceWithoutABus, GoesOnAlone) {
    SessionBusLink noBus([](const QString& name) {
        return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name);
    });
    SingleInstance instance(noBus, appId, [] {});
    EXPECT_EQ(instance.claim(), SingleInstance::Claim::owned);
}

TEST(SingleInstanceObjectPath, FollowsTheAppId) {
    EXPECT_EQ(SingleInstance::objectPathFor(QStringLiteral("app.tallyfin.Tallyfin")),
              "/app/tallyfin/Tallyfin");
    EXPECT_EQ(SingleInstance::objectPathFor(QStringLiteral("org.example.my-app")),
              "/org/example/my_app");
}

}  // namespace
}  // namespace tallyfin
