#pragma once

#include <QString>

namespace tallyfin {

// How the status item names itself to the desktop's hosts.
struct StatusItemIdentity {
    // The item's Id, the app's reverse-domain identifier.
    QString appId;
    // Hosts that draw the label beside the icon reserve the width of this text, so it is the
    // widest label the app shows.
    QString labelGuide;

    bool operator==(const StatusItemIdentity&) const = default;
};

}  // namespace tallyfin
