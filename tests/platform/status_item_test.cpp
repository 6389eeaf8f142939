// The status item's two renditions against a real, private session bus (dbus-daemon started by
// the test) and offscreen windows. Bus messages take real time to arrive, so the test waits for
// them with a deadline; no timing is asserted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <functional>
#include <optional>
#include <tuple>

#include "dbus_signal_recorder.h"
#include "platform/indicator_strip.h"
#include "platform/status_item_switcher.h"
#include "platform/status_notifier_item_types.h"
#include "status_notifier_watcher_stub.h"

namespace tallyfin {
namespace {

const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");

bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(10'000);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

StyledTitle title(const QString& text, const QColor& color) {
    StyledTitle styled{{}, color};
    for (const QChar character : text) {
        styled.runs.push_back({QString(character), color});
    }
    return styled;
}

// The strip among the application's windows, if one is shown.
const IndicatorStrip* shownStrip() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* strip = dynamic_cast<const IndicatorStrip*>(window);
            strip != nullptr && strip->isVisible()) {
            return strip;
        }
    }
    return nullptr;
}

class StatusItemOnTheBus : public testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {"--session", "--nofork", "--nopidfile", "--print-address"});
        ASSERT_TRUE(daemon_.waitForReadyRead(10'000));
        const QString address = QString::fromUtf8(daemon_.readLine()).trimmed();
        appBus_.emplace(QDBusConnection::connectToBus(address, QStringLiteral("app")));
        testBus_.emplace(QDBusConnection::connectToBus(address, QStringLiteral("test")));
        ASSERT_TRUE(appBus_->isConnected());
        ASSERT_TRUE(testBus_->isConnected());
        registerStatusNotifierItemTypes();
        new StatusNotifierWatcherStub(
            watcherRoot_, [this](const QString& service) { registered_.append(service); });
    }

    void TearDown() override {
        switcher_.reset();
        appBus_.reset();
        testBus_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
        daemon_.kill();
        daemon_.waitForFinished();
    }

    void startWatcher() {
        ASSERT_TRUE(testBus_->registerObject(QStringLiteral("/StatusNotifierWatcher"),
                                             &watcherRoot_, QDBusConnection::ExportAdaptors));
        ASSERT_TRUE(testBus_->registerService(watcherName));
    }

    void stopWatcher() {
        testBus_->unregisterService(watcherName);
        testBus_->unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    }

    void makeSwitcher() {
        switcher_ =
            std::make_unique<StatusItemSwitcher>(QStringLiteral("app.tallyfin.Test"), *appBus_);
        switcher_->setAccessibleLabel(QStringLiteral("Tallyfin"));
        switcher_->setToolTip(QStringLiteral("Tallyfin \u2014 Your Codex usage. At a glance."));
        switcher_->setClickHandler([this](QRect anchor) { clicks_.push_back(anchor); });
        switcher_->setTitle(title(QStringLiteral("Codex H73%/D12%/W56%"), Qt::green));
    }

    [[nodiscard]] QString itemService() const {
        return QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(getpid());
    }

    [[nodiscard]] bool itemOnBus() const {
        return testBus_->interface()->isServiceRegistered(itemService());
    }

    // The item lives in this process, so every call waits for its reply while the event loop
    // keeps running.
    [[nodiscard]] QDBusMessage call(const QString& interface, const QString& method,
                                    const QVariantList& arguments) const {
        QDBusMessage message = QDBusMessage::createMethodCall(
            itemService(), QStringLiteral("/StatusNotifierItem"), interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = testBus_->asyncCall(message);
        waitFor([&] { return pending.isFinished(); });
        return pending.reply();
    }

    [[nodiscard]] QVariant property(const char* name) const {
        const QDBusMessage reply =
            call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {itemInterface, QString::fromLatin1(name)});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return {};
        }
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    QProcess daemon_;
    std::optional<QDBusConnection> appBus_;
    std::optional<QDBusConnection> testBus_;
    QObject watcherRoot_;
    QStringList registered_;
    std::unique_ptr<StatusItemSwitcher> switcher_;
    std::vector<QRect> clicks_;
};

TEST_F(StatusItemOnTheBus, WithoutAWatcherTheStripShowsTheTitle) {
    makeSwitcher();
    const IndicatorStrip* strip = shownStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->windowTitle(), "Codex H73%/D12%/W56%");
    EXPECT_EQ(strip->toolTip(), "Tallyfin \u2014 Your Codex usage. At a glance.");
    EXPECT_EQ(strip->accessibleName(), "Tallyfin");
    EXPECT_TRUE(strip->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(strip->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(itemOnBus());
}

TEST_F(StatusItemOnTheBus, WithAWatcherTheItemRegistersAndPublishesTheTitle) {
    startWatcher();
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return registered_.contains(itemService()); }));
    EXPECT_EQ(shownStrip(), nullptr);

    struct Case {
        const char* name;
        QVariant expected;
    };
    const Case cases[] = {
        {"Category", QStringLiteral("ApplicationStatus")},
        {"Id", QStringLiteral("app.tallyfin.Test")},
        {"Title", QStringLiteral("Tallyfin")},
        {"Status", QStringLiteral("Active")},
        {"ItemIsMenu", false},
        {"XAyatanaLabel", QStringLiteral("Codex H73%/D12%/W56%")},
        {"XAyatanaLabelGuide", QStringLiteral("Codex H100%/D100%/W100% \u26A0 stale")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(property(c.name), c.expected);
    }

    SniToolTip toolTip;
    property("ToolTip").value<QDBusArgument>() >> toolTip;
    EXPECT_EQ(toolTip.iconName, "");
    EXPECT_TRUE(toolTip.iconPixmaps.isEmpty());
    EXPECT_EQ(toolTip.title, "Tallyfin");
    EXPECT_EQ(toolTip.text, "Tallyfin \u2014 Your Codex usage. At a glance.");

    SniIconPixmapList icons;
    property("IconPixmap").value<QDBusArgument>() >> icons;
    QList<int> sizes;
    for (const auto& icon : icons) {
        EXPECT_EQ(icon.width, icon.height);
        EXPECT_EQ(icon.bytes.size(), qsizetype{4} * icon.width * icon.height);
        sizes.append(icon.width);
    }
    EXPECT_EQ(sizes, (QList<int>{16, 22, 24, 32, 48}));
}

TEST_F(StatusItemOnTheBus, AnnouncesEachChangeOnce) {
    startWatcher();
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return registered_.contains(itemService()); }));
    DBusSignalRecorder recorder;
    for (const char* name : {"XAyatanaNewLabel", "NewIcon", "NewToolTip", "NewTitle"}) {
        ASSERT_TRUE(testBus_->connect(itemService(), QStringLiteral("/StatusNotifierItem"),
                                      itemInterface, QString::fromLatin1(name), &recorder,
                                      SLOT(record(QDBusMessage))));
    }

    switcher_->setTitle(title(QStringLiteral("Codex H74%/D12%/W56%"), Qt::green));
    switcher_->setTitle(title(QStringLiteral("Codex H74%/D12%/W56%"), Qt::red));
    switcher_->setToolTip(QStringLiteral("Codex usage is temporarily unavailable."));
    switcher_->setToolTip(QStringLiteral("Codex usage is temporarily unavailable."));
    // Signals from one sender arrive in order, so the last one closes the sequence.
    switcher_->setAccessibleLabel(QStringLiteral("Tallyfin usage"));
    ASSERT_TRUE(waitFor([&] { return recorder.received.size() >= 4; }));
    EXPECT_EQ(recorder.received,
              (QStringList{"XAyatanaNewLabel(Codex H74%/D12%/W56%, Codex H100%/D100%/W100% "
                           "\u26A0 stale)",
                           "NewIcon()", "NewToolTip()", "NewTitle()"}));
}

TEST_F(StatusItemOnTheBus, ActivateReportsTheClickedPoint) {
    startWatcher();
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return registered_.contains(itemService()); }));
    for (const auto& [method, x, y] :
         {std::tuple{"Activate", 640, 12}, std::tuple{"SecondaryActivate", 100, 790},
          std::tuple{"ContextMenu", 5, 5}}) {
        const QDBusMessage reply = call(itemInterface, QString::fromLatin1(method), {x, y});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << method;
    }
    EXPECT_EQ(clicks_, (std::vector<QRect>{QRect(640, 12, 1, 1), QRect(100, 790, 1, 1)}));
    EXPECT_EQ(switcher_->anchorRect(), QRect(100, 790, 1, 1));
}

TEST_F(StatusItemOnTheBus, FollowsTheWatcherAsItComesAndGoes) {
    makeSwitcher();
    ASSERT_NE(shownStrip(), nullptr);

    startWatcher();
    ASSERT_TRUE(waitFor([&] { return registered_.contains(itemService()); }));
    EXPECT_EQ(shownStrip(), nullptr);
    EXPECT_EQ(property("XAyatanaLabel"), QStringLiteral("Codex H73%/D12%/W56%"));

    stopWatcher();
    ASSERT_TRUE(waitFor([&] { return shownStrip() != nullptr; }));
    EXPECT_EQ(shownStrip()->windowTitle(), "Codex H73%/D12%/W56%");
    ASSERT_TRUE(waitFor([&] { return !itemOnBus(); }));

    switcher_->setTitle(title(QStringLiteral("Codex H70%/D12%/W56%"), Qt::green));
    registered_.clear();
    startWatcher();
    ASSERT_TRUE(waitFor([&] { return registered_.contains(itemService()); }));
    EXPECT_EQ(property("XAyatanaLabel"), QStringLiteral("Codex H70%/D12%/W56%"));
}

TEST(SniIconPixmap, IsArgbInNetworkByteOrder) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0x80112233u);
    image.setPixel(1, 0, 0xFFA0B0C0u);
    const SniIconPixmap pixmap = SniIconPixmap::fromImage(image);
    EXPECT_EQ(pixmap.width, 2);
    EXPECT_EQ(pixmap.height, 1);
    EXPECT_EQ(pixmap.bytes, QByteArray::fromHex("80112233FFA0B0C0"));
}

}  // namespace
}  // namespace tallyfin
