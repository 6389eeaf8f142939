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
                              "5-hour allowance: 8% left, resets in 1h 12m",
                              DesktopNotice::Urgency::normal, "5-hour"};

// The server's side: a connection of its own name, the stub under the standard path and name.
class NotificationServer {
public:
    NotificationServer(const QString& address, const QString& connectionName)
        : connection_(QDBusConnection::connectToBus(address, connectionName)),
          stub_(new NotificationServerStub(root_, [this](const ReceivedNotification& notification) {
              received.push_back(notification);
          })) {}
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;
    ~NotificationServer() { QDBusConnection::disconnectFromBus(connection_.name()); }

    bool start() {
        return connection_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &root_,
                                          QDBusConnection::ExportAdaptors) &&
               connection_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    // What a click on the notification `id` sends, for `action` "default".
    void click(uint id, const QString& action = QStringLiteral("default")) {
        stub_->invokeAction(id, action);
    }

    std::vector<ReceivedNotification> received;

private:
    QObject root_;
    QDBusConnection connection_;
    NotificationServerStub* stub_;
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

TEST_F(FreedesktopNotifierTest, SendsTheNoticeAsTheAppWithItsIconDesktopEntryAndDefaultAction) {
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
    EXPECT_EQ(received.actions, (QStringList{"default", "Show Usage"}));
    EXPECT_EQ(received.hints,
              (QVariantMap{{QStringLiteral("desktop-entry"), appId},
                           {QStringLiteral("urgency"), QVariant::fromValue<uchar>(1)}}));
    EXPECT_EQ(received.expireTimeout, -1);
}

TEST_F(FreedesktopNotifierTest, ACriticalNoticeHasTheCriticalUrgency) {
    NotificationServer server(address_, QStringLiteral("server"));
    ASSERT_TRUE(server.start());
    const struct {
        DesktopNotice::Urgency urgency;
        uchar level;
    } cases[] = {{DesktopNotice::Urgency::normal, 1}, {DesktopNotice::Urgency::critical, 2}};
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.level);
        server.received.clear();
        notifier_->notify({"Codex usage limit reached", "", sample.urgency, "5-hour"});
        ASSERT_TRUE(waitFor([&] { return !server.received.empty(); }));
        EXPECT_EQ(server.received.front().hints.value(QStringLiteral("urgency")),
                  QVariant::fromValue(sample.level));
    }
}

TEST_F(FreedesktopNotifierTest, EachTopicsNoticeReplacesTheOneBefore) {
    NotificationServer server(address_, QStringLiteral("server"));
    ASSERT_TRUE(server.start());
    const struct {
        const char* topic;
        // Which earlier notice (1-based, in order sent) this one replaces; 0 for none.
        std::size_t replaces;
    } steps[] = {
        {"5-hour", 0}, {"weekly", 0}, {"5-hour", 1}, {"5-hour", 3}, {"weekly", 2}, {"limit", 0},
    };
    for (const auto& step : steps) {
        const std::size_t before = server.received.size();
        notifier_->notify({"summary", "body", DesktopNotice::Urgency::normal, step.topic});
        ASSERT_TRUE(waitFor([&] { return server.received.size() > before; }));
        // The reply has come back to the notifier once the bus has handled a later call.
        handledByTheBus();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(server.received.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const uint expected =
            steps[i].replaces == 0 ? 0u : server.received[steps[i].replaces - 1].id;
        EXPECT_EQ(server.received[i].replacesId, expected);
    }
}

TEST_F(FreedesktopNotifierTest, AClickOnOneOfItsNoticesRunsTheClickHandler) {
    NotificationServer server(address_, QStringLiteral("server"));
    ASSERT_TRUE(server.start());
    int clicks = 0;
    notifier_->setClickHandler([&clicks] { ++clicks; });
    notifier_->notify(lowNotice);
    ASSERT_TRUE(waitFor([&] { return !server.received.empty(); }));
    handledByTheBus();
    QCoreApplication::processEvents();
    const uint ours = server.received.front().id;

    server.click(ours);
    ASSERT_TRUE(waitFor([&] { return clicks == 1; }));

    // Another app's notice and another action run nothing: the server's signals arrive in the
    // order sent, so by the time the last click (ours again) has run, the two before it have come.
    server.click(ours + 100);
    server.click(ours, QStringLiteral("dismiss"));
    server.click(ours);
    ASSERT_TRUE(waitFor([&] { return clicks == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 2);

    notifier_->setClickHandler([&clicks] { clicks += 10; });
    server.click(ours);
    ASSERT_TRUE(waitFor([&] { return clicks == 12; }));
}

TEST_F(FreedesktopNotifierTest, GoesNowhereWithoutAServerAndFollowsTheBusWhenItComesBack) {
    // No server yet: the notice is dropped, and a server that comes later does not get it.
    notifier_->notify({"dropped", "no server", DesktopNotice::Urgency::normal, "5-hour"});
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
    notifier_->notify({"dropped", "no bus", DesktopNotice::Urgency::normal, "5-hour"});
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
