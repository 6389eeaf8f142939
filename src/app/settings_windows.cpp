/*
 * Closes every top-level window whose title ends in "Settings", matched case-sensitively.
 */
#include "app/settings_windows.h"

#include <QApplication>
#include <QWidget>

namespace tallyfin {

bool isSettingsWindowTitle(const QString& title) {
    return title.endsWith(QStringLiteral("Settings"), Qt::CaseSensitive);
}

void closeSettingsWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (isSettingsWindowTitle(window->windowTitle())) {
            window->close();
        }
    }
}

}  // namespace tallyfin
