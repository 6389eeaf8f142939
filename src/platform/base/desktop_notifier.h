#pragma once

#include <functional>
#include <string>

namespace tallyfin {

// A short message for the desktop to show outside the app's own windows: the app's own words and
// figures, free of "<" and "&", which some desktops read as markup in the body.
struct DesktopNotice {
    // A critical notice is one the user must not miss: desktops keep it until it is dismissed,
    // and show it even where they hold back others.
    enum class Urgency { normal, critical };

    std::string summary;
    std::string body;
    Urgency urgency = Urgency::normal;
    // Notices of one topic replace one another: a later one takes the earlier one's place on the
    // desktop instead of standing beside it.
    std::string topic;

    bool operator==(const DesktopNotice&) const = default;
};

// The desktop's notifications, as far as the app needs them: show a notice, let the desktop
// decide how (or whether) it appears, and hear of a click on one. Never fails where the caller
// could see it.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    virtual void notify(const DesktopNotice& notice) = 0;
    // `clicked` runs on the main thread whenever the user clicks one of the notices this notifier
    // showed (the notice's default action); an empty function stops that.
    virtual void setClickHandler(std::function<void()> clicked) = 0;
};

}  // namespace tallyfin
