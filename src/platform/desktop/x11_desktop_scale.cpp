/*
 * Reads, over a connection of its own, the XSETTINGS manager's published settings and the root
 * window's X resources, and from them sets QT_SCALE_FACTOR before Qt starts. The manager is found
 * as the owner of the screen's _XSETTINGS_S selection; its settings property goes to
 * decodeXSettings and the resources to xftDpiResource. Any missing piece leaves its source empty,
 * and a connection that fails leaves the environment untouched.
 */
#include "platform/desktop/x11_desktop_scale.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/desktop/xcb_access.h"

namespace tallyfin {
namespace {

// Lets the unique_ptr close the connection on every return path.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// Real properties are a few kilobytes; a larger one is read this far and then found truncated.
constexpr std::uint32_t longestProperty = 1U << 20U;

// The 8-bit property `property` of `window` when it has the type `type`.
std::optional<std::string> textProperty(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type) {
    // The length counts 4-byte units, so at most 1 MiB is read.
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, longestProperty / 4),
        nullptr));
    // An absent property comes back with type none, so the type check also catches it.
    if (!reply || reply->type != type || reply->format != 8) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    // A negative length is read as empty.
    return std::string(bytes, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::optional<XSettingsScale> readXSettings(xcb_connection_t* connection, int screen) {
    // Only existing atoms: if no client ever named them, no manager runs, and none are created.
    // Screen 0 gives _XSETTINGS_S0.
    const xcb_atom_t selection =
        internAtom(connection, "_XSETTINGS_S" + std::to_string(screen), true);
    const xcb_atom_t settings = internAtom(connection, "_XSETTINGS_SETTINGS", true);
    if (selection == XCB_ATOM_NONE || settings == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr));
    // No owner means no manager on that screen.
    if (!owner || owner->owner == XCB_NONE) {
        return std::nullopt;
    }
    // The manager may be gone by now; then its window has no property.
    const std::optional<std::string> property =
        textProperty(connection, owner->owner, settings, settings);
    if (!property) {
        return std::nullopt;
    }
    // A property that fails to decode counts as no manager.
    const std::variant<XSettingsScale, XSettingsError> decoded = decodeXSettings(*property);
    if (const auto* scale = std::get_if<XSettingsScale>(&decoded)) {
        return *scale;
    }
    return std::nullopt;
}

}  // namespace

std::optional<X11ScaleSources> readX11ScaleSources(const char* display) {
    // xcb_connect sets this to the display's default screen.
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(
        xcb_connect(display, &screenNumber));
    // xcb_connect returns a connection object even when it fails; the error is read from it.
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = screenAt(connection.get(), screenNumber);
    if (screen == nullptr) {
        return std::nullopt;
    }
    X11ScaleSources sources;
    // Each source is read on its own, so either may be present without the other.
    sources.xsettings = readXSettings(connection.get(), screenNumber);
    if (const std::optional<std::string> resources = textProperty(
            connection.get(), screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING)) {
        sources.resourceDpi = xftDpiResource(*resources);
    }
    return sources;
}

void followX11DesktopScale(const char* display) {
    if (qtScaleChosenByUser([](const char* name) { return std::getenv(name); })) {
        return;
    }
    const std::optional<X11ScaleSources> sources = readX11ScaleSources(display);
    if (!sources) {
        return;
    }
    if (const std::optional<double> factor = qtScaleFactorFor(*sources)) {
        // Overwrites any earlier value.
        setenv("QT_SCALE_FACTOR", scaleFactorText(*factor).c_str(), 1);
    }
}

}  // namespace tallyfin
