/*
 * Builds the blue bar-chart SymbolView and gives it a centred drop shadow in the glow colour as
 * its graphics effect, parented to the symbol.
 */
#include "panels/glowing_symbol.h"

#include <QGraphicsDropShadowEffect>

#include "panels/symbol_view.h"
#include "platform/style/bar_chart_symbol.h"
#include "platform/style/palette.h"

namespace tallyfin {

QWidget* makeGlowingSymbol(int pixelSize, qreal glowRadius, QWidget* parent) {
    auto* symbol = new SymbolView(barChartSymbol, pixelSize, Palette::blue(), parent);
    auto* glow = new QGraphicsDropShadowEffect(symbol);
    glow->setColor(Palette::glow(0.7));
    glow->setBlurRadius(glowRadius * 2);
    glow->setOffset(0, 0);
    symbol->setGraphicsEffect(glow);
    return symbol;
}

}  // namespace tallyfin
