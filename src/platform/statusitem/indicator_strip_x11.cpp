#include "platform/statusitem/indicator_strip_x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/desktop/xcb_access.h"

namespace tallyfin {
namespace {

template <typename Reply>
XcbReply<Reply> owned(Reply* reply) {
    return XcbReply<Reply>(reply);
}

// All in one round trip.
template <std::size_t count>
std::array<xcb_atom_t, count> internAtoms(xcb_connection_t* connection,
                                          const std::array<const char*, count>& names) {
    std::array<xcb_intern_atom_cookie_t, count> cookies{};
    for (std::size_t index = 0; index < count; ++index) {
        cookies[index] = xcb_intern_atom(
            connection, 0, static_cast<uint16_t>(qstrlen(names[index])), names[index]);
    }
    std::array<xcb_atom_t, count> atoms{};
    for (std::size_t index = 0; index < count; ++index) {
        const auto reply = owned(xcb_intern_atom_reply(connection, cookies[index], nullptr));
        atoms[index] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

template <std::size_t count>
void setProperty(xcb_connection_t* connection, xcb_window_t window, uint8_t mode, const char* name,
                 xcb_atom_t type, const std::array<uint32_t, count>& values) {
    const xcb_atom_t property = internAtom(connection, name);
    if (property == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(connection, mode, window, property, type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
}

// _NET_WM_STRUT_PARTIAL counts in the X screen's own pixels.
uint32_t devicePixels(int value, qreal ratio) {
    return static_cast<uint32_t>(std::max(0L, std::lround(value * ratio)));
}

// The bands a window keeps along the edges of the X screen and the span of each edge they run
// along, in _NET_WM_STRUT_PARTIAL's order: left, right, top, bottom, then from and to along the
// left, right, top and bottom edges.
using Strut = std::array<uint32_t, 12>;

// A window's _NET_WM_STRUT_PARTIAL, or else its older _NET_WM_STRUT, whose bands run along whole
// edges.
std::optional<Strut> strutOf(const xcb_get_property_reply_t* partial,
                             const xcb_get_property_reply_t* plain, QSize root) {
    const auto values = [](const xcb_get_property_reply_t* reply, int count) -> const uint32_t* {
        if (reply == nullptr || reply->format != 32 ||
            xcb_get_property_value_length(reply) < count * 4) {
            return nullptr;
        }
        return static_cast<const uint32_t*>(xcb_get_property_value(reply));
    };
    Strut strut{};
    if (const uint32_t* read = values(partial, 12)) {
        std::copy_n(read, strut.size(), strut.begin());
        return strut;
    }
    if (const uint32_t* read = values(plain, 4)) {
        const auto width = static_cast<uint32_t>(root.width());
        const auto height = static_cast<uint32_t>(root.height());
        strut = {read[0], read[1],    read[2], read[3],   0, height - 1,
                 0,       height - 1, 0,       width - 1, 0, width - 1};
        return strut;
    }
    return std::nullopt;
}

// What of `area` (in the X screen's pixels) a strut leaves free. A band counts for the area when
// its span meets the area's side.
QRect leftFree(QRect area, const Strut& strut, QSize root) {
    const auto meets = [](uint32_t from, uint32_t to, int first, int last) {
        return from <= to && static_cast<int64_t>(from) <= last &&
               static_cast<int64_t>(to) >= first;
    };
    // No band is wider than the screen.
    const auto band = [](uint32_t width, int extent) {
        return static_cast<int>(std::min(width, static_cast<uint32_t>(extent)));
    };
    if (strut[0] > 0 && meets(strut[4], strut[5], area.top(), area.bottom())) {
        area.setLeft(std::max(area.left(), band(strut[0], root.width())));
    }
    if (strut[1] > 0 && meets(strut[6], strut[7], area.top(), area.bottom())) {
        area.setRight(std::min(area.right(), root.width() - band(strut[1], root.width()) - 1));
    }
    if (strut[2] > 0 && meets(strut[8], strut[9], area.left(), area.right())) {
        area.setTop(std::max(area.top(), band(strut[2], root.height())));
    }
    if (strut[3] > 0 && meets(strut[10], strut[11], area.left(), area.right())) {
        area.setBottom(std::min(area.bottom(), root.height() - band(strut[3], root.height()) - 1));
    }
    return area;
}

// From the X screen's pixels to those of a screen at `origin` that Qt scales by `ratio`, whose
// top left corner stays where it is; a part of a pixel does not count as free.
QRect toDeviceIndependent(QRect area, QPoint origin, qreal ratio) {
    const auto inwards = [ratio](int value, int from) {
        return from + static_cast<int>(std::ceil((value - from) / ratio));
    };
    const auto outwards = [ratio](int value, int from) {
        return from + static_cast<int>(std::floor((value - from) / ratio));
    };
    return QRect(QPoint(inwards(area.left(), origin.x()), inwards(area.top(), origin.y())),
                 QPoint(outwards(area.right() + 1, origin.x()) - 1,
                        outwards(area.bottom() + 1, origin.y()) - 1));
}

// The top-level windows: the root's children, and the clients the window manager lists, which a
// frame of its own may hold.
std::vector<xcb_window_t> topLevelWindows(const xcb_query_tree_reply_t* tree,
                                          const xcb_get_property_reply_t* clients) {
    std::vector<xcb_window_t> windows;
    if (tree != nullptr) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        windows.assign(children, children + xcb_query_tree_children_length(tree));
    }
    if (clients != nullptr && clients->format == 32) {
        const auto* listed = static_cast<const xcb_window_t*>(xcb_get_property_value(clients));
        windows.insert(windows.end(), listed, listed + xcb_get_property_value_length(clients) / 4);
    }
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
    return windows;
}

}  // namespace

// Qt keeps the states already on an unmapped window when it adds its own at mapping time, and
// does not write the window type again after the native window exists.
void makeDesktopPanel(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    setProperty(connection, id, XCB_PROP_MODE_REPLACE, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                std::array{internAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK")});
    setProperty(connection, id, XCB_PROP_MODE_APPEND, "_NET_WM_STATE", XCB_ATOM_ATOM,
                std::array{internAtom(connection, "_NET_WM_STATE_STICKY"),
                           internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                           internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")});
    // Every workspace.
    setProperty(connection, id, XCB_PROP_MODE_REPLACE, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL,
                std::array<uint32_t, 1>{0xFFFFFFFFu});
    xcb_flush(connection);
}

void reserveTopBand(QWidget& window, QRect band) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const qreal ratio = window.devicePixelRatioF();
    const QRect virtualDesktop = window.screen() != nullptr ? window.screen()->virtualGeometry()
                                                            : QRect(band.topLeft(), band.size());
    const uint32_t top =
        band.isEmpty() ? 0 : devicePixels(band.bottom() + 1 - virtualDesktop.top(), ratio);
    const uint32_t startX = band.isEmpty() ? 0 : devicePixels(band.left(), ratio);
    const uint32_t end = band.isEmpty() ? 0 : devicePixels(band.right() + 1, ratio);
    const uint32_t endX = end > 0 ? end - 1 : 0;
    const auto id = static_cast<xcb_window_t>(window.winId());
    setProperty(connection, id, XCB_PROP_MODE_REPLACE, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
                std::array<uint32_t, 12>{0, 0, top, 0, 0, 0, 0, 0, startX, endX, 0, 0});
    setProperty(connection, id, XCB_PROP_MODE_REPLACE, "_NET_WM_STRUT", XCB_ATOM_CARDINAL,
                std::array<uint32_t, 4>{0, 0, top, 0});
    xcb_flush(connection);
}

QRect freeArea(const QScreen& screen, const QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return screen.availableGeometry();
    }
    const xcb_screen_t* x11Screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto [workAreaAtom, clientListAtom, partialAtom, plainAtom] = internAtoms(
        connection,
        std::array{"_NET_WORKAREA", "_NET_CLIENT_LIST", "_NET_WM_STRUT_PARTIAL", "_NET_WM_STRUT"});
    const auto workAreaCookie =
        xcb_get_property(connection, 0, x11Screen->root, workAreaAtom, XCB_ATOM_CARDINAL, 0, 4);
    const auto treeCookie = xcb_query_tree(connection, x11Screen->root);
    const auto clientsCookie = xcb_get_property(connection, 0, x11Screen->root, clientListAtom,
                                                XCB_ATOM_WINDOW, 0, 1u << 16);
    const auto workArea = owned(xcb_get_property_reply(connection, workAreaCookie, nullptr));
    const auto tree = owned(xcb_query_tree_reply(connection, treeCookie, nullptr));
    const auto clients = owned(xcb_get_property_reply(connection, clientsCookie, nullptr));
    if (workArea && workArea->type != XCB_ATOM_NONE) {
        return screen.availableGeometry();
    }

    std::vector<xcb_window_t> windows = topLevelWindows(tree.get(), clients.get());
    std::erase(windows, static_cast<xcb_window_t>(window.internalWinId()));
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t partial;
        xcb_get_property_cookie_t plain;
    };
    std::vector<Asked> asked;
    asked.reserve(windows.size());
    for (const xcb_window_t other : windows) {
        asked.push_back(
            {xcb_get_window_attributes(connection, other),
             xcb_get_property(connection, 0, other, partialAtom, XCB_ATOM_CARDINAL, 0, 12),
             xcb_get_property(connection, 0, other, plainAtom, XCB_ATOM_CARDINAL, 0, 4)});
    }
    const QSize root(x11Screen->width_in_pixels, x11Screen->height_in_pixels);
    const qreal ratio = screen.devicePixelRatio();
    const QPoint origin = screen.geometry().topLeft();
    QRect area(origin, QSize(static_cast<int>(std::lround(screen.geometry().width() * ratio)),
                             static_cast<int>(std::lround(screen.geometry().height() * ratio))));
    for (const Asked& other : asked) {
        const auto attributes =
            owned(xcb_get_window_attributes_reply(connection, other.attributes, nullptr));
        const auto partial = owned(xcb_get_property_reply(connection, other.partial, nullptr));
        const auto plain = owned(xcb_get_property_reply(connection, other.plain, nullptr));
        // A window keeps its bands only while it shows.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        if (const std::optional<Strut> strut = strutOf(partial.get(), plain.get(), root)) {
            area = leftFree(area, *strut, root);
        }
    }
    // Struts that leave nothing free are not a place to go by.
    return area.isEmpty() ? screen.availableGeometry() : toDeviceIndependent(area, origin, ratio);
}

}  // namespace tallyfin
