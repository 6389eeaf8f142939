#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "platform/statusitem/status_menu.h"

namespace tallyfin {

// One user-perceived character of the title with its colour.
struct TitleRun {
    QString text;
    QColor color;

    bool operator==(const TitleRun&) const = default;
};

// What a tray that draws no title shows in its place: the 5-hour figure ("73", "8", or "--" with
// no data) in a colour of its own.
struct TrayFigure {
    QString text;
    QColor color;

    bool operator==(const TrayFigure&) const = default;
};

// The status item's title: coloured runs, plus the base colour that tints its icon beside a drawn
// title, the figure an icon without the title shows, and whether an allowance is at or near its
// limit, for which the item asks the user's attention.
struct StyledTitle {
    std::vector<TitleRun> runs;
    QColor baseColor;
    TrayFigure figure;
    bool needsAttention = false;

    [[nodiscard]] QString plainText() const;
    bool operator==(const StyledTitle&) const = default;
};

// The font every run is drawn in: 11 px, medium weight.
[[nodiscard]] QFont statusTitleFont();

// The app's presence in the desktop's panel: a styled title, a tooltip, an accessible label, a
// menu, and a click that reports where the item is on screen.
class StatusItem {
public:
    // Receives the item's rectangle in global coordinates, for anchoring the panel below it.
    using ClickHandler = std::function<void(QRect anchor)>;

    virtual ~StatusItem() = default;

    virtual void setTitle(const StyledTitle& title) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setAccessibleLabel(const QString& text) = 0;
    virtual void setClickHandler(ClickHandler handler) = 0;
    virtual void setMenu(const StatusMenu& menu) = 0;
    virtual void setMenuHandler(StatusMenuHandler handler) = 0;
    // The panel opened at the item, or closed: while it is open, the item shows no hover tooltip,
    // which would cover part of it.
    virtual void setPanelShown(bool shown) = 0;
    // Shows the item again where something other than the app took it away (a window manager
    // that closed the strip's window).
    virtual void reveal() = 0;
    [[nodiscard]] virtual QRect anchorRect() const = 0;
};

}  // namespace tallyfin
