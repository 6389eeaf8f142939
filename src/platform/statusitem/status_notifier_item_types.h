#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

namespace tallyfin {

// One icon of a status notifier item: ARGB32 pixels in network byte order (D-Bus "(iiay)").
struct SniIconPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;

    static SniIconPixmap fromImage(const QImage& image);
};

using SniIconPixmapList = QList<SniIconPixmap>;

// A status notifier item's tooltip (D-Bus "(sa(iiay)ss)").
struct SniToolTip {
    QString iconName;
    SniIconPixmapList iconPixmaps;
    QString title;
    QString text;
};

QDBusArgument& operator<<(QDBusArgument& argument, const SniIconPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniIconPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& toolTip);

// Makes the types above known to QtDBus; safe to call more than once.
void registerStatusNotifierItemTypes();

}  // namespace tallyfin

Q_DECLARE_METATYPE(tallyfin::SniIconPixmap)
Q_DECLARE_METATYPE(tallyfin::SniToolTip)
