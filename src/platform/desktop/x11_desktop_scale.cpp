#include "platform/desktop/x11_desktop_scale.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace tallyfin {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// Real properties are a few kilobytes; a larger one is read this far and then found truncated.
constexpr std::uint32_t longestProperty = 1U << 20U;

xcb_screen_t* screenAt(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int index = 0; screens.rem > 0; ++index, xcb_screen_next(&screens)) {
        if (index == number) {
            return screens.data;
        }
    }
    return nullptr;
}

// An atom that some client has named before; none when no client has.
xcb_atom_t existingAtom(xcb_connection_t* connection, const std::string& name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 8-bit property `property` of `window` when it has the type `type`.
std::optional<std::string> textProperty(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type) {
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, longestProperty / 4),
        nullptr));
    if (!reply || reply->type != type || reply->format != 8) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return std::string(bytes, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::optional<XSettingsScale> readXSettings(xcb_connection_t* connection, int screen) {
    const xcb_atom_t selection = existingAtom(connection, "_XSETTINGS_S" + std::to_string(screen));
    const xcb_atom_t settings = existingAtom(connection, "_XSETTINGS_SETTINGS");
    if (selection == XCB_ATOM_NONE || settings == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr));
    if (!owner || owner->owner == XCB_NONE) {
        return std::nullopt;
    }
    // The manager may be gone by now; then its window has no property.
    const std::optional<std::string> property =
        textProperty(connection, owner->owner, settings, settings);
    if (!property) {
        return std::nullopt;
    }
    const std::variant<XSettingsScale, XSettingsError> decoded = decodeXSettings(*property);
    if (const auto* scale = std::get_if<XSettingsScale>(&decoded)) {
        return *scale;
    }
    return std::nullopt;
}

}  // namespace

std::optional<X11ScaleSources> readX11ScaleSources(const char* display) {
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(
        xcb_connect(display, &screenNumber));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = screenAt(connection.get(), screenNumber);
    if (screen == nullptr) {
        return std::nullopt;
    }
    X11ScaleSources sources;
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
        setenv("QT_SCALE_FACTOR", scaleFactorText(*factor).c_str(), 1);
    }
}

}  // namespace tallyfin
