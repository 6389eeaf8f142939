#pragma once

#include <QJsonObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

namespace tallyfin {

// Where sway shows a window, from its layout tree (GET_TREE): the window's container, the output
// it is on, and that output's workspace, whose area leaves out the bars' exclusive zones.
struct SwayPlace {
    qint64 container = 0;
    QRect window;
    QRect output;
    QRect workspace;

    friend bool operator==(const SwayPlace&, const SwayPlace&) = default;
};

// The container whose node `matches`, with the output and workspace around it.
[[nodiscard]] std::optional<SwayPlace> findSwayPlace(
    const QJsonObject& tree, const std::function<bool(const QJsonObject&)>& matches);

// Where the pointer was, as the place of a window that sway has just centred on it ("move
// position cursor") while keeping it on the output. A window pushed against the top or the bottom
// edge had the pointer within half its height of that edge: in the bar along it, which is the
// band between the output's edge and the workspace's. Trays sit in such bars, so the panel opens
// beside the band rather than at the point.
[[nodiscard]] QRect swayPointerAnchor(const SwayPlace& centredOnPointer);

// Where the panel of `size` goes for a pointer that a window of sway's was centred on.
[[nodiscard]] QRect swayPanelGeometry(const SwayPlace& centredOnPointer, QSize size);

}  // namespace tallyfin
