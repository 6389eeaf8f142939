#pragma once

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/base/desktop_notifier.h"

namespace tallyfin {

// Keeps every notice instead of showing it; `clicked` is what a click on one would run.
class RecordingNotifier final : public DesktopNotifier {
public:
    void notify(const DesktopNotice& notice) override { notices.push_back(notice); }
    void setClickHandler(std::function<void()> handler) override { clicked = std::move(handler); }

    std::vector<DesktopNotice> notices;
    std::function<void()> clicked;
};

inline void PrintTo(const DesktopNotice& notice, std::ostream* out) {
    *out << '"' << notice.summary << "\" / \"" << notice.body << "\" ("
         << (notice.urgency == DesktopNotice::Urgency::critical ? "critical" : "normal") << ", "
         << notice.topic << ')';
}

}  // namespace tallyfin
