#pragma once

#include <QIconEngine>

#include "platform/statusitem/status_item.h"

namespace tallyfin {

// The figure icon at whatever size a tray gives it: trays that embed the item's own window
// choose its size, and the digits are drawn for it rather than scaled from another size.
class FigureIconEngine final : public QIconEngine {
public:
    FigureIconEngine(TrayFigure figure, bool needsAttention);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    [[nodiscard]] QIconEngine* clone() const override;

private:
    [[nodiscard]] QImage image(int pixelSize) const;

    TrayFigure figure_;
    bool needsAttention_;
};

}  // namespace tallyfin
