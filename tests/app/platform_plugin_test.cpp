// Whether the app finds Qt's Wayland platform plugin before Qt would abort without it.
#include "app/platform_plugin.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "environment_override.h"

namespace tallyfin {
namespace {

// Each case creates empty files in two temporary folders. A match in either folder counts, but
// only a file whose whole name is a Wayland platform plugin's.
TEST(PlatformPluginTest, FindsTheWaylandPluginInAnyFolder) {
    struct Case {
        const char* name;
        QStringList first;
        QStringList second;
        bool expected;
    };
    // The last case shows that a name which merely begins with the plugin's name is not taken.
    const Case cases[] = {
        {"no plugins", {}, {}, false},
        {"only X11's", {"libqxcb.so"}, {}, false},
        {"the generic Wayland plugin", {"libqwayland-generic.so"}, {}, true},
        {"an EGL one, in the second folder", {"libqxcb.so"}, {"libqwayland-egl.so"}, true},
        {"a file that only names it", {"libqwayland-generic.so.txt"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir first;
        QTemporaryDir second;
        for (const auto& [folder, files] : {std::pair{&first, c.first}, {&second, c.second}}) {
            for (const QString& file : files) {
                QFile plugin(folder->filePath(file));
                // Opening for writing creates the file empty, and only its name matters.
                ASSERT_TRUE(plugin.open(QIODevice::WriteOnly));
            }
        }
        EXPECT_EQ(hasWaylandPlatformPlugin({first.path(), second.path()}), c.expected);
    }
}

TEST(PlatformPluginTest, AFolderOfThatNameIsNoPlugin) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("libqwayland-generic.so")));
    // A directory with the plugin's name is not taken, and a path that does not exist is passed
    // alongside it.
    EXPECT_FALSE(hasWaylandPlatformPlugin({folder.path(), folder.filePath("missing")}));
}

TEST(PlatformPluginTest, LooksWhereQtLooks) {
    EnvironmentOverride environment;
    environment.set("QT_QPA_PLATFORM_PLUGIN_PATH", "/opt/platforms");
    environment.set("QT_PLUGIN_PATH", "/opt/a:/opt/b");
    const QStringList folders = qtPlatformPluginFolders();
    // The platform folder comes first, then each QT_PLUGIN_PATH entry with /platforms appended. A
    // fourth folder follows whose place depends on the Qt installation, so only its ending is
    // checked.
    ASSERT_EQ(folders.size(), 4);
    EXPECT_EQ(folders.mid(0, 3),
              (QStringList{"/opt/platforms", "/opt/a/platforms", "/opt/b/platforms"}));
    EXPECT_TRUE(folders.last().endsWith("/platforms"));
}

}  // namespace
}  // namespace tallyfin
