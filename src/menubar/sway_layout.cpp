/*
 * Reads sway's layout tree to find a matching window along with the output and workspace around
 * it. It then turns that place into an anchor for the panel and a geometry from popoverGeometry.
 * The search goes depth first, carrying the nearest output and workspace rectangles down, and
 * stops at the first match.
 */
#include "menubar/sway_layout.h"

#include <QJsonArray>
#include <algorithm>

#include "menubar/popover_placement.h"

namespace tallyfin {
namespace {

// Missing fields read as 0, so a node without "rect" gives an empty rectangle.
QRect rectOf(const QJsonObject& node) {
    const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
    return {rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
            rect.value(QLatin1String("width")).toInt(),
            rect.value(QLatin1String("height")).toInt()};
}

struct Found {
    QJsonObject node;
    QRect output;
    QRect workspace;
};

std::optional<Found> search(const QJsonObject& node,
                            const std::function<bool(const QJsonObject&)>& matches, QRect output,
                            QRect workspace) {
    const QString type = node.value(QLatin1String("type")).toString();
    if (type == QLatin1String("output")) {
        output = rectOf(node);
    } else if (type == QLatin1String("workspace")) {
        workspace = rectOf(node);
    } else if ((type == QLatin1String("con") || type == QLatin1String("floating_con")) &&
               matches(node)) {
        return Found{node, output, workspace};
    }
    // Within each node, the tiled children are searched before the floating ones.
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            if (std::optional<Found> found = search(child.toObject(), matches, output, workspace)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<SwayPlace> findSwayPlace(const QJsonObject& tree,
                                       const std::function<bool(const QJsonObject&)>& matches) {
    const std::optional<Found> found = search(tree, matches, QRect(), QRect());
    // A match outside any output gives no place; a missing workspace falls back to the whole
    // output.
    if (!found || found->output.isEmpty()) {
        return std::nullopt;
    }
    const QRect workspace = found->workspace.isEmpty() ? found->output : found->workspace;
    return SwayPlace{found->node.value(QLatin1String("id")).toInteger(), rectOf(found->node),
                     found->output, workspace};
}

QRect swayPointerAnchor(const SwayPlace& centredOnPointer) {
    const QRect& window = centredOnPointer.window;
    const QRect& output = centredOnPointer.output;
    const QRect& workspace = centredOnPointer.workspace;
    const int x = window.center().x();
    // Example: an output 1920x1080 whose workspace starts at y 30 gives a window at the top an
    // anchor 1 wide at its centre x, covering rows 0 to 29, so the panel opens 4 pixels under the
    // bar. When the edges coincide the band is still 1 high.
    if (window.top() <= output.top()) {
        const int bar = std::max(1, workspace.top() - output.top());
        return {x, output.top(), 1, bar};
    }
    if (window.bottom() >= output.bottom()) {
        const int bar = std::max(1, output.bottom() - workspace.bottom());
        // Example: workspace bottom 1049 on that output gives a band of 30, covering rows 1050 to
        // 1079.
        return {x, output.bottom() + 1 - bar, 1, bar};
    }
    return {window.center(), QSize(1, 1)};
}

QRect swayPanelGeometry(const SwayPlace& centredOnPointer, QSize size) {
    // The workspace serves as the screen, so the panel is kept inside the area the bars leave
    // free.
    return popoverGeometry(swayPointerAnchor(centredOnPointer), size, centredOnPointer.workspace);
}

}  // namespace tallyfin
