/*
 * Builds the status item's menu as plain data: a disabled line showing the title, Show Usage, a
 * separator, then Refresh Now, a launch-at-login check, About and Quit. Each entry carries its
 * StatusCommand as an int.
 */
#include "menubar/status_menu_content.h"

#include <QCoreApplication>

#include "panels/about_text.h"
#include "panels/panel_content.h"

namespace tallyfin {
namespace {

StatusMenuEntry action(const QString& label, StatusCommand command, bool enabled = true) {
    return {StatusMenuEntry::Kind::action, label, enabled, false, static_cast<int>(command)};
}

}  // namespace

StatusMenu statusMenu(const QString& title, bool refreshing, bool launchAtLoginEnabled) {
    // The title entry is disabled and carries 0, which matches no StatusCommand, so perform would
    // ignore it.
    return StatusMenu{{
        {StatusMenuEntry::Kind::action, title, false, false, 0},
        action(QCoreApplication::translate("StatusItem", "Show Usage"), StatusCommand::showUsage),
        {StatusMenuEntry::Kind::separator, {}, true, false, 0},
        action(panelText(refreshNowTitle), StatusCommand::refreshNow, !refreshing),
        {StatusMenuEntry::Kind::check, panelText(launchAtLoginTitle), true, launchAtLoginEnabled,
         static_cast<int>(StatusCommand::launchAtLogin)},
        action(aboutText(aboutTitle), StatusCommand::about),
        action(panelText(quitTitle), StatusCommand::quit),
    }};
}

}  // namespace tallyfin
