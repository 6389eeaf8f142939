// One app per session, against a real private session bus. Both instances live in the test
// process, each on a connection of its own, as two starts of the app would.
#include "platform/desktop/single_instance.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "private_session_bus.h"

namespace tallyfin {
namespace {

const QString appId = QStringLiteral("app.tallyfin.Test");

// One start of the app: its link to the bus, its claim on the name, and what it was asked to do.
// Its reconnection after the bus went away waits until the test lets it through.
struct Start {
    explicit Start(const QString& address, int& connections) {
        link = std::make_unique<SessionBusLink>(
            [this, address](const QString& name) {
                return QDBusConnection::connectToBus(
                    mayConnect ? address : QStringLiteral("unix:path=/nonexistent/bus"), name);
            },
            std::chrono::milliseconds(20));
        instance = std::make_unique<SingleInstance>(
            *link, appId, [this] { ++shown; }, [this] { ++superseded; });
        ++connections;
    }

    [[nodiscard]] QString uniqueName() const {
        const auto connection = link->connection();
        return connection ? connection->baseService() : QString();
    }

    bool mayConnect = true;
    int shown = 0;
    int superseded = 0;
    std::unique_ptr<SessionBusLink> link;
    std::unique_ptr<SingleInstance> instance;
};

class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        if (!PrivateSessionBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(bus_.start(address_));
    }

    std::unique_ptr<Start> start() { return std::make_unique<Start>(address_, starts_); }

    // The unique name of the connection that holds the app's name; empty when none does.
    [[nodiscard]] QString owner() const {
        const QString name = QStringLiteral("observer-%1").arg(++observations_);
        QString holder;
        {
            const QDBusConnection observer = QDBusConnection::connectToBus(address_, name);
            if (observer.isConnected()) {
                const QDBusReply<QString> reply = observer.interface()->serviceOwner(appId);
                holder = reply.isValid() ? reply.value() : QString();
            }
        }
        QDBusConnection::disconnectFromBus(name);
        return holder;
    }

    // The bus goes away and a new one comes up at the same address, while `running` is held back
    // from reconnecting.
    void restartBusHolding(Start& running) {
        running.mayConnect = false;
        bus_.stop();
        ASSERT_TRUE(waitFor([&] { return !running.link->connection(); }));
        ASSERT_TRUE(bus_.start(address_));
    }

    QTemporaryDir folder_;
    QString address_ = QStringLiteral("unix:path=") + folder_.path() + QStringLiteral("/bus");
    PrivateSessionBus bus_;
    int starts_ = 0;
    mutable int observations_ = 0;
};

TEST_F(SingleInstanceTest, ALaterStartHandsOverToTheRunningOne) {
    auto first = start();
    EXPECT_EQ(first->instance->claim(), SingleInstance::Claim::owned);

    auto second = start();
    EXPECT_EQ(second->instance->claim(), SingleInstance::Claim::runningElsewhere);
    ASSERT_TRUE(waitFor([&] { return first->shown == 1; }));
    EXPECT_EQ(second->shown, 0);
    EXPECT_EQ(first->superseded, 0);

    // Once the running one has quit, the next start is the one instance.
    first.reset();
    auto third = start();
    EXPECT_TRUE(waitFor([&] { return third->instance->claim() == SingleInstance::Claim::owned; }));
}

// The bus restarts under a running app, and the app is started again while the running one
// waits to reconnect. Whatever the order, one start holds the name afterwards and the other
// has handed over to it or is gone.
TEST_F(SingleInstanceTest, ABusRestartLeavesOneInstanceInEveryOrder) {
    enum class Step { secondStarts, secondQuits, runningReconnects };
    enum class Holder { running, second };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        SingleInstance::Claim secondClaim;
        Holder holder;
        int runningSuperseded;
        int runningShown;
    };
    using enum Step;
    const std::vector<Row> rows = {
        {"the second start stays",
         {secondStarts, runningReconnects},
         SingleInstance::Claim::owned,
         Holder::second,
         1,
         0},
        {"the second start quits before the reconnection",
         {secondStarts, secondQuits, runningReconnects},
         SingleInstance::Claim::owned,
         Holder::running,
         0,
         0},
        {"the reconnection comes first",
         {runningReconnects, secondStarts},
         SingleInstance::Claim::runningElsewhere,
         Holder::running,
         0,
         1},
        // The running one, had it not ended, takes the name again as soon as it falls free.
        {"the second start quits after the hand-over",
         {secondStarts, runningReconnects, secondQuits},
         SingleInstance::Claim::owned,
         Holder::running,
         1,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto running = start();
        ASSERT_EQ(running->instance->claim(), SingleInstance::Claim::owned);
        restartBusHolding(*running);
        std::unique_ptr<Start> second;
        QString secondName;
        std::optional<SingleInstance::Claim> secondClaim;

        for (const Step step : row.steps) {
            switch (step) {
                case secondStarts:
                    second = start();
                    secondName = second->uniqueName();
                    secondClaim = second->instance->claim();
                    break;
                case secondQuits:
                    second.reset();
                    break;
                case runningReconnects:
                    running->mayConnect = true;
                    ASSERT_TRUE(waitFor([&] { return running->link->connection().has_value(); }));
                    break;
            }
        }

        EXPECT_EQ(secondClaim, row.secondClaim);
        const QString expected = row.holder == Holder::running ? running->uniqueName() : secondName;
        EXPECT_TRUE(waitFor([&] { return owner() == expected; })) << owner().toStdString();
        EXPECT_TRUE(waitFor([&] { return running->shown == row.runningShown; }));
        EXPECT_EQ(running->superseded, row.runningSuperseded);
        EXPECT_EQ(running->shown, row.runningShown);
        if (second) {
            EXPECT_EQ(second->superseded, 0);
            EXPECT_EQ(second->shown, 0);
        }
        second.reset();
        running.reset();
        ASSERT_TRUE(waitFor([&] { return owner().isEmpty(); }));
    }
}

TEST(SingleInstanceWithoutABus, GoesOnAlone) {
    SessionBusLink noBus([](const QString& name) {
        return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name);
    });
    SingleInstance instance(
        noBus, appId, [] {}, [] {});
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
