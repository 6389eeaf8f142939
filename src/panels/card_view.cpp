#include "panels/card_view.h"

#include <QPainter>

namespace tallyfin {

CardView::CardView(const CardShape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
    setFixedWidth(shape_.width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSize CardView::sizeHint() const {
    const int height = heightForWidth(shape_.width);
    return height >= 0 ? QSize(shape_.width, height) : QWidget::sizeHint();
}

void CardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The glow sits at the leading corner, so a right-to-left card is the mirror image.
    if (isRightToLeft()) {
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    paintCardBackground(painter, rect(), shape_.glow, shape_.cornerRadius);
}

}  // namespace tallyfin
