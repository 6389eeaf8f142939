/*
 * Checks how the usage view model keeps its launch-at-login flag and error message in step with a
 * login item service. Table tests drive first the harness's configurable fake and then the real
 * XDG autostart service in a temporary configuration folder. Each row builds a fresh view model,
 * applies one or more setLaunchAtLogin requests, and compares the error, the flag and, for the
 * real service, the entry file left on disk. Other tests pin the order of field changes, that
 * usage refreshes and reloads leave the error alone, and that a failed registration still reports
 * an entry already in place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/autostart_entry.h"
#include "platform/system/xdg_autostart_login_items.h"
#include "tallyfin_autostart.h"
#include "temporary_folder.h"
#include "view_model_harness.h"

namespace tallyfin {
namespace {

// The only error text the view model shows; every service failure in these tests maps to it.
const std::optional<std::string> noError;
const std::optional<std::string> failure = "Could not update Launch at Login.";

// One fake-service row: the status before the call, whether register and unregister both succeed,
// the status a successful register leaves, the requested value, and the expected error and flag.
struct ServiceCase {
    const char* name;
    LoginItemStatus statusAtStart;
    bool serviceSucceeds;
    LoginItemStatus statusAfterRegister;
    bool enable;
    std::optional<std::string> expectedError;
    bool expectedFlag;
};

TEST(LaunchAtLogin, FlagMirrorsTheServiceAndAFailureShowsTheFixedMessage) {
    // The flag follows the status the service reports, not the request. A register held as
    // disabled gives false with no error, and a failed call keeps whatever status was there, so it
    // stays true when already enabled. statusAfterRegister plays no part in the unregister rows.
    const ServiceCase cases[] = {
        {"register", LoginItemStatus::notRegistered, true, LoginItemStatus::enabled, true, noError,
         true},
        {"register held for the user's approval", LoginItemStatus::notRegistered, true,
         LoginItemStatus::disabled, true, noError, false},
        {"register fails", LoginItemStatus::notRegistered, false, LoginItemStatus::enabled, true,
         failure, false},
        {"register fails while already on", LoginItemStatus::enabled, false,
         LoginItemStatus::enabled, true, failure, true},
        {"unregister", LoginItemStatus::enabled, true, LoginItemStatus::enabled, false, noError,
         false},
        {"unregister when not registered", LoginItemStatus::notRegistered, true,
         LoginItemStatus::enabled, false, noError, false},
        {"unregister fails", LoginItemStatus::enabled, false, LoginItemStatus::enabled, false,
         failure, true},
    };
    for (const ServiceCase& serviceCase : cases) {
        SCOPED_TRACE(serviceCase.name);
        ViewModelHarness harness;
        harness.loginItems.current = serviceCase.statusAtStart;
        harness.loginItems.registerSucceeds = serviceCase.serviceSucceeds;
        harness.loginItems.unregisterSucceeds = serviceCase.serviceSucceeds;
        harness.loginItems.statusAfterRegister = serviceCase.statusAfterRegister;
        const auto viewModel = harness.makeViewModel();
        // Before any request, the flag is read from the service's current status.
        EXPECT_EQ(viewModel->launchAtLoginEnabled(),
                  serviceCase.statusAtStart == LoginItemStatus::enabled);

        viewModel->setLaunchAtLogin(serviceCase.enable);

        EXPECT_EQ(viewModel->launchAtLoginError(), serviceCase.expectedError);
        EXPECT_EQ(viewModel->launchAtLoginEnabled(), serviceCase.expectedFlag);
    }
}

TEST(LaunchAtLogin, SuccessAfterAFailureClearsTheErrorBeforeTheFlagChanges) {
    ViewModelHarness harness;
    const auto viewModel = harness.makeViewModel();
    harness.loginItems.registerSucceeds = false;
    viewModel->setLaunchAtLogin(true);
    ASSERT_EQ(viewModel->launchAtLoginError(), failure);
    harness.loginItems.registerSucceeds = true;
    // The recorder starts after the failure, so it sees only the fields stored by the second,
    // successful call, in their order.
    ChangeRecorder recorder(*viewModel);

    viewModel->setLaunchAtLogin(true);

    EXPECT_EQ(recorder.storedFields(),
              (std::vector<std::string>{"launchAtLoginError", "launchAtLoginEnabled"}));
    EXPECT_EQ(viewModel->launchAtLoginError(), noError);
    EXPECT_TRUE(viewModel->launchAtLoginEnabled());
}

// The login error is kept apart from fetch outcomes, so a completed fetch must not clear it.
TEST(LaunchAtLogin, RefreshingUsageLeavesTheLoginErrorAlone) {
    ViewModelHarness harness;
    harness.loginItems.registerSucceeds = false;
    const auto viewModel = harness.makeViewModel();
    viewModel->setLaunchAtLogin(true);

    harness.queue.runUntilIdle();
    harness.fetches.finish(CodexUsage{});
    harness.queue.runUntilIdle();

    EXPECT_EQ(viewModel->launchAtLoginError(), failure);
}

TEST(LaunchAtLogin, ReloadPicksUpAChangeMadeOutsideTheApp) {
    ViewModelHarness harness;
    harness.loginItems.registerSucceeds = false;
    const auto viewModel = harness.makeViewModel();
    viewModel->setLaunchAtLogin(true);
    // The status changes without the view model's knowledge, as a change made by another tool
    // would.
    harness.loginItems.current = LoginItemStatus::enabled;

    // Reloading rereads the status only; the earlier error stays until a later request succeeds.
    viewModel->reloadLaunchAtLoginStatus();

    EXPECT_TRUE(viewModel->launchAtLoginEnabled());
    EXPECT_EQ(viewModel->launchAtLoginError(), failure);
}

// The whole file, or none when there is no regular file at `path`.
std::optional<std::string> contentsOf(const std::filesystem::path& path) {
    // Directories and missing paths both give none, so a row can expect that no file exists.
    if (!std::filesystem::is_regular_file(path)) {
        return std::nullopt;
    }
    // Binary mode keeps the bytes as written, so they compare exactly with the expected entry
    // text.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The autostart path cannot be made: the configuration folder is a regular file.
void blockConfigFolder(const std::filesystem::path& config) {
    std::ofstream(config) << "not a folder";
}

// The autostart folder cannot be made: a regular file holds its name.
void blockAutostartFolder(const std::filesystem::path& config) {
    std::filesystem::create_directories(config);
    std::ofstream(config / "autostart") << "not a folder";
}

// An entry without the marker the app writes, standing for one the user made. Registration must
// leave it untouched, and unregistration must not delete it.
constexpr const char* usersOwnEntry = "[Desktop Entry]\nType=Application\nExec=tallyfin --safe\n";

// The user's own autostart file holds the name of ours, without our marker.
void placeUsersOwnEntry(const std::filesystem::path& config) {
    std::filesystem::create_directories(config / "autostart");
    std::ofstream(config / "autostart" / "app.tallyfin.Tallyfin.desktop") << usersOwnEntry;
}

// One real-folder row: a setup step, the requests in order, the expected error and flag, and the
// expected contents of the entry file.
struct FolderCase {
    const char* name;
    void (*prepare)(const std::filesystem::path& config);
    std::vector<bool> requests;
    std::optional<std::string> expectedError;
    bool expectedFlag;
    std::optional<std::string> entryAfter;  // none: no file of that name
};

TEST(LaunchAtLogin, AutostartEntryInARealConfigFolder) {
    const auto nothing = [](const std::filesystem::path&) {};
    // The exact text a successful registration should write for this binary path and autostart
    // definition.
    const std::string ours = *AutostartEntry::text("/usr/bin/tallyfin", tallyfinAutostart);
    const FolderCase cases[] = {
        {"register", nothing, {true}, noError, true, ours},
        {"register then unregister", nothing, {true, false}, noError, false, std::nullopt},
        {"unregister when not registered", nothing, {false}, noError, false, std::nullopt},
        {"configuration folder is a file", blockConfigFolder, {true}, failure, false, std::nullopt},
        {"autostart folder is a file", blockAutostartFolder, {true}, failure, false, std::nullopt},
        {"register twice", nothing, {true, true}, noError, true, ours},
        {"register over the user's own entry",
         placeUsersOwnEntry,
         {true},
         failure,
         false,
         usersOwnEntry},
        {"unregister beside the user's own entry",
         placeUsersOwnEntry,
         {false},
         noError,
         false,
         usersOwnEntry},
    };
    for (const FolderCase& folderCase : cases) {
        SCOPED_TRACE(folderCase.name);
        const TemporaryFolder home;
        const std::filesystem::path config = home.path() / "config";
        folderCase.prepare(config);
        // A real service writing under the temporary configuration folder, with an absolute binary
        // path.
        XdgAutostartLoginItems loginItems(config, "/usr/bin/tallyfin", tallyfinAutostart);
        ViewModelHarness harness;
        // The harness queue is passed for both queue parameters; only the login items differ from
        // the usual harness.
        const auto viewModel =
            UsageViewModel::create({harness.queue, harness.queue, harness.fetches, loginItems});

        for (const bool enable : folderCase.requests) {
            viewModel->setLaunchAtLogin(enable);
        }

        EXPECT_EQ(viewModel->launchAtLoginError(), folderCase.expectedError);
        EXPECT_EQ(viewModel->launchAtLoginEnabled(), folderCase.expectedFlag);
        // The service's own status, read back from disk, must agree with the view model's flag.
        EXPECT_EQ(loginItems.status() == LoginItemStatus::enabled, folderCase.expectedFlag);
        // Registering twice leaves the same single entry, and a failed register over the user's
        // entry leaves that file byte for byte.
        EXPECT_EQ(contentsOf(loginItems.entryPath()), folderCase.entryAfter);
    }
}

TEST(LaunchAtLogin, FailedRegistrationKeepsTheRealStateOfAnExistingEntry) {
    const TemporaryFolder home;
    const std::filesystem::path config = home.path() / "config";
    // A first service registers, so an entry of ours is already on disk.
    XdgAutostartLoginItems working(config, "/usr/bin/tallyfin", tallyfinAutostart);
    ASSERT_TRUE(working.registerApp());
    // A relative binary path cannot be written into the entry, so this registration fails.
    XdgAutostartLoginItems failing(config, "tallyfin", tallyfinAutostart);
    ViewModelHarness harness;
    const auto viewModel =
        UsageViewModel::create({harness.queue, harness.queue, harness.fetches, failing});

    viewModel->setLaunchAtLogin(true);

    EXPECT_EQ(viewModel->launchAtLoginError(), failure);
    // The flag is read back from the service after the failure, and the entry left by the first
    // service still counts as enabled.
    EXPECT_TRUE(viewModel->launchAtLoginEnabled());
}

}  // namespace
}  // namespace tallyfin
