/*
 * Converts images into the pixel layout used by the status notifier item's icon properties, and
 * writes icons and tooltips to and reads them from D-Bus structures. The operators put the fields
 * in the order of the D-Bus signatures. registerStatusNotifierItemTypes must run before QtDBus can
 * carry these types in a property or signal.
 */
#include "platform/statusitem/status_notifier_item_types.h"

#include <QDBusMetaType>
#include <QtEndian>

namespace tallyfin {

SniIconPixmap SniIconPixmap::fromImage(const QImage& image) {
    // Converting first gives every pixel as one 32-bit 0xAARRGGBB value, whatever the source
    // format. A null image yields width 0, height 0 and no bytes.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    SniIconPixmap pixmap{argb.width(), argb.height(), {}};
    pixmap.bytes.reserve(argb.width() * argb.height() * 4);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Storing big endian puts alpha first on any host: opaque red, 0xFFFF0000, becomes the
            // bytes FF FF 00 00.
            const quint32 big = qToBigEndian(static_cast<quint32>(line[x]));
            pixmap.bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
        }
    }
    return pixmap;
}

QDBusArgument& operator<<(QDBusArgument& argument, const SniIconPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniIconPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& toolTip) {
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.iconPixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.iconPixmaps >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

void registerStatusNotifierItemTypes() {
    qDBusRegisterMetaType<SniIconPixmap>();
    qDBusRegisterMetaType<SniIconPixmapList>();
    qDBusRegisterMetaType<SniToolTip>();
}

}  // namespace tallyfin
