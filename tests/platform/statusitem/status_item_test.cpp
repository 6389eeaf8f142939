// The status item's two renditions against a real, private session bus (dbus-daemon started by
// the test) and offscreen windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <optional>
#include <tuple>

#include "dbus_signal_recorder.h"
#include "platform/desktop/session_bus_link.h"
#include "platform/statusitem/indicator_strip.h"
#include "platform/statusitem/status_item_switcher.h"
#include "platform/statusitem/status_notifier_item.h"
#include "platform/statusitem/status_notifier_item_types.h"
#include "private_session_bus.h"
#include "status_notifier_watcher_stub.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");

StyledTitle title(const QString& text, const QColor& color, const QString& figure = "73",
                  bool needsAttention = false) {
    StyledTitle styled{{}, color, {figure, color}, needsAttention};
    for (const QChar character : text) {
        styled.runs.push_back({QString(character), color});
    }
    return styled;
}

// The strip among the application's windows, if one is shown.
IndicatorStrip* shownStrip() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* strip = dynamic_cast<IndicatorStrip*>(window);
            strip != nullptr && strip->isVisible()) {
            return strip;
        }
    }
    return nullptr;
}

// A stand-in watcher on a connection of its own, so that it can come, go and hand over its name.
class Watcher {
public:
    Watcher(const QString& address, const QString& connectionName)
        : name_(connectionName), bus_(QDBusConnection::connectToBus(address, connectionName)) {
        stub = new StatusNotifierWatcherStub(
            root_, [this](const QString& service) { registered.append(service); });
    }
    ~Watcher() {
        bus_.unregisterObject(watcherPath);
        QDBusConnection::disconnectFromBus(name_);
    }

    // `replace` takes the name from the watcher that holds it.
    bool start(bool replace = false) {
        if (!bus_.registerObject(watcherPath, &root_, QDBusConnection::ExportAdaptors)) {
            return false;
        }
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            bus_.interface()->registerService(watcherName,
                                              replace
                                                  ? QDBusConnectionInterface::ReplaceExistingService
                                                  : QDBusConnectionInterface::DontQueueService,
                                              QDBusConnectionInterface::AllowReplacement);
        return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    }

    void stop() {
        bus_.unregisterService(watcherName);
        bus_.unregisterObject(watcherPath);
    }

    QStringList registered;
    StatusNotifierWatcherStub* stub;

private:
    QString name_;
    QDBusConnection bus_;
    QObject root_;
};

class StatusItemOnTheBus : public testing::Test {
protected:
    void SetUp() override {
        if (!PrivateSessionBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(folder_.isValid());
        address_ = QStringLiteral("unix:path=") + folder_.filePath(QStringLiteral("bus"));
        startDaemon();
        registerStatusNotifierItemTypes();
        QCursor::setPos(645, 20);
    }

    void TearDown() override {
        switcher_.reset();
        link_.reset();
        watchers_.clear();
        if (testBus_) {
            testBus_.reset();
            QDBusConnection::disconnectFromBus(QStringLiteral("test"));
        }
        stopDaemon();
    }

    void startDaemon() {
        ASSERT_TRUE(daemon_.start(address_));
        testBus_.emplace(QDBusConnection::connectToBus(address_, QStringLiteral("test")));
        ASSERT_TRUE(testBus_->isConnected());
    }

    void stopDaemon() { daemon_.stop(); }

    Watcher& addWatcher() {
        watchers_.push_back(std::make_unique<Watcher>(
            address_, QStringLiteral("watcher-%1").arg(watchers_.size())));
        return *watchers_.back();
    }

    void makeSwitcher() {
        link_ = std::make_unique<SessionBusLink>(
            [this](const QString& name) { return QDBusConnection::connectToBus(address_, name); },
            10ms);
        switcher_ = std::make_unique<StatusItemSwitcher>(
            StatusItemIdentity{QStringLiteral("app.tallyfin.Test"),
                               QStringLiteral("Codex H100%/D100%/W100% \u26A0 stale")},
            *link_, [this] { return now_; }, 10ms);
        switcher_->setAccessibleLabel(QStringLiteral("Tallyfin"));
        switcher_->setToolTip(QStringLiteral("Tallyfin \u2014 Your Codex usage. At a glance."));
        switcher_->setClickHandler([this](QRect anchor) { clicks_.push_back(anchor); });
        switcher_->setMenuHandler([this](int command) { commands_.push_back(command); });
        switcher_->setMenu(
            StatusMenu{{{StatusMenuEntry::Kind::action, "Show Usage", true, false, 7}}});
        switcher_->setTitle(title(QStringLiteral("Codex H73%/D12%/W56%"), Qt::green));
    }

    [[nodiscard]] QString itemService() const {
        return QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(getpid());
    }

    // How a watcher names the item, which registers by its object path.
    [[nodiscard]] QString itemEntry() const {
        return link_->connection()->baseService() + QStringLiteral("/StatusNotifierItem");
    }

    [[nodiscard]] bool itemOnBus() const {
        return testBus_->interface()->isServiceRegistered(itemService());
    }

    // The item lives in this process, so every call waits for its reply while the event loop
    // keeps running.
    [[nodiscard]] QDBusMessage call(const QString& path, const QString& interface,
                                    const QString& method, const QVariantList& arguments,
                                    std::optional<QDBusConnection> caller = std::nullopt) const {
        QDBusMessage message =
            QDBusMessage::createMethodCall(itemService(), path, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = caller.value_or(*testBus_).asyncCall(message);
        waitFor([&] { return pending.isFinished(); });
        return pending.reply();
    }

    [[nodiscard]] QDBusMessage callItem(
        const QString& method, const QVariantList& arguments,
        std::optional<QDBusConnection> caller = std::nullopt) const {
        return call(QStringLiteral("/StatusNotifierItem"), itemInterface, method, arguments,
                    std::move(caller));
    }

    [[nodiscard]] QVariant property(const char* name) const {
        const QDBusMessage properties =
            call(QStringLiteral("/StatusNotifierItem"),
                 QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {itemInterface, QString::fromLatin1(name)});
        if (properties.type() != QDBusMessage::ReplyMessage || properties.arguments().isEmpty()) {
            return {};
        }
        return properties.arguments().constFirst().value<QDBusVariant>().variant();
    }

    QTemporaryDir folder_;
    QString address_;
    PrivateSessionBus daemon_;
    std::optional<QDBusConnection> testBus_;
    std::vector<std::unique_ptr<Watcher>> watchers_;
    std::unique_ptr<SessionBusLink> link_;
    std::unique_ptr<StatusItemSwitcher> switcher_;
    MonotonicTime now_{};
    std::vector<QRect> clicks_;
    std::vector<int> commands_;
};

// Whether `icons` hold, at every size, pixels of `color` over most of the icon's width, as digits
// filling the square do and the bar-chart symbol does.
bool drawnIn(const SniIconPixmapList& icons, const QColor& color) {
    for (const auto& icon : icons) {
        int left = icon.width;
        int right = -1;
        for (int y = 0; y < icon.height; ++y) {
            for (int x = 0; x < icon.width; ++x) {
                const auto* pixel = reinterpret_cast<const uchar*>(icon.bytes.constData()) +
                                    4 * (y * icon.width + x);
                const QColor seen(pixel[1], pixel[2], pixel[3], pixel[0]);
                if (seen.alpha() == 255 && seen.rgb() == color.rgb()) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        if (right - left + 1 < icon.width / 2) {
            return false;
        }
    }
    return !icons.isEmpty();
}

TEST_F(StatusItemOnTheBus, WithoutAWatcherTheStripShowsTheTitle) {
    makeSwitcher();
    ASSERT_TRUE(waitFor([] { return shownStrip() != nullptr; }));
    IndicatorStrip* strip = shownStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->windowTitle(), "Codex H73%/D12%/W56%");
    EXPECT_EQ(strip->toolTip(), "Tallyfin \u2014 Your Codex usage. At a glance.");
    EXPECT_EQ(strip->accessibleName(), "Tallyfin");
    // Screen readers read the figures as the item's description, not the tooltip.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(strip)->text(QAccessible::Description),
              "Codex H73%/D12%/W56%");
    // A tool window would be transient for the app, which awesome frames as a dialog.
    EXPECT_FALSE(strip->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(strip->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(strip->testAttribute(Qt::WA_AlwaysShowToolTips));
}

TEST_F(StatusItemOnTheBus, WithAWatcherTheItemRegistersAndPublishesTheTitle) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    EXPECT_EQ(shownStrip(), nullptr);

    // Every property of the protocol and of the Ayatana extensions answers, as hosts read them.
    struct Case {
        const char* name;
        QVariant expected;
    };
    const QString text = QStringLiteral("Codex H73%/D12%/W56%");
    const Case cases[] = {
        {"Category", QStringLiteral("ApplicationStatus")},
        {"Id", QStringLiteral("app.tallyfin.Test")},
        {"Title", QStringLiteral("Tallyfin")},
        {"Status", QStringLiteral("Active")},
        {"WindowId", 0},
        {"IconThemePath", QString()},
        {"IconName", QString()},
        {"IconAccessibleDesc", text},
        {"OverlayIconName", QString()},
        {"AttentionIconName", QString()},
        {"AttentionAccessibleDesc", text},
        {"AttentionMovieName", QString()},
        {"ItemIsMenu", false},
        {"XAyatanaLabel", text},
        {"XAyatanaLabelGuide", QStringLiteral("Codex H100%/D100%/W100% \u26A0 stale")},
        {"XAyatanaOrderingIndex", 0u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(property(c.name), c.expected);
    }
    const QDBusMessage all = call(QStringLiteral("/StatusNotifierItem"),
                                  QStringLiteral("org.freedesktop.DBus.Properties"),
                                  QStringLiteral("GetAll"), {itemInterface});
    ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage);
    QStringList names = qdbus_cast<QVariantMap>(all.arguments().constFirst()).keys();
    names.sort();
    EXPECT_EQ(names, (QStringList{"AttentionAccessibleDesc",
                                  "AttentionIconName",
                                  "AttentionIconPixmap",
                                  "AttentionMovieName",
                                  "Category",
                                  "IconAccessibleDesc",
                                  "IconName",
                                  "IconPixmap",
                                  "IconThemePath",
                                  "Id",
                                  "ItemIsMenu",
                                  "Menu",
                                  "OverlayIconName",
                                  "OverlayIconPixmap",
                                  "Status",
                                  "Title",
                                  "ToolTip",
                                  "WindowId",
                                  "XAyatanaLabel",
                                  "XAyatanaLabelGuide",
                                  "XAyatanaOrderingIndex"}));
    // GNOME's extension finds the item's object through introspection; the interface is one
    // whole, the label with the rest.
    const QDBusMessage introspection = call(QStringLiteral("/StatusNotifierItem"),
                                            QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                            QStringLiteral("Introspect"), {});
    ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage);
    const QString xml = introspection.arguments().constFirst().toString();
    EXPECT_EQ(xml.count(QStringLiteral("<interface name=\"org.kde.StatusNotifierItem\">")), 1);
    for (const char* member :
         {"<property name=\"XAyatanaLabel\" type=\"s\" access=\"read\"/>",
          "<property name=\"IconPixmap\" type=\"a(iiay)\" access=\"read\"",
          "<signal name=\"XAyatanaNewLabel\">", "<method name=\"Activate\">"}) {
        EXPECT_TRUE(xml.contains(QString::fromLatin1(member))) << member;
    }
    SniIconPixmapList overlay;
    property("OverlayIconPixmap").value<QDBusArgument>() >> overlay;
    EXPECT_TRUE(overlay.isEmpty());
    EXPECT_EQ(property("Menu").value<QDBusObjectPath>().path(), "/MenuBar");

    // Hosts that draw no label show the figures on hover.
    SniToolTip toolTip;
    property("ToolTip").value<QDBusArgument>() >> toolTip;
    EXPECT_EQ(toolTip.iconName, "");
    EXPECT_TRUE(toolTip.iconPixmaps.isEmpty());
    EXPECT_EQ(toolTip.title, "Codex H73%/D12%/W56%");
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
    EXPECT_TRUE(drawnIn(icons, Qt::green));
}

TEST_F(StatusItemOnTheBus, AnnouncesEachChangeOnce) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    DBusSignalRecorder recorder;
    for (const char* name : {"XAyatanaNewLabel", "NewIcon", "NewAttentionIcon", "NewOverlayIcon",
                             "NewToolTip", "NewTitle", "NewStatus", "NewMenu"}) {
        ASSERT_TRUE(testBus_->connect(itemService(), QStringLiteral("/StatusNotifierItem"),
                                      itemInterface, QString::fromLatin1(name), &recorder,
                                      SLOT(record(QDBusMessage))));
    }

    const QString label = QStringLiteral("Codex H74%/D12%/W56%");
    const QString labelSignal =
        "XAyatanaNewLabel(" + label + ", Codex H100%/D100%/W100% \u26A0 stale)";
    switcher_->setTitle(title(label, Qt::green, "74"));
    // The figure's colour alone changes the icons, not the label.
    switcher_->setTitle(title(label, Qt::red, "74"));
    switcher_->setTitle(title(label, Qt::red, "74", true));
    switcher_->setTitle(title(label, Qt::red, "74", true));
    switcher_->setToolTip(QStringLiteral("Codex usage is temporarily unavailable."));
    switcher_->setToolTip(QStringLiteral("Codex usage is temporarily unavailable."));
    // Signals from one sender arrive in order, so the last one closes the sequence.
    switcher_->setAccessibleLabel(QStringLiteral("Tallyfin usage"));
    const QStringList expected{"NewIcon()",
                               "NewAttentionIcon()",
                               labelSignal,
                               "NewToolTip()",
                               "NewIcon()",
                               "NewAttentionIcon()",
                               "NewStatus(NeedsAttention)",
                               "NewToolTip()",
                               "NewTitle()"};
    ASSERT_TRUE(waitFor([&] { return recorder.received.size() >= expected.size(); }));
    EXPECT_EQ(recorder.received, expected);
}

// Trays show the attention icon while an allowance is nearly spent, and some bring the item out
// of their overflow for it.
TEST_F(StatusItemOnTheBus, NeedsAttentionWithAnIconOfItsOwnWhileAnAllowanceIsNearlySpent) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    // The weekly allowance is nearly spent; the 5-hour figure keeps its colour.
    switcher_->setTitle(title(QStringLiteral("Codex H98%/D12%/W06%"), Qt::green, "98", true));
    EXPECT_EQ(property("Status"), QStringLiteral("NeedsAttention"));
    SniIconPixmapList icons;
    property("IconPixmap").value<QDBusArgument>() >> icons;
    SniIconPixmapList attention;
    property("AttentionIconPixmap").value<QDBusArgument>() >> attention;
    ASSERT_EQ(attention.size(), icons.size());
    for (qsizetype i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(attention[i].width, icons[i].width);
        EXPECT_NE(attention[i].bytes, icons[i].bytes) << "the attention icon is marked";
    }
    EXPECT_TRUE(drawnIn(attention, Qt::green));

    switcher_->setTitle(title(QStringLiteral("Codex H98%/D12%/W56%"), Qt::green, "98"));
    EXPECT_EQ(property("Status"), QStringLiteral("Active"));
}

// Any bus client may call with any values; the panel opens at the pointer when the point cannot
// be where the user clicked.
TEST_F(StatusItemOnTheBus, ActivateReportsWhereTheUserClicked) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    const QPoint pointer = QCursor::pos();
    for (const auto& [method, x, y] :
         {std::tuple{"Activate", 640, 12}, std::tuple{"SecondaryActivate", 100, 790},
          std::tuple{"Activate", 2147483647, -2147483647 - 1}, std::tuple{"Activate", 0, 0}}) {
        now_ += 1s;
        const QDBusMessage reply = callItem(QString::fromLatin1(method), {x, y});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << method;
    }
    EXPECT_EQ(clicks_,
              (std::vector<QRect>{QRect(640, 12, 1, 1), QRect(pointer, QSize(1, 1)),
                                  QRect(pointer, QSize(1, 1)), QRect(pointer, QSize(1, 1))}));
}

// MATE and Cinnamon show the tooltip while the pointer rests on the item, which it does right
// after the click that opened the panel.
TEST_F(StatusItemOnTheBus, TheTooltipIsEmptyWhileThePanelIsOpen) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    const auto heading = [this] {
        return qdbus_cast<SniToolTip>(property("ToolTip").value<QDBusArgument>()).title;
    };
    DBusSignalRecorder recorder;
    ASSERT_TRUE(testBus_->connect(itemService(), QStringLiteral("/StatusNotifierItem"),
                                  itemInterface, QStringLiteral("NewToolTip"), &recorder,
                                  SLOT(record(QDBusMessage))));
    switcher_->setPanelShown(true);
    EXPECT_TRUE(waitFor([&] { return recorder.received.size() == 1; }));
    EXPECT_EQ(heading(), QString());
    switcher_->setPanelShown(false);
    EXPECT_TRUE(waitFor([&] { return recorder.received.size() == 2; }));
    EXPECT_EQ(heading(), QStringLiteral("Codex H73%/D12%/W56%"));
}

// mate-panel draws a label, an empty one too, in place of the icon: the item has none to read,
// neither among its properties nor in a signal.
TEST_F(StatusItemOnTheBus, ForMateTheItemHasTheFigureAndNoLabel) {
    StatusNotifierItem item(*testBus_,
                            StatusItemIdentity{QStringLiteral("app.tallyfin.Test"),
                                               QStringLiteral("Codex H100%/D100%/W100%")});
    ASSERT_TRUE(item.isExported());
    item.setTitle(title(QStringLiteral("Codex H73%/D12%/W56%"), Qt::green));
    const SniIconPixmapList figure = item.iconPixmaps();
    DBusSignalRecorder recorder;
    for (const char* name : {"XAyatanaNewLabel", "NewToolTip"}) {
        ASSERT_TRUE(testBus_->connect(itemService(), QStringLiteral("/StatusNotifierItem"),
                                      itemInterface, QString::fromLatin1(name), &recorder,
                                      SLOT(record(QDBusMessage))));
    }
    item.setIconStyle(TrayIconStyle::figureWithoutLabel);
    item.setTitle(title(QStringLiteral("Codex H74%/D12%/W56%"), Qt::green, "74"));
    // Signals from one sender arrive in order, and the tooltip's comes after the label's.
    ASSERT_TRUE(waitFor([&] { return !recorder.received.isEmpty(); }));
    EXPECT_EQ(recorder.received, QStringList{"NewToolTip()"});
    const QDBusMessage all = call(QStringLiteral("/StatusNotifierItem"),
                                  QStringLiteral("org.freedesktop.DBus.Properties"),
                                  QStringLiteral("GetAll"), {itemInterface});
    ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage);
    const QVariantMap properties = qdbus_cast<QVariantMap>(all.arguments().constFirst());
    EXPECT_FALSE(properties.contains(QStringLiteral("XAyatanaLabel")));
    EXPECT_TRUE(properties.contains(QStringLiteral("IconPixmap")));
    EXPECT_EQ(item.iconPixmaps().size(), figure.size());
    EXPECT_TRUE(drawnIn(item.iconPixmaps(), Qt::green));
    EXPECT_EQ(qdbus_cast<SniToolTip>(property("ToolTip").value<QDBusArgument>()).title,
              QStringLiteral("Codex H74%/D12%/W56%"));
}

// waybar calls Activate twice, at once, for the press that ends a double click: that is one
// click, and the panel opens. Presses of a hand, however quick, each count, and so do calls of
// two callers.
TEST_F(StatusItemOnTheBus, ActivateCallsOfOnePressAreOneClick) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    const QString otherName = QStringLiteral("other-caller");
    const QDBusConnection other = QDBusConnection::connectToBus(address_, otherName);
    ASSERT_TRUE(other.isConnected());
    struct Case {
        std::chrono::milliseconds after;
        bool sameCaller;
        std::size_t clicks;
    };
    for (const Case& each : {Case{0ms, true, 1}, Case{49ms, true, 1}, Case{50ms, true, 2},
                             Case{250ms, true, 2}, Case{0ms, false, 2}}) {
        SCOPED_TRACE(testing::Message() << each.after.count() << " ms, " << each.sameCaller);
        clicks_.clear();
        now_ += 10s;
        ASSERT_EQ(callItem(QStringLiteral("Activate"), {640, 12}).type(),
                  QDBusMessage::ReplyMessage);
        now_ += each.after;
        const std::optional<QDBusConnection> second =
            each.sameCaller ? std::nullopt : std::optional<QDBusConnection>(other);
        ASSERT_EQ(callItem(QStringLiteral("Activate"), {640, 12}, second).type(),
                  QDBusMessage::ReplyMessage);
        EXPECT_EQ(clicks_.size(), each.clicks);
    }
    QDBusConnection::disconnectFromBus(otherName);
}

TEST_F(StatusItemOnTheBus, TheMenuIsExportedBesideTheItem) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    const QDBusMessage reply =
        call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
             QStringLiteral("Event"),
             {1, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitFor([&] { return !commands_.empty(); }));
    EXPECT_EQ(commands_, std::vector<int>{7});
}

// GNOME Shell's extension opens the menu and activates on one click until an activation has
// worked once; the menu is what the user asked for.
TEST_F(StatusItemOnTheBus, AnActivationWhileTheHostShowsTheMenuIsTheMenusClick) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    const auto menuEvent = [this](const char* event) {
        return call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                    QStringLiteral("Event"),
                    {0, QString::fromLatin1(event), QVariant::fromValue(QDBusVariant(0)), 0u});
    };
    ASSERT_EQ(menuEvent("opened").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(callItem(QStringLiteral("Activate"), {640, 12}).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(clicks_.empty());
    ASSERT_EQ(menuEvent("closed").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(callItem(QStringLiteral("Activate"), {640, 12}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(clicks_, std::vector<QRect>{QRect(640, 12, 1, 1)});
}

// The item keeps its bus name throughout, so that no host sees it vanish and come back under the
// same name; it registers once with each new watcher.
TEST_F(StatusItemOnTheBus, FollowsTheWatcherAsItComesGoesAndChangesHands) {
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return shownStrip() != nullptr; }));
    EXPECT_TRUE(itemOnBus());
    DBusSignalRecorder ownerChanges;
    ASSERT_TRUE(testBus_->connect(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"),
        QStringList{itemService()}, QString(), &ownerChanges, SLOT(record(QDBusMessage))));

    Watcher& first = addWatcher();
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(waitFor([&] { return first.registered.contains(itemEntry()); }));
    ASSERT_TRUE(waitFor([&] { return shownStrip() == nullptr; }));
    EXPECT_EQ(property("XAyatanaLabel"), QStringLiteral("Codex H73%/D12%/W56%"));

    // A new host that takes the name straight from the old one has to hear of the item.
    Watcher& second = addWatcher();
    ASSERT_TRUE(second.start(true));
    ASSERT_TRUE(waitFor([&] { return second.registered.contains(itemEntry()); }));
    EXPECT_EQ(shownStrip(), nullptr);

    second.stop();
    ASSERT_TRUE(waitFor([&] { return shownStrip() != nullptr; }));
    EXPECT_EQ(shownStrip()->windowTitle(), "Codex H73%/D12%/W56%");

    switcher_->setTitle(title(QStringLiteral("Codex H70%/D12%/W56%"), Qt::green, "70"));
    first.registered.clear();
    first.stop();
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(waitFor([&] { return first.registered.contains(itemEntry()); }));
    ASSERT_TRUE(waitFor([&] { return shownStrip() == nullptr; }));
    EXPECT_EQ(property("XAyatanaLabel"), QStringLiteral("Codex H70%/D12%/W56%"));
    EXPECT_EQ(first.registered, QStringList{itemEntry()});
    EXPECT_TRUE(ownerChanges.received.isEmpty()) << ownerChanges.received.join("; ").toStdString();
}

// At login the watcher may come before the tray that draws its items: until a host registers,
// nothing would show the item, so the strip stands in.
TEST_F(StatusItemOnTheBus, WaitsForAHostBeforeLeavingTheStrip) {
    Watcher& watcher = addWatcher();
    watcher.stub->setHostRegistered(false);
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return shownStrip() != nullptr; }));
    EXPECT_TRUE(watcher.registered.isEmpty());

    watcher.stub->setHostRegistered(true);
    ASSERT_TRUE(waitFor([&] { return shownStrip() == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));

    // The host goes and comes back: the strip stands in meanwhile, and the watcher, which still
    // knows the item, is not asked again.
    watcher.stub->setHostRegistered(false);
    ASSERT_TRUE(waitFor([&] { return shownStrip() != nullptr; }));
    watcher.stub->setHostRegistered(true);
    ASSERT_TRUE(waitFor([&] { return shownStrip() == nullptr; }));
    EXPECT_EQ(watcher.registered, QStringList{itemEntry()});
}

// GNOME's extension drops an item it failed to set up, which on a busy login happens; the item
// registers again.
TEST_F(StatusItemOnTheBus, RegistersAgainWhenTheWatcherDropsIt) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    watcher.registered.clear();
    watcher.stub->dropItem(QStringLiteral(":1.999/StatusNotifierItem"));
    watcher.stub->dropItem(itemEntry());
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));
    EXPECT_EQ(watcher.registered, QStringList{itemEntry()});
    EXPECT_EQ(shownStrip(), nullptr);
}

TEST_F(StatusItemOnTheBus, AWatcherOfAnotherProtocolVersionGetsNoItem) {
    Watcher& watcher = addWatcher();
    watcher.stub->setProtocolVersion(1);
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return shownStrip() != nullptr; }));
    // A host signal makes the switcher ask again, and it still answers no.
    watcher.stub->setHostRegistered(true);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_NE(shownStrip(), nullptr);
    EXPECT_TRUE(watcher.registered.isEmpty());
}

// Without its bus the app would have no face at all: the strip takes over, and the item comes
// back with a bus at the same address.
TEST_F(StatusItemOnTheBus, SurvivesTheLossOfItsBus) {
    Watcher& watcher = addWatcher();
    ASSERT_TRUE(watcher.start());
    makeSwitcher();
    ASSERT_TRUE(waitFor([&] { return watcher.registered.contains(itemEntry()); }));

    watchers_.clear();
    testBus_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("test"));
    stopDaemon();
    ASSERT_TRUE(waitFor([&] { return shownStrip() != nullptr; }));
    EXPECT_EQ(shownStrip()->windowTitle(), "Codex H73%/D12%/W56%");
    EXPECT_FALSE(link_->connection().has_value());

    startDaemon();
    ASSERT_TRUE(waitFor([&] { return link_->connection().has_value(); }));
    Watcher& next = addWatcher();
    ASSERT_TRUE(next.start());
    ASSERT_TRUE(waitFor([&] { return next.registered.contains(itemEntry()); }));
    EXPECT_EQ(shownStrip(), nullptr);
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
