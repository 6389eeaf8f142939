#include "panels/about_view.h"

#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "panels/about_text.h"
#include "panels/divider_line.h"
#include "panels/glowing_symbol.h"
#include "panels/panel_button.h"
#include "panels/panel_label.h"
#include "panels/qr_code_tile.h"
#include "platform/style/palette.h"
#include "platform/style/text_styles.h"

namespace tallyfin {
namespace {

constexpr CardGlow aboutGlow{CardGlow::Anchor::topCenter, 0.28, 180};
constexpr qreal cornerRadius = 18;
constexpr CardShape aboutShape{AboutView::cardWidth, cornerRadius, aboutGlow};

}  // namespace

AboutView::AboutView(std::string_view version, QImage supportCode, std::function<void()> dismiss,
                     QWidget* parent)
    : CardView(aboutShape, parent), dismiss_(std::move(dismiss)) {
    setAccessibleName(aboutText(aboutTitle));
    setPalette(Palette::darkPalette());
    setFont(textStyleFont(TextStyle::body));

    // Screen readers read the children in the order they were made, so they are made top to
    // bottom as they are shown.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(14);
    layout->addWidget(makeGlowingSymbol(38, 12, this), 0, Qt::AlignHCenter);

    QFont titleFont = textStyleFont(TextStyle::title2);
    titleFont.setWeight(QFont::Bold);
    // Each line may take two in a longer language, centred as one.
    QLabel* title = makeCentredLabel(titleFont, Palette::whiteAt(1.0f), this);
    title->setText(aboutText(aboutTitle));
    layout->addWidget(title);

    QLabel* taglineLabel =
        makeCentredLabel(textStyleFont(TextStyle::body), Palette::whiteAt(0.7f), this);
    taglineLabel->setText(aboutText(tagline));
    layout->addWidget(taglineLabel);

    QLabel* legal =
        makeCentredLabel(textStyleFont(TextStyle::caption), Palette::whiteAt(0.65f), this);
    legal->setText(aboutText(legalNotice));
    layout->addWidget(legal);

    layout->addWidget(new DividerLine(Palette::whiteAt(0.25f), this));

    // Without a support address there is nothing to scan, so the invitation goes with the code.
    if (!supportCode.isNull()) {
        layout->addWidget(new QrCodeTile(std::move(supportCode), this), 0, Qt::AlignHCenter);
        QLabel* scan =
            makeCentredLabel(textStyleFont(TextStyle::headline), Palette::whiteAt(1.0f), this);
        scan->setText(aboutText(scanForSupport));
        layout->addWidget(scan);
    }

    QLabel* versionLabel =
        makeCentredLabel(textStyleFont(TextStyle::caption), Palette::whiteAt(0.65f), this);
    versionLabel->setText(versionLine(version));
    layout->addWidget(versionLabel);

    auto* close = new PanelButton(aboutText(closeTitle), this);
    connect(close, &PanelButton::clicked, this, [this] { dismiss_(); });
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

}  // namespace tallyfin
