/*
 * Carries out each bus call of the menu interface through DBusMenuExporter. Answers come back as a
 * variant of a result or a DBusMenuError, or as an optional error. An error becomes an InvalidArgs
 * error reply carrying the error's message, and the empty or zero value the method returns
 * alongside it is not what the caller receives. The properties report interface version 3,
 * left-to-right text, status "normal" and no icon theme path.
 */
#include "platform/statusitem/dbus_menu_adaptor.h"

#include <variant>

#include "platform/statusitem/dbus_menu_error.h"
#include "platform/statusitem/dbus_menu_exporter.h"

namespace tallyfin {
namespace {

// The version of the interface whose layout and group calls the adaptor implements.
constexpr uint interfaceVersion = 3;

}  // namespace

DBusMenuAdaptor::DBusMenuAdaptor(DBusMenuExporter& exporter) : exporter_(exporter) {}

uint DBusMenuAdaptor::version() const {
    return interfaceVersion;
}

QString DBusMenuAdaptor::textDirection() const {
    return QStringLiteral("ltr");
}

QString DBusMenuAdaptor::status() const {
    return QStringLiteral("normal");
}

QStringList DBusMenuAdaptor::iconThemePath() const {
    return {};
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayoutItem& layout) {
    // On success the exporter's revision is returned with the layout, so the host can tell which
    // state of the menu the layout belongs to.
    auto answer = exporter_.layout(parentId, recursionDepth, propertyNames);
    if (const auto* error = std::get_if<DBusMenuError>(&answer)) {
        sendError(*error);
        return 0;
    }
    layout = std::get<DBusMenuLayoutItem>(std::move(answer));
    return exporter_.revision();
}

DBusMenuItemPropertiesList DBusMenuAdaptor::GetGroupProperties(const QList<int>& ids,
                                                               const QStringList& propertyNames) {
    return exporter_.groupProperties(ids, propertyNames);
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString& name) {
    auto answer = exporter_.property(id, name);
    if (const auto* error = std::get_if<DBusMenuError>(&answer)) {
        sendError(*error);
        return {};
    }
    return QDBusVariant(std::get<QVariant>(std::move(answer)));
}

void DBusMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant& /*data*/,
                            uint /*timestamp*/) {
    // The event's data and timestamp play no part; only the item id and the event name reach the
    // exporter.
    if (const auto error = exporter_.handleEvent(id, eventId)) {
        sendError(*error);
    }
}

QList<int> DBusMenuAdaptor::EventGroup(const DBusMenuEventList& events) {
    auto answer = exporter_.handleEventGroup(events);
    if (const auto* error = std::get_if<DBusMenuError>(&answer)) {
        sendError(*error);
        return {};
    }
    return std::get<QList<int>>(std::move(answer));
}

// The menu is always up to date when a host opens it.
bool DBusMenuAdaptor::AboutToShow(int id) {
    // Returning false tells the host that no update is needed. An unknown id also gets an error
    // reply.
    if (!exporter_.hasItem(id)) {
        sendError(DBusMenuError::unknownItem);
    }
    return false;
}

QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    // The ids the exporter reports as missing go into idErrors. The list of items needing an
    // update is always empty.
    auto answer = exporter_.missingItems(ids);
    if (const auto* error = std::get_if<DBusMenuError>(&answer)) {
        sendError(*error);
        return {};
    }
    idErrors = std::get<QList<int>>(std::move(answer));
    return {};
}

void DBusMenuAdaptor::sendError(DBusMenuError error) const {
    // Qualified so that the free function tallyfin::message is called rather than any member with
    // that name.
    const std::string_view text = tallyfin::message(error);
    // The explicit size keeps fromUtf8 from relying on a terminating null, which a string_view
    // need not have.
    sendErrorReply(QDBusError::InvalidArgs,
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace tallyfin
