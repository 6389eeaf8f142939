#pragma once

namespace tallyfin {

// Whether the app's X server is Xwayland. There the app sees neither the pointer nor the clicks
// over the Wayland compositor's own surfaces (its panels, its desktop, native Wayland windows).
[[nodiscard]] bool runsOnXwayland();

// Whether the app sees the pointer only over its own windows: under Xwayland, and as a native
// Wayland client.
[[nodiscard]] bool seesPointerOnlyOverOwnWindows();

}  // namespace tallyfin
