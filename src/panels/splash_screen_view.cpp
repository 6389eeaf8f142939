/*
 * Lays out the launch card's content on a CardView with a centred glow. The glowing symbol, app
 * name, version line and tagline are stacked and horizontally centred. The text is white at
 * different alphas, so each line steps down in emphasis. The height is fixed at cardHeight; width
 * and corner radius come from the card shape.
 */
#include "panels/splash_screen_view.h"

#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "panels/about_text.h"
#include "panels/glowing_symbol.h"
#include "panels/panel_label.h"
#include "platform/style/palette.h"
#include "platform/style/text_styles.h"

namespace tallyfin {
namespace {

constexpr CardGlow splashGlow{CardGlow::Anchor::center, 0.32, 150};
constexpr CardShape splashShape{SplashScreenView::cardWidth, SplashScreenView::cornerRadius,
                                splashGlow};

}  // namespace

SplashScreenView::SplashScreenView(std::string_view version, QWidget* parent)
    : CardView(splashShape, parent) {
    setFixedHeight(cardHeight);

    QLabel* name = makeLabel(systemFont(28, QFont::Bold), Palette::whiteAt(1.0f), this);
    name->setText(appName);

    QLabel* versionLabel =
        makeLabel(textStyleFont(TextStyle::caption), Palette::whiteAt(0.6f), this);
    versionLabel->setText(versionLine(version));

    QLabel* taglineLabel =
        makeLabel(textStyleFont(TextStyle::callout), Palette::whiteAt(0.7f), this);
    taglineLabel->setText(aboutText(tagline));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    // Equal stretches above and below the stack centre it vertically in the card's fixed 220 px
    // height.
    layout->addStretch(1);
    layout->addWidget(makeGlowingSymbol(44, 14, this), 0, Qt::AlignHCenter);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addWidget(versionLabel, 0, Qt::AlignHCenter);
    layout->addWidget(taglineLabel, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

}  // namespace tallyfin
