/*
 * Draws the QR code on a fixed 166 × 166 tile (150 for the code plus 8 of padding on each side).
 * The tile is a rounded rectangle in the tile colour, with the image drawn into the inner square.
 */
#include "panels/qr_code_tile.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

#include "panels/about_text.h"
#include "platform/style/palette.h"

namespace tallyfin {

QrCodeTile::QrCodeTile(QImage code, QWidget* parent) : QWidget(parent), code_(std::move(code)) {
    setFixedSize(codeSide + 2 * padding, codeSide + 2 * padding);
    setAccessibleName(aboutText(qrCodeAccessibleName));
}

void QrCodeTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::qrCodeTile());
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    // Turning smoothing off keeps the code's square modules crisp when the image is scaled,
    // instead of blending their edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(padding, padding, codeSide, codeSide), code_);
}

}  // namespace tallyfin
