/*
 * Drives XdgAutostartLoginItems against a temporary home: it writes, reads and removes the entry
 * at <config>/autostart/<appId>.desktop, building and judging the text through AutostartEntry.
 * Only an entry that carries the app's marker counts as ours. Foreign entries, links to other
 * files, directories, fifos and oversized files are left as found; registerApp reports false for
 * them, while unregisterApp still reports true. Registering also fails for a relative config
 * folder or executable, and for an empty or path-like app id.
 */
#include "platform/system/xdg_autostart_login_items.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/system/autostart_entry.h"
#include "tallyfin_autostart.h"
#include "temporary_folder.h"

namespace tallyfin {
namespace {

namespace fs = std::filesystem;

constexpr const char* appId = "app.tallyfin.Tallyfin";

// The app's own entry under another app id.
AutostartEntry::Identity entryNamed(const char* id) {
    // Copies the shared identity and changes only the app id.
    AutostartEntry::Identity app = tallyfinAutostart;
    app.appId = id;
    return app;
}

std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so it is flushed and closed by the end of the statement.
    std::ofstream(path, std::ios::binary) << text;
}

class XdgAutostartLoginItemsTest : public testing::Test {
protected:
    TemporaryFolder home;
    // Members initialise in declaration order: `config` needs `home`, and `loginItems` needs
    // `config`.
    fs::path config = home.path() / ".config";
    // The executable path has a space in it, so the written Exec line must be quoted.
    XdgAutostartLoginItems loginItems{config, "/opt/Tallyfin Apps/tallyfin", tallyfinAutostart};
    // Where registerApp is expected to put the entry.
    fs::path entry = config / "autostart" / "app.tallyfin.Tallyfin.desktop";
};

TEST_F(XdgAutostartLoginItemsTest, RegisterWritesTheWholeEntryAndNothingElse) {
    ASSERT_EQ(loginItems.status(), LoginItemStatus::notRegistered);

    ASSERT_TRUE(loginItems.registerApp());

    EXPECT_EQ(loginItems.entryPath(), entry);
    EXPECT_EQ(contentsOf(entry),
              AutostartEntry::text("/opt/Tallyfin Apps/tallyfin", tallyfinAutostart));
    // Exactly one item in the autostart folder: the entry, with no temporary file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(entry.parent_path()), fs::directory_iterator{}),
              1);
    struct stat folder {};
    ASSERT_EQ(::stat(config.c_str(), &folder), 0);
    // The configuration folder it creates gets mode 0700.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(loginItems.status(), LoginItemStatus::enabled);
}

TEST_F(XdgAutostartLoginItemsTest, UnregisterRemovesOurEntryAndSucceedsWithoutOne) {
    ASSERT_TRUE(loginItems.registerApp());

    EXPECT_TRUE(loginItems.unregisterApp());
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_EQ(loginItems.status(), LoginItemStatus::notRegistered);
    // Unregistering when there is no entry still counts as success.
    EXPECT_TRUE(loginItems.unregisterApp());
}

struct ExistingCase {
    const char* name;
    std::string text;
    LoginItemStatus status;
    bool foreign;  // neither replaced by register nor deleted by unregister
};

TEST_F(XdgAutostartLoginItemsTest, ExistingEntriesAreReadAndForeignOnesLeftAlone) {
    const std::string ours = *AutostartEntry::text("/usr/bin/tallyfin", tallyfinAutostart);
    const std::string written =
        *AutostartEntry::text("/opt/Tallyfin Apps/tallyfin", tallyfinAutostart);
    const ExistingCase cases[] = {
        {"ours", ours, LoginItemStatus::enabled, false},
        {"ours, hidden", ours + "Hidden=true\n", LoginItemStatus::disabled, false},
        {"ours, switched off",
         "[Desktop Entry]\nX-GNOME-Autostart-enabled=false\nX-Tallyfin-Autostart=true\n",
         LoginItemStatus::disabled, false},
        {"foreign", "[Desktop Entry]\nType=Application\nExec=tallyfin\n",
         LoginItemStatus::notRegistered, true},
        {"user's override hiding a system-wide entry", "[Desktop Entry]\nHidden=true\n",
         LoginItemStatus::notRegistered, true},
        {"user's own entry of our name, marker switched off",
         "[Desktop Entry]\nExec=tallyfin --quiet\nX-Tallyfin-Autostart=false\n",
         LoginItemStatus::notRegistered, true},
    };
    for (const ExistingCase& existing : cases) {
        SCOPED_TRACE(existing.name);
        write(entry, existing.text);

        EXPECT_EQ(loginItems.status(), existing.status);
        // Registering succeeds only over an entry of ours and rewrites it for this executable; a
        // foreign one stays byte for byte.
        EXPECT_EQ(loginItems.registerApp(), !existing.foreign);
        EXPECT_EQ(contentsOf(entry), existing.foreign ? existing.text : written);
        EXPECT_EQ(
            std::distance(fs::directory_iterator(entry.parent_path()), fs::directory_iterator{}),
            1);
        EXPECT_EQ(loginItems.status(),
                  existing.foreign ? existing.status : LoginItemStatus::enabled);

        // Written again, since registerApp may have replaced it.
        write(entry, existing.text);
        EXPECT_TRUE(loginItems.unregisterApp());
        EXPECT_EQ(fs::exists(entry), existing.foreign);
    }
}

TEST_F(XdgAutostartLoginItemsTest, RegisterReplacesALinkToOurEntryInsteadOfWritingThroughIt) {
    const fs::path elsewhere = home.path() / "elsewhere.desktop";
    const std::string switchedOff =
        *AutostartEntry::text("/usr/bin/tallyfin", tallyfinAutostart) + "Hidden=true\n";
    write(elsewhere, switchedOff);
    fs::create_directories(entry.parent_path());
    // The entry is a link to one of our entries that is hidden elsewhere; status follows the link
    // and reads it as disabled.
    fs::create_symlink(elsewhere, entry);
    ASSERT_EQ(loginItems.status(), LoginItemStatus::disabled);

    ASSERT_TRUE(loginItems.registerApp());

    // registerApp puts a regular file where the link was and leaves the link's target unchanged.
    EXPECT_FALSE(fs::is_symlink(entry));
    EXPECT_EQ(contentsOf(elsewhere), switchedOff);
    EXPECT_EQ(loginItems.status(), LoginItemStatus::enabled);
}

TEST_F(XdgAutostartLoginItemsTest, LinksToAnythingElseAreTheUsersAndLeftAlone) {
    const fs::path usersFile = home.path() / "dotfiles" / "tallyfin.desktop";
    const std::string usersText = "[Desktop Entry]\nExec=tallyfin\n";
    write(usersFile, usersText);
    fs::create_directories(entry.parent_path());
    // The second target does not exist, so the entry becomes a dangling link.
    const fs::path targets[] = {usersFile, home.path() / "missing.desktop"};
    for (const fs::path& target : targets) {
        SCOPED_TRACE(target);
        fs::create_symlink(target, entry);

        // Neither call touches a link to anything other than our entry.
        EXPECT_FALSE(loginItems.registerApp());
        EXPECT_TRUE(loginItems.unregisterApp());

        EXPECT_TRUE(fs::is_symlink(entry));
        EXPECT_EQ(fs::read_symlink(entry), target);
        EXPECT_EQ(loginItems.status(), LoginItemStatus::notRegistered);
        fs::remove(entry);
    }
    EXPECT_EQ(contentsOf(usersFile), usersText);
    EXPECT_FALSE(fs::exists(home.path() / "missing.desktop"));
}

TEST_F(XdgAutostartLoginItemsTest, ThingsThatAreNotAnEntryReadAsNotRegisteredAndStay) {
    // A directory at the entry's path.
    fs::create_directories(entry);
    EXPECT_EQ(loginItems.status(), LoginItemStatus::notRegistered);
    EXPECT_FALSE(loginItems.registerApp());
    EXPECT_TRUE(fs::is_directory(entry));
    fs::remove(entry);

    // A fifo: opening it for reading would block until a writer appears, so status() must not read
    // it like a file.
    ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0);
    EXPECT_EQ(loginItems.status(), LoginItemStatus::notRegistered);
    EXPECT_FALSE(loginItems.registerApp());
    EXPECT_TRUE(fs::is_fifo(entry));
    fs::remove(entry);

    // A valid entry followed by 100 KiB of '#' still reads as not registered and is left as it is,
    // so its size alone rules it out.
    const std::string oversized = *AutostartEntry::text("/usr/bin/tallyfin", tallyfinAutostart) +
                                  std::string(100 * 1024, '#');
    write(entry, oversized);
    EXPECT_EQ(loginItems.status(), LoginItemStatus::notRegistered);
    EXPECT_FALSE(loginItems.registerApp());
    EXPECT_EQ(contentsOf(entry), oversized);
}

struct FailureCase {
    const char* name;
    fs::path configUnder;
    const char* executable;
    const char* appId;
};

TEST_F(XdgAutostartLoginItemsTest, RegisterFailsWhereNoEntryCanBeWritten) {
    // A regular file where a folder is needed: one blocks the config folder beneath it, the other
    // stands in place of the autostart folder.
    write(home.path() / "file", "a file, not a folder");
    write(home.path() / "blocked" / "autostart", "a file, not a folder");
    const FailureCase cases[] = {
        {"configuration folder under a file", home.path() / "file" / "config", "/usr/bin/t", appId},
        {"autostart folder is a file", home.path() / "blocked", "/usr/bin/t", appId},
        {"relative configuration folder", "relative/config", "/usr/bin/t", appId},
        {"relative executable", config, "tallyfin", appId},
        {"app id that is a path", config, "/usr/bin/t", "../escape"},
        {"empty app id", config, "/usr/bin/t", ""},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        XdgAutostartLoginItems failing(failure.configUnder, failure.executable,
                                       entryNamed(failure.appId));

        EXPECT_FALSE(failing.registerApp());
        EXPECT_EQ(failing.status(), LoginItemStatus::notRegistered);
    }
    // The path-like app id wrote nothing outside the autostart folder.
    EXPECT_FALSE(fs::exists(home.path() / "escape.desktop"));
    // The relative config folder created nothing under the working directory.
    EXPECT_FALSE(fs::exists("relative"));
}

struct ConfigFolderCase {
    const char* xdgConfigHome;
    fs::path expected;
};

// configFolderFor takes XDG_CONFIG_HOME only when it is absolute; otherwise, including nullptr for
// unset, it uses the home plus ".config".
TEST(XdgAutostartConfigFolder, UsesXdgConfigHomeOnlyWhenAbsolute) {
    const ConfigFolderCase cases[] = {
        {"/custom/config", "/custom/config"},
        {nullptr, "/home/ada/.config"},
        {"", "/home/ada/.config"},
        {"relative/config", "/home/ada/.config"},
    };
    for (const ConfigFolderCase& folderCase : cases) {
        SCOPED_TRACE(folderCase.xdgConfigHome ? folderCase.xdgConfigHome : "(unset)");
        EXPECT_EQ(XdgAutostartLoginItems::configFolderFor(folderCase.xdgConfigHome, "/home/ada"),
                  folderCase.expected);
    }
}

}  // namespace
}  // namespace tallyfin
