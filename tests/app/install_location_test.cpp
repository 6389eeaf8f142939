#include "app/install_location.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <vector>

#include "this_build.h"

namespace tallyfin {
namespace {

TEST(InstallLocationTest, TakesTheWayFromTheAppsFolder) {
    struct Case {
        std::filesystem::path app;
        const char* relative;
        std::filesystem::path expected;
    };
    const std::vector<Case> cases = {
        {"/usr/bin/tallyfin", "../libexec/tallyfin/tallyfin-fetch",
         "/usr/libexec/tallyfin/tallyfin-fetch"},
        {"/home/user/.local/bin/tallyfin", "../libexec/tallyfin/tallyfin-fetch",
         "/home/user/.local/libexec/tallyfin/tallyfin-fetch"},
        {"/src/build/debug/src/app/tallyfin-loopback",
         "../libexec/tallyfin/tallyfin-loopback-fetch",
         "/src/build/debug/src/libexec/tallyfin/tallyfin-loopback-fetch"},
        // What /proc/self/exe says once a package upgrade has replaced the running binary.
        {"/usr/bin/tallyfin (deleted)", "../libexec/tallyfin/tallyfin-fetch",
         "/usr/libexec/tallyfin/tallyfin-fetch"},
        // Unknown or relative: nothing to start from, and PATH is not searched.
        {"", "../libexec/tallyfin/tallyfin-fetch", ""},
        {"tallyfin", "../libexec/tallyfin/tallyfin-fetch", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.app);
        EXPECT_EQ(installedBeside(row.app, row.relative), row.expected);
    }
}

TEST(InstallLocationTest, TheBuiltAppFindsTheBuiltHelper) {
    const std::filesystem::path helper =
        installedBeside(TALLYFIN_APP_EXECUTABLE, thisBuild().fetchHelper);

    EXPECT_EQ(helper, std::filesystem::path(TALLYFIN_FETCH_HELPER_EXECUTABLE).lexically_normal());
    EXPECT_TRUE(std::filesystem::is_regular_file(helper));
}

// Before the application object exists the app finds its catalogues from this, so it has to name
// the file Qt names once there is one.
TEST(InstallLocationTest, TheRunningExecutableIsTheOneQtNames) {
    EXPECT_EQ(runningExecutable(),
              std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()));
}

}  // namespace
}  // namespace tallyfin
