/*
 * Gathers the folders Qt may load its platform plugins from, in the order the environment and Qt's
 * install give them, and checks them for a Wayland plugin.
 */
#include "app/platform_plugin.h"

#include <QDir>
#include <QLibraryInfo>
#include <algorithm>

namespace tallyfin {

QStringList qtPlatformPluginFolders() {
    QStringList folders;
    const QString platformPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformPath.isEmpty()) {
        folders.append(platformPath);
    }
    const QStringList pluginPaths =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& path : pluginPaths) {
        folders.append(path + QStringLiteral("/platforms"));
    }
    // Qt's own plugin folder is always added last, so the list is never empty, even with both
    // variables unset.
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return folders;
}

bool hasWaylandPlatformPlugin(const QStringList& folders) {
    const QStringList plugins{QStringLiteral("libqwayland-*.so")};
    // Stops at the first folder with a match; a missing folder lists no entries, so it counts as
    // no match.
    return std::any_of(folders.begin(), folders.end(), [&plugins](const QString& folder) {
        return !QDir(folder).entryList(plugins, QDir::Files).isEmpty();
    });
}

}  // namespace tallyfin
