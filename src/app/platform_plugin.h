#pragma once

#include <QStringList>

namespace tallyfin {

// The folders Qt looks in for its platform plugins: QT_QPA_PLATFORM_PLUGIN_PATH, the platforms
// folder of each QT_PLUGIN_PATH entry, and that of Qt's own plugin folder.
[[nodiscard]] QStringList qtPlatformPluginFolders();

// Whether one of `folders` holds Qt's Wayland platform plugin, which Debian ships in qt6-wayland.
// Without it Qt aborts the app in a session that has no X server.
[[nodiscard]] bool hasWaylandPlatformPlugin(const QStringList& folders);

}  // namespace tallyfin
