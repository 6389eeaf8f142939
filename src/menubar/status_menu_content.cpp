#include "menubar/status_menu_content.h"

namespace tallyfin {
namespace {

StatusMenuEntry action(const char* label, StatusCommand command, bool enabled = true) {
    return {StatusMenuEntry::Kind::action, QString::fromUtf8(label), enabled, false,
            static_cast<int>(command)};
}

}  // namespace

StatusMenu statusMenu(const QString& title, bool refreshing, bool launchAtLoginEnabled) {
    return StatusMenu{{
        {StatusMenuEntry::Kind::action, title, false, false, 0},
        action("Show Usage", StatusCommand::showUsage),
        {StatusMenuEntry::Kind::separator, {}, true, false, 0},
        action("Refresh Now", StatusCommand::refreshNow, !refreshing),
        {StatusMenuEntry::Kind::check, QStringLiteral("Launch at Login"), true,
         launchAtLoginEnabled, static_cast<int>(StatusCommand::launchAtLogin)},
        action("About Tallyfin", StatusCommand::about),
        action("Quit", StatusCommand::quit),
    }};
}

}  // namespace tallyfin
