#pragma once

#include <QDBusConnection>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <variant>

#include "platform/statusitem/dbus_menu_error.h"
#include "platform/statusitem/dbus_menu_types.h"
#include "platform/statusitem/status_menu.h"

namespace tallyfin {

class DBusMenuAdaptor;

// The status menu exported on the bus as a com.canonical.dbusmenu menu, for the host of a status
// notifier item to show. Lives on the main thread.
class DBusMenuExporter final {
public:
    static constexpr auto defaultObjectPath = "/MenuBar";

    // Exports an empty menu at `objectPath` on `bus`; `isExported` tells whether that worked.
    explicit DBusMenuExporter(QDBusConnection bus,
                              QString objectPath = QString::fromLatin1(defaultObjectPath));
    ~DBusMenuExporter();

    DBusMenuExporter(const DBusMenuExporter&) = delete;
    DBusMenuExporter& operator=(const DBusMenuExporter&) = delete;

    // Shows `menu` from now on and tells the hosts: a new layout when the entries' number or
    // kinds change, the changed properties of the entries otherwise.
    void setMenu(const StatusMenu& menu);
    // Receives the command of each entry a host reports clicked.
    void setHandler(StatusMenuHandler handler);

    [[nodiscard]] const QString& objectPath() const { return objectPath_; }
    [[nodiscard]] bool isExported() const { return exported_; }
    // Whether a host shows the menu now, as its "opened" and "closed" events on the root say.
    [[nodiscard]] bool isOpenAtHost() const { return openAtHost_; }

    // What the adaptor answers.
    [[nodiscard]] uint revision() const { return revision_; }
    [[nodiscard]] bool hasItem(int id) const;
    [[nodiscard]] std::variant<DBusMenuLayoutItem, DBusMenuError> layout(
        int parentId, int depth, const QStringList& propertyNames) const;
    [[nodiscard]] DBusMenuItemPropertiesList groupProperties(
        const QList<int>& ids, const QStringList& propertyNames) const;
    [[nodiscard]] std::variant<QVariant, DBusMenuError> property(int id, const QString& name) const;
    // The ids among `ids` that name no item; an error when none of them names one.
    [[nodiscard]] std::variant<QList<int>, DBusMenuError> missingItems(const QList<int>& ids) const;
    // A "clicked" on an enabled entry hands its command to the handler, and "opened" and "closed"
    // on the root say whether a host shows the menu; other events and
    // entries do nothing.
    std::optional<DBusMenuError> handleEvent(int id, const QString& eventId);
    // Handles each event whose item exists and answers the ids of the others, as `missingItems`.
    std::variant<QList<int>, DBusMenuError> handleEventGroup(const DBusMenuEventList& events);

private:
    QDBusConnection bus_;
    QString objectPath_;
    std::unique_ptr<DBusMenuAdaptor> adaptor_;
    bool exported_ = false;
    StatusMenu menu_;
    uint revision_ = 1;
    bool openAtHost_ = false;
    StatusMenuHandler handler_;
};

}  // namespace tallyfin
