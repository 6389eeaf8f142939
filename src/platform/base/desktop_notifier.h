#pragma once

#include <string>

namespace tallyfin {

// A short message for the desktop to show outside the app's own windows: the app's own words and
// figures, free of "<" and "&", which some desktops read as markup in the body.
struct DesktopNotice {
    std::string summary;
    std::string body;

    bool operator==(const DesktopNotice&) const = default;
};

// The desktop's notifications, as far as the app needs them: show a notice, and let the desktop
// decide how (or whether) it appears. Never fails where the caller could see it.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    virtual void notify(const DesktopNotice& notice) = 0;
};

}  // namespace tallyfin
