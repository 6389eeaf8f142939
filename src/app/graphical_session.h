#pragma once

namespace tallyfin {

enum class GraphicalSession {
    none,         // neither an X server nor a Wayland compositor to talk to
    x11,          // an X server, possibly XWayland beside a Wayland compositor
    waylandOnly,  // a Wayland compositor without XWayland
};

// Which session the display variables (either may be null or empty) point at.
[[nodiscard]] GraphicalSession graphicalSession(const char* display, const char* waylandDisplay);

}  // namespace tallyfin
