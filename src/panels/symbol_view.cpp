#include "panels/symbol_view.h"

#include <QPainter>

namespace tallyfin {

SymbolView::SymbolView(Painter symbol, int pixelSize, const QColor& color, QWidget* parent)
    : QWidget(parent), symbol_(symbol), pixelSize_(pixelSize), color_(color) {
    setFixedSize(pixelSize, pixelSize);
}

QSize SymbolView::sizeHint() const {
    return {pixelSize_, pixelSize_};
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The painter's device may be sharper than the screen, for instance an image being saved.
    painter.drawPixmap(0, 0, symbol_(pixelSize_, color_, painter.device()->devicePixelRatioF()));
}

}  // namespace tallyfin
