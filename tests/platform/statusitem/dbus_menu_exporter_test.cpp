// The status menu as a com.canonical.dbusmenu menu, exported on a real, private session bus
// (dbus-daemon started by the test) and read by a host on a second connection and by
// libdbusmenu's own client. Bus messages take real time to arrive, so the test waits for them
// with a deadline; no timing is asserted.
#include "platform/statusitem/dbus_menu_exporter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "dbus_message_recorder.h"
#include "platform/statusitem/dbus_menu_types.h"
#include "private_session_bus.h"

namespace tallyfin {
namespace {

using Kind = StatusMenuEntry::Kind;

const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString menuPath = QStringLiteral("/MenuBar");

enum Command { showUsage = 1, refreshNow, launchAtLogin, aboutTallyfin, quit };

// The app's menu: item ids 1 to 7 in this order.
StatusMenu appMenu() {
    return {{
        {Kind::action, QStringLiteral("Codex H73%/D12%/W56%"), false, false, 0},
        {Kind::action, QStringLiteral("Show Usage"), true, false, showUsage},
        {Kind::separator, {}, true, false, 0},
        {Kind::action, QStringLiteral("Refresh Now"), true, false, refreshNow},
        {Kind::check, QStringLiteral("Launch at Login"), true, true, launchAtLogin},
        {Kind::action, QStringLiteral("About Tallyfin"), true, false, aboutTallyfin},
        {Kind::action, QStringLiteral("Quit"), true, false, quit},
    }};
}

QVariantMap actionProperties(const QString& label, bool enabled = true) {
    return {{"label", label}, {"enabled", enabled}, {"visible", true}};
}

QVariantMap checkProperties(const QString& label, int state) {
    QVariantMap properties = actionProperties(label);
    properties.insert("toggle-type", "checkmark");
    properties.insert("toggle-state", state);
    return properties;
}

const QVariantMap separatorProperties{{"type", "separator"}, {"visible", true}};

template <typename T>
T demarshalled(const QVariant& value) {
    T result{};
    value.value<QDBusArgument>() >> result;
    return result;
}

class DBusMenuOnTheBus : public testing::Test {
protected:
    void SetUp() override {
        if (!PrivateSessionBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(daemon_.start());
        address_ = daemon_.address();
        appBus_.emplace(QDBusConnection::connectToBus(address_, QStringLiteral("menu-app")));
        hostBus_.emplace(QDBusConnection::connectToBus(address_, QStringLiteral("menu-host")));
        ASSERT_TRUE(appBus_->isConnected());
        ASSERT_TRUE(hostBus_->isConnected());
        registerDBusMenuTypes();
        exporter_ = std::make_unique<DBusMenuExporter>(*appBus_);
        ASSERT_TRUE(exporter_->isExported());
        exporter_->setHandler([this](int command) { commands_.push_back(command); });
        exporter_->setMenu(appMenu());
    }

    void TearDown() override {
        exporter_.reset();
        appBus_.reset();
        hostBus_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("menu-app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("menu-host"));
        daemon_.stop();
    }

    [[nodiscard]] QDBusPendingCall callAsync(const QString& method, const QVariantList& arguments,
                                             const QString& interface = menuInterface) const {
        QDBusMessage message =
            QDBusMessage::createMethodCall(appBus_->baseService(), menuPath, interface, method);
        message.setArguments(arguments);
        return hostBus_->asyncCall(message);
    }

    // The menu lives in this process, so every call waits for its reply while the event loop
    // keeps running.
    [[nodiscard]] QDBusMessage call(const QString& method, const QVariantList& arguments,
                                    const QString& interface = menuInterface) const {
        QDBusPendingCall pending = callAsync(method, arguments, interface);
        waitFor([&] { return pending.isFinished(); });
        return pending.reply();
    }

    [[nodiscard]] std::pair<uint, DBusMenuLayoutItem> layout(int parentId, int depth,
                                                             const QStringList& names = {}) const {
        const QDBusMessage reply = call("GetLayout", {parentId, depth, names});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
            ADD_FAILURE() << "GetLayout failed: " << reply.errorMessage().toStdString();
            return {};
        }
        return {reply.arguments()[0].toUInt(),
                demarshalled<DBusMenuLayoutItem>(reply.arguments()[1])};
    }

    // A click that every other call and command is ordered before.
    void clickQuitAndWait() {
        ASSERT_EQ(call("Event", {7, "clicked", QVariant::fromValue(QDBusVariant(0)), 0u}).type(),
                  QDBusMessage::ReplyMessage);
        ASSERT_TRUE(waitFor([&] { return !commands_.empty() && commands_.back() == quit; }));
    }

    void recordSignals(DBusMessageRecorder& recorder) {
        for (const char* name : {"LayoutUpdated", "ItemsPropertiesUpdated"}) {
            ASSERT_TRUE(hostBus_->connect(appBus_->baseService(), menuPath, menuInterface,
                                          QString::fromLatin1(name), &recorder,
                                          SLOT(record(QDBusMessage))));
        }
    }

    PrivateSessionBus daemon_;
    QString address_;
    std::optional<QDBusConnection> appBus_;
    std::optional<QDBusConnection> hostBus_;
    std::unique_ptr<DBusMenuExporter> exporter_;
    std::vector<int> commands_;
};

void expectError(const QDBusMessage& reply, const char* message) {
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(reply.errorMessage(), message);
}

TEST_F(DBusMenuOnTheBus, PublishesTheAppMenuAsItsLayout) {
    const QDBusMessage properties =
        call("GetAll", {menuInterface}, QStringLiteral("org.freedesktop.DBus.Properties"));
    ASSERT_EQ(properties.type(), QDBusMessage::ReplyMessage);
    const auto interface = demarshalled<QVariantMap>(properties.arguments().value(0));
    EXPECT_EQ(interface.value("Version"), 3u);
    EXPECT_EQ(interface.value("Status"), "normal");
    EXPECT_EQ(interface.value("TextDirection"), "ltr");
    EXPECT_EQ(interface.value("IconThemePath"), QStringList());

    const auto [revision, root] = layout(0, -1);
    EXPECT_GT(revision, 0u);
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.properties, (QVariantMap{{"children-display", "submenu"}}));
    const QVariantMap expected[] = {
        actionProperties("Codex H73%/D12%/W56%", false),
        actionProperties("Show Usage"),
        separatorProperties,
        actionProperties("Refresh Now"),
        checkProperties("Launch at Login", 1),
        actionProperties("About Tallyfin"),
        actionProperties("Quit"),
    };
    ASSERT_EQ(root.children.size(), std::size(expected));
    for (int index = 0; index < root.children.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(root.children[index].id, index + 1);
        EXPECT_EQ(root.children[index].properties, expected[index]);
        EXPECT_TRUE(root.children[index].children.isEmpty());
    }
}

TEST_F(DBusMenuOnTheBus, LayoutGoesAsDeepAsAsked) {
    struct Case {
        int parentId;
        int depth;
        QStringList names;
        int id;
        QVariantMap properties;
        qsizetype children;
    };
    const Case cases[] = {
        {0, 0, {}, 0, {{"children-display", "submenu"}}, 0},
        {0, 1, {}, 0, {{"children-display", "submenu"}}, 7},
        {0, -5, {}, 0, {{"children-display", "submenu"}}, 7},
        {0, -1, {"label"}, 0, {}, 7},
        {5, -1, {"toggle-state", "enabled"}, 5, {{"toggle-state", 1}, {"enabled", true}}, 0},
        {3, 1, {}, 3, separatorProperties, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parentId << " " << c.depth);
        const auto [revision, item] = layout(c.parentId, c.depth, c.names);
        EXPECT_EQ(item.id, c.id);
        EXPECT_EQ(item.properties, c.properties);
        EXPECT_EQ(item.children.size(), c.children);
    }
    EXPECT_EQ(layout(0, -1, {"label"}).second.children[1].properties,
              (QVariantMap{{"label", "Show Usage"}}));

    for (const int parentId : {8, -1, 1'000'000}) {
        expectError(call("GetLayout", {parentId, -1, QStringList()}),
                    "The menu has no item with this id.");
    }
}

TEST_F(DBusMenuOnTheBus, GroupPropertiesAnswerEachKnownItemOnceWithTheNamedProperties) {
    const QDBusMessage named =
        call("GetGroupProperties", {QVariant::fromValue(QList<int>{5, 1, 99, 5, -3, 3}),
                                    QStringList{"label", "toggle-state"}});
    ASSERT_EQ(named.type(), QDBusMessage::ReplyMessage);
    const auto items = demarshalled<DBusMenuItemPropertiesList>(named.arguments().value(0));
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].id, 5);
    EXPECT_EQ(items[0].properties,
              (QVariantMap{{"label", "Launch at Login"}, {"toggle-state", 1}}));
    EXPECT_EQ(items[1].id, 1);
    EXPECT_EQ(items[1].properties, (QVariantMap{{"label", "Codex H73%/D12%/W56%"}}));
    EXPECT_EQ(items[2].id, 3);
    EXPECT_EQ(items[2].properties, QVariantMap());

    // An empty list of names asks for every property; a flood of ids is answered once.
    const QDBusMessage all =
        call("GetGroupProperties", {QVariant::fromValue(QList<int>(50'000, 2)), QStringList()});
    ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage);
    const auto flood = demarshalled<DBusMenuItemPropertiesList>(all.arguments().value(0));
    ASSERT_EQ(flood.size(), 1);
    EXPECT_EQ(flood[0].id, 2);
    EXPECT_EQ(flood[0].properties, actionProperties("Show Usage"));
}

TEST_F(DBusMenuOnTheBus, GetPropertyAnswersOnePropertyOrAFixedError) {
    struct Case {
        int id;
        const char* name;
        QVariant value;
    };
    const Case found[] = {
        {5, "toggle-state", 1}, {5, "toggle-type", "checkmark"}, {1, "enabled", false},
        {7, "label", "Quit"},   {3, "type", "separator"},        {0, "children-display", "submenu"},
    };
    for (const auto& c : found) {
        SCOPED_TRACE(c.name);
        const QDBusMessage reply = call("GetProperty", {c.id, QString::fromLatin1(c.name)});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
        EXPECT_EQ(reply.arguments().value(0).value<QDBusVariant>().variant(), c.value);
    }
    expectError(call("GetProperty", {4, "toggle-state"}), "The menu item has no such property.");
    expectError(call("GetProperty", {42, "label"}), "The menu has no item with this id.");
}

TEST_F(DBusMenuOnTheBus, UnderscoresInLabelsAreNotMnemonics) {
    exporter_->setMenu({{{Kind::action, QStringLiteral("Open auth_token.json"), true, false, 1}}});
    EXPECT_EQ(
        call("GetProperty", {1, "label"}).arguments().value(0).value<QDBusVariant>().variant(),
        "Open auth__token.json");
}

TEST_F(DBusMenuOnTheBus, ClicksOnEnabledEntriesReachTheHandler) {
    struct Case {
        int id;
        const char* eventId;
    };
    const Case events[] = {
        {2, "clicked"}, {1, "clicked"}, {3, "clicked"}, {0, "clicked"}, {4, "hovered"},
        {4, "opened"},  {4, "closed"},  {5, "clicked"}, {0, "opened"},
    };
    for (const auto& c : events) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.eventId);
        const QDBusMessage reply = call("Event", {c.id, QString::fromLatin1(c.eventId),
                                                  QVariant::fromValue(QDBusVariant(0)), 12345u});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    }
    expectError(call("Event", {8, "clicked", QVariant::fromValue(QDBusVariant(0)), 0u}),
                "The menu has no item with this id.");
    clickQuitAndWait();
    EXPECT_EQ(commands_, (std::vector<int>{showUsage, launchAtLogin, quit}));
}

TEST_F(DBusMenuOnTheBus, EventGroupHandlesKnownItemsAndReportsTheOthers) {
    const auto clicked = [](int id) {
        return DBusMenuEvent{id, QStringLiteral("clicked"), QDBusVariant(0), 0};
    };
    const QDBusMessage mixed = call(
        "EventGroup",
        {QVariant::fromValue(DBusMenuEventList{clicked(4), clicked(99), clicked(1), clicked(-2)})});
    ASSERT_EQ(mixed.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(demarshalled<QList<int>>(mixed.arguments().value(0)), (QList<int>{99, -2}));

    expectError(call("EventGroup", {QVariant::fromValue(DBusMenuEventList{clicked(99)})}),
                "The menu has none of these items.");
    clickQuitAndWait();
    EXPECT_EQ(commands_, (std::vector<int>{refreshNow, quit}));
}

TEST_F(DBusMenuOnTheBus, AboutToShowNeverAsksForAnUpdate) {
    const QDBusMessage one = call("AboutToShow", {0});
    ASSERT_EQ(one.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(one.arguments().value(0), false);
    expectError(call("AboutToShow", {8}), "The menu has no item with this id.");

    const QDBusMessage group =
        call("AboutToShowGroup", {QVariant::fromValue(QList<int>{0, 5, 77})});
    ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(demarshalled<QList<int>>(group.arguments().value(0)), QList<int>());
    EXPECT_EQ(demarshalled<QList<int>>(group.arguments().value(1)), QList<int>{77});
    expectError(call("AboutToShowGroup", {QVariant::fromValue(QList<int>{-1, 77})}),
                "The menu has none of these items.");
}

TEST_F(DBusMenuOnTheBus, CallsWithWrongArgumentsGetAnErrorReply) {
    const QDBusMessage reply = call("GetLayout", {"zero", -1, QStringList()});
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(call("GetProperty", {5, "label"}).type(), QDBusMessage::ReplyMessage);
}

TEST_F(DBusMenuOnTheBus, TheHostHasItsReplyBeforeTheCommandRuns) {
    QDBusPendingCall pending =
        callAsync("Event", {2, "clicked", QVariant::fromValue(QDBusVariant(0)), 0u});
    std::optional<bool> repliedFirst;
    // Like a dialog the command opens, the handler keeps the event loop running until the
    // host's call has been answered.
    exporter_->setHandler(
        [&](int) { repliedFirst = waitFor([&] { return pending.isFinished(); }); });
    ASSERT_TRUE(waitFor([&] { return repliedFirst.has_value(); }));
    EXPECT_TRUE(*repliedFirst);
    EXPECT_EQ(pending.reply().type(), QDBusMessage::ReplyMessage);
}

TEST_F(DBusMenuOnTheBus, QuitMayDeleteTheExporter) {
    bool quitted = false;
    exporter_->setHandler([&](int) {
        exporter_.reset();
        quitted = true;
    });
    EXPECT_EQ(call("Event", {7, "clicked", QVariant::fromValue(QDBusVariant(0)), 0u}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitFor([&] { return quitted; }));
    EXPECT_EQ(call("GetLayout", {0, -1, QStringList()}).type(), QDBusMessage::ErrorMessage);
}

TEST_F(DBusMenuOnTheBus, AnnouncesANewLayoutOnlyWhenTheStructureChanges) {
    // The reply to a call also tells that the signal of the menu set up before has gone by.
    const uint before = layout(0, -1).first;
    DBusMessageRecorder recorder;
    recordSignals(recorder);

    StatusMenu withoutRefresh = appMenu();
    withoutRefresh.entries.erase(withoutRefresh.entries.begin() + 3);
    exporter_->setMenu(withoutRefresh);
    exporter_->setMenu(withoutRefresh);
    StatusMenu refreshAsCheck = appMenu();
    refreshAsCheck.entries[3].kind = Kind::check;
    exporter_->setMenu(refreshAsCheck);
    ASSERT_TRUE(waitFor([&] { return recorder.received.size() >= 2; }));
    // A last, different change closes the sequence: signals from one sender arrive in order.
    exporter_->setMenu(appMenu());
    ASSERT_TRUE(waitFor([&] { return recorder.received.size() >= 3; }));

    QList<std::pair<uint, int>> updates;
    for (const QDBusMessage& message : recorder.received) {
        ASSERT_EQ(message.member(), "LayoutUpdated");
        updates.append({message.arguments()[0].toUInt(), message.arguments()[1].toInt()});
    }
    EXPECT_EQ(updates,
              (QList<std::pair<uint, int>>{{before + 1, 0}, {before + 2, 0}, {before + 3, 0}}));
    const auto [revision, root] = layout(0, -1);
    EXPECT_EQ(revision, before + 3);
    EXPECT_EQ(root.children.size(), 7);
}

TEST_F(DBusMenuOnTheBus, AnnouncesChangedPropertiesInPlace) {
    // The reply to a call also tells that the signal of the menu set up before has gone by.
    const uint before = layout(0, -1).first;
    DBusMessageRecorder recorder;
    recordSignals(recorder);

    StatusMenu menu = appMenu();
    menu.entries[4].checked = false;
    exporter_->setMenu(menu);
    exporter_->setMenu(menu);
    menu.entries[0].label = QStringLiteral("Codex H74%/D12%/W56%");
    menu.entries[1].enabled = false;
    menu.entries[6].command = 99;
    exporter_->setMenu(menu);
    ASSERT_TRUE(waitFor([&] { return recorder.received.size() >= 2; }));
    // Only a change the host can see is announced, so a last visible one closes the sequence.
    menu.entries[6].label = QStringLiteral("Quit Tallyfin");
    exporter_->setMenu(menu);
    ASSERT_TRUE(waitFor([&] { return recorder.received.size() >= 3; }));

    QList<QList<std::pair<int, QVariantMap>>> announced;
    for (const QDBusMessage& message : recorder.received) {
        ASSERT_EQ(message.member(), "ItemsPropertiesUpdated");
        auto& items = announced.emplace_back();
        for (const auto& item :
             demarshalled<DBusMenuItemPropertiesList>(message.arguments().value(0))) {
            items.append({item.id, item.properties});
        }
        EXPECT_TRUE(
            demarshalled<DBusMenuItemPropertyNamesList>(message.arguments().value(1)).isEmpty());
    }
    using Items = QList<std::pair<int, QVariantMap>>;
    EXPECT_EQ(announced,
              (QList<Items>{
                  Items{{5, {{"toggle-state", 0}}}},
                  Items{{1, {{"label", "Codex H74%/D12%/W56%"}}}, {2, {{"enabled", false}}}},
                  Items{{7, {{"label", "Quit Tallyfin"}}}},
              }));
    EXPECT_EQ(layout(0, -1).first, before);

    // The new command holds although no host was told.
    ASSERT_EQ(call("Event", {7, "clicked", QVariant::fromValue(QDBusVariant(0)), 0u}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitFor([&] { return !commands_.empty(); }));
    EXPECT_EQ(commands_, std::vector<int>{99});
}

// libdbusmenu's client is the one Xfce's panel and the Ayatana hosts read menus with. Its dumper
// prints the menu as JSON with single-quoted strings and leaves out properties at their defaults.
TEST_F(DBusMenuOnTheBus, LibdbusmenuReadsTheMenu) {
    const QString dumper = QStringLiteral(TALLYFIN_DBUSMENU_DUMPER);
    if (dumper.isEmpty()) {
        GTEST_SKIP() << "dbusmenu-dumper (libdbusmenu-tools) is not installed";
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    process.setProcessEnvironment(environment);
    process.start(dumper, {QStringLiteral("--dbus-name=") + appBus_->baseService(),
                           QStringLiteral("--dbus-object=") + menuPath});
    ASSERT_TRUE(waitFor([&] { return process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const QByteArray printed = process.readAllStandardOutput();
    QJsonParseError error{};
    const QJsonDocument dump =
        QJsonDocument::fromJson(QByteArray(printed).replace('\'', '"'), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << printed.toStdString();
    const auto item = [](int id, const char* label, QJsonObject more = {}) {
        more.insert("id", id);
        more.insert("label", label);
        return more;
    };
    const QJsonObject expected{
        {"id", 0},
        {"children-display", "submenu"},
        {"submenu",
         QJsonArray{
             item(1, "Codex H73%/D12%/W56%", {{"enabled", false}}),
             item(2, "Show Usage"),
             QJsonObject{{"id", 3}, {"type", "separator"}},
             item(4, "Refresh Now"),
             item(5, "Launch at Login", {{"toggle-type", "checkmark"}, {"toggle-state", 1}}),
             item(6, "About Tallyfin"),
             item(7, "Quit"),
         }},
    };
    EXPECT_EQ(dump.object(), expected) << printed.toStdString();
}

TEST_F(DBusMenuOnTheBus, ASecondMenuAtTheSamePathIsNotExported) {
    const DBusMenuExporter second(*appBus_);
    EXPECT_FALSE(second.isExported());
    EXPECT_EQ(second.objectPath(), menuPath);
    EXPECT_EQ(layout(0, -1).second.children.size(), 7);
}

}  // namespace
}  // namespace tallyfin
