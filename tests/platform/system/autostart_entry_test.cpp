/*
 * Tests AutostartEntry's pure text functions. execArgument turns an absolute executable path into
 * a quoted Exec argument, text wraps that argument in a complete desktop entry for an identity,
 * and statusOf reads entry text back as enabled, disabled or not registered by looking for the
 * identity's marker key. Writing and reading go through the same tallyfinAutostart identity, so
 * what text writes, statusOf reads as enabled.
 */
#include "platform/system/autostart_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tallyfin_autostart.h"

namespace tallyfin {
namespace {

struct ExecCase {
    const char* path;
    std::optional<std::string> argument;
};

TEST(AutostartEntry, ExecArgumentIsQuotedAndEscapedForTheEntryFile) {
    // Quote, backtick and dollar each get a backslash, and that backslash is itself doubled, so
    // a"b becomes a\\"b; a backslash becomes four; % becomes %%; UTF-8 bytes pass through
    // unchanged.
    const ExecCase cases[] = {
        {"/usr/bin/tallyfin", R"("/usr/bin/tallyfin")"},
        {"/opt/My Apps/tallyfin", R"("/opt/My Apps/tallyfin")"},
        {R"(/opt/a"b`c$d/tallyfin)", R"("/opt/a\\"b\\`c\\$d/tallyfin")"},
        {R"(/opt/back\slash/tallyfin)", R"("/opt/back\\\\slash/tallyfin")"},
        {"/opt/100%/tallyfin", R"("/opt/100%%/tallyfin")"},
        {"/opt/caf\xC3\xA9/tallyfin", "\"/opt/caf\xC3\xA9/tallyfin\""},
        {"", std::nullopt},
        {"bin/tallyfin", std::nullopt},
        {"/opt/line\nbreak/tallyfin", std::nullopt},
        {"/opt/tab\there/tallyfin", std::nullopt},
    };
    for (const ExecCase& execCase : cases) {
        SCOPED_TRACE(execCase.path);
        EXPECT_EQ(AutostartEntry::execArgument(execCase.path), execCase.argument);
    }
}

TEST(AutostartEntry, TextIsACompleteDesktopEntry) {
    EXPECT_EQ(AutostartEntry::text("/usr/bin/tallyfin", tallyfinAutostart),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Tallyfin\n"
              "Comment=Your Codex usage. At a glance.\n"
              "Exec=\"/usr/bin/tallyfin\"\n"
              "Icon=app.tallyfin.Tallyfin\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n"
              "X-Tallyfin-Autostart=true\n");
    // Without an acceptable Exec argument there is no entry text either.
    EXPECT_EQ(AutostartEntry::text("tallyfin", tallyfinAutostart), std::nullopt);
}

struct StatusCase {
    const char* name;
    std::string text;
    LoginItemStatus status;
};

TEST(AutostartEntry, StatusTellsOursOnOursOffAndForeign) {
    const std::string ours = *AutostartEntry::text("/usr/bin/tallyfin", tallyfinAutostart);
    // Only keys in the [Desktop Entry] group count. The marker set to true makes an entry ours;
    // Hidden=true or X-GNOME-Autostart-enabled=false then turn it to disabled. Spaces around "="
    // and comment lines are tolerated, and text that does not parse is not registered.
    const StatusCase cases[] = {
        {"as written", ours, LoginItemStatus::enabled},
        {"hidden", ours + "Hidden=true\n", LoginItemStatus::disabled},
        {"switched off in GNOME",
         "[Desktop Entry]\nX-Tallyfin-Autostart=true\nX-GNOME-Autostart-enabled=false\n",
         LoginItemStatus::disabled},
        {"spaces around the equals sign and comments",
         "# mine\n[Desktop Entry]\nType=Application\nX-Tallyfin-Autostart = true\n",
         LoginItemStatus::enabled},
        {"without the marker", "[Desktop Entry]\nType=Application\nExec=tallyfin\n",
         LoginItemStatus::notRegistered},
        {"marker set to false", "[Desktop Entry]\nX-Tallyfin-Autostart=false\n",
         LoginItemStatus::notRegistered},
        {"marker in another group",
         "[Desktop Entry]\nType=Application\n[Desktop Action x]\nX-Tallyfin-Autostart=true\n",
         LoginItemStatus::notRegistered},
        {"hidden in another group", ours + "[Desktop Action x]\nHidden=true\n",
         LoginItemStatus::enabled},
        {"empty file", "", LoginItemStatus::notRegistered},
        {"not a desktop entry", "\x01\x02garbage=\n=\n[", LoginItemStatus::notRegistered},
    };
    for (const StatusCase& statusCase : cases) {
        SCOPED_TRACE(statusCase.name);
        EXPECT_EQ(AutostartEntry::statusOf(statusCase.text, tallyfinAutostart.markerKey),
                  statusCase.status);
    }
}

}  // namespace
}  // namespace tallyfin
