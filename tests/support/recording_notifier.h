#pragma once

#include <ostream>
#include <vector>

#include "platform/base/desktop_notifier.h"

namespace tallyfin {

// Keeps every notice instead of showing it.
class RecordingNotifier final : public DesktopNotifier {
public:
    void notify(const DesktopNotice& notice) override { notices.push_back(notice); }

    std::vector<DesktopNotice> notices;
};

inline void PrintTo(const DesktopNotice& notice, std::ostream* out) {
    *out << '"' << notice.summary << "\" / \"" << notice.body << '"';
}

}  // namespace tallyfin
