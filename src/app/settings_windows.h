#pragma once

#include <QString>

namespace tallyfin {

// Windows the launch sweep closes: those whose title ends with "Settings", in that case.
[[nodiscard]] bool isSettingsWindowTitle(const QString& title);

// Closes every top-level window of the application that isSettingsWindowTitle names.
void closeSettingsWindows();

}  // namespace tallyfin
