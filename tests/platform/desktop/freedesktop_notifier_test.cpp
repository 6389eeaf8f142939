// Notices through a stand-in notification server on a private session bus, in the test process
// on a connection of its own, as the desktop's server would be.
#include "platform/desktop/freedesktop_notifier.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "notification_server_stub.h"
#include "platform/desktop/session_bus_link.h"
#include "private_session_bus.h"

namespace tallyfin {
namespace {

const QString appId = QStringLiteral("app.tallyfin.Tallyfin");

// A session bus that starts no services on demand: a desktop's notification server installed on
// this machine would otherwise be started for a notice sent while none runs. The address given
// when the daemon starts replaces the one it would listen at.
constexpr char busWithoutActivation[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
const DesktopNotice lowNotice{"Codex allowance running low",
                              "5-hour allowance: 8% left, resets in 1h 12m"};

// The server's side: a connection of its own name, the stub under the standard path and name.
class NotificationServer {
public:
    NotificationServer(const QString& address, const QString& connectionName)
        : connection_(QDBusConnection::connectToBus(address, connectionName)) {
        new NotificationServerStub(root_, [this](const ReceivedNotification& notification) {
            received.push_back(notification);
        });
    }
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;
    ~NotificationServer() { QDBusConnection::disconnectFromBus(connection_.name()); }

    bool start() {
        return connection_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &root_,
                                          QDBusConnection::ExportAdaptors) &&
               connection_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    std::vector<ReceivedNotification> received;

private:
    QObject root_;
    QDBusConnection connection_;
};

class FreedesktopNotifierTest : public testing::Test {
protected:
    void SetUp() override {
        if (!PrivateSessionBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(folder_.isValid());
        QFile config(configFile_);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(busWithoutActivation);
        config.close();
        ASSERT_TRUE(bus_.start(address_, configFile_));
        link_ = std::make_unique<SessionBusLink>(
            [this](const QString& name) { return QDBusConnection::connectToBus(address_, name); },
            std::chrono::milliseconds{20});
        notifier_ =
            std::make_unique<FreedesktopNotifier>(*link_, QStringLiteral("Tallyfin"), appId);
    }

    // Returns once the bus has dealt with everything the app's connection sent before: the bus
    // answers a connection's calls in order.
    void handledByTheBus() {
        ASSERT_TRUE(link_->connection());
        link_->connection()->interface()->isServiceRegistered(QStringLiteral("org.example.None"));
    }

    QTemporaryDir folder_;
    // At a fixed address, so that a test can start a bus again where one was.
    const QString address_ = "unix:path=" + folder_.filePath(QStringLiteral("bus"));
    const QString configFile_ = folder_.filePath(QStringLiteral("session.conf"));
    PrivateSessionBus bus_;
    std::unique_ptr<SessionBusLink> link_;
    std::unique_ptr<FreedesktopNotifier> notifier_;
};

TEST_F(FreedesktopNotifierTest, SendsTheNoticeAsTheAppWithItsIconAndDesktopEntry) {
    NotificationServer server(address_, QStringLiteral("server"));
    ASSERT_TRUE(server.start());

    notifier_->notify(lowNotice);
    ASSERT_TRUE(waitFor([&] { return !server.received.empty(); }));
    const ReceivedNotification& received = server.received.front();
    EXPECT_EQ(received.appName, "Tallyfin");
    EXPECT_EQ(received.replacesId, 0u);
    EXPECT_EQ(received.appIcon, appId);
    EXPECT_EQ(received.summary.toStdString(), lowNotice.summary);
    EXPECT_EQ(received.body.toStdString(), lowNotice.body);
    EXPECT_TRUE(received.actions.isEmpty());
    EXPECT_EQ(received.hints, (QVariantMap{{QStringLiteral("desktop-entry"), appId}}));
    EXPECT_EQ(received.expireTimeout, -1);
}

TEST_F(FreedesktopNotifierTest, GoesNowhereWithoutAServerAndFollowsTheBusWhenItComesBack) {
    // No server yet: the notice is dropped, and a server that comes later does not get it.
    notifier_->notify({"dropped", "no server"});
    handledByTheBus();
    NotificationServer first(address_, QStringLiteral("first server"));
    ASSERT_TRUE(first.start());
    notifier_->notify(lowNotice);
    ASSERT_TRUE(waitFor([&] { return !first.received.empty(); }));
    EXPECT_EQ(first.received.size(), 1u);
    EXPECT_EQ(first.received.front().summary.toStdString(), lowNotice.summary);

    // The bus goes away and comes back at the same address, with a server on it again.
    bool disconnected = false;
    bool reconnected = false;
    QObject::connect(link_.get(), &SessionBusLink::disconnected, [&] { disconnected = true; });
    QObject::connect(link_.get(), &SessionBusLink::connected, [&] { reconnected = true; });
    bus_.stop();
    ASSERT_TRUE(waitFor([&] { return disconnected; }));
    notifier_->notify({"dropped", "no bus"});
    ASSERT_TRUE(bus_.start(address_, configFile_));
    ASSERT_TRUE(waitFor([&] { return reconnected; }));
    NotificationServer second(address_, QStringLiteral("second server"));
    ASSERT_TRUE(second.start());
    notifier_->notify(lowNotice);
    ASSERT_TRUE(waitFor([&] { return !second.received.empty(); }));
    EXPECT_EQ(second.received.size(), 1u);
    EXPECT_EQ(second.received.front().body.toStdString(), lowNotice.body);
}

}  // namespace
}  // namespace tallyfin
