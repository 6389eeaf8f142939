#pragma once

#include <optional>

#include "platform/desktop/desktop_scale.h"

namespace tallyfin {

// Reads the XSETTINGS manager's settings and the resources of the X screen that `display` names
// (null: the DISPLAY variable's), over a connection of its own. None when no X server answers.
[[nodiscard]] std::optional<X11ScaleSources> readX11ScaleSources(const char* display);

// Qt reads neither Xfce's nor GNOME's window scaling, so before the application object is built
// this sets QT_SCALE_FACTOR to what makes the app as large as the desktop's own windows, unless
// the user has scaled Qt themselves. Qt takes the variable once, as it starts; a later change of
// the window scaling reaches the app at its next start (a change of the font resolution reaches
// it at once, through Qt).
void followX11DesktopScale(const char* display);

}  // namespace tallyfin
