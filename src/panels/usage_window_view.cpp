/*
 * Shows one allowance row, built once with every label; setContent writes the text of the parts
 * present in a WindowRowContent and hides the others. The fixed unavailable line stands in for the
 * bar and percentages whenever the allowance is absent.
 */
#include "panels/usage_window_view.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "panels/allowance_bar.h"
#include "panels/panel_label.h"
#include "platform/style/text_styles.h"

namespace tallyfin {

// used_, remaining_, resetMoment_ and countdown_ take percentages_ and reset_ as their parents, so
// those two must stay declared before them in the class.
UsageWindowView::UsageWindowView(QWidget* parent)
    : QWidget(parent),
      caption_(makeLabel(12, ColorRole::secondaryText, this)),
      bar_(new AllowanceBar(this)),
      percentages_(new QWidget(this)),
      used_(makeLabel(11, ColorRole::primary, percentages_)),
      remaining_(makeLabel(11, ColorRole::primary, percentages_)),
      unavailable_(makeLabel(11, ColorRole::secondaryText, this)),
      hourlyRate_(makeLabel(11, ColorRole::secondaryText, this)),
      reset_(new QWidget(this)),
      resetMoment_(makeLabel(11, ColorRole::primary, reset_)),
      countdown_(makeLabel(11, ColorRole::secondaryText, reset_)),
      forecast_(makeWrappingLabel(systemFont(11), ColorRole::secondaryText, this)) {
    // Translated once here; the WindowRow context matches the QT_TRANSLATE_NOOP mark on
    // usageUnavailableText, so the translation can be found.
    unavailable_->setText(QCoreApplication::translate("WindowRow", usageUnavailableText));

    auto* percentagesLayout = new QHBoxLayout(percentages_);
    percentagesLayout->setContentsMargins(0, 0, 0, 0);
    percentagesLayout->addWidget(used_);
    // The stretch pushes the remaining share to the right edge.
    percentagesLayout->addStretch(1);
    percentagesLayout->addWidget(remaining_);

    auto* resetLayout = new QVBoxLayout(reset_);
    resetLayout->setContentsMargins(0, 0, 0, 0);
    resetLayout->setSpacing(3);
    resetLayout->addWidget(resetMoment_);
    resetLayout->addWidget(countdown_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);
    layout->addWidget(caption_);
    layout->addWidget(bar_);
    layout->addWidget(percentages_);
    layout->addWidget(unavailable_);
    layout->addWidget(hourlyRate_);
    layout->addWidget(reset_);
    layout->addWidget(forecast_);
}

void UsageWindowView::setContent(const WindowRowContent& content) {
    caption_->setText(toQString(content.caption));
    // The bar is read out under the caption's name.
    bar_->setAccessibleName(caption_->text());

    const auto& allowance = content.allowance;
    if (allowance) {
        bar_->setUsedPercent(allowance->usedPercent);
        showText(*used_, allowance->used);
        showText(*remaining_, allowance->remaining);
        bar_->setElapsedMark(allowance->elapsed);
    }
    // Exactly one of these is visible: the bar with its percentages, or the unavailable line. An
    // absent allowance leaves the bar's old values in place but hidden.
    bar_->setVisible(allowance.has_value());
    percentages_->setVisible(allowance.has_value());
    unavailable_->setVisible(!allowance.has_value());

    showOptionalText(*hourlyRate_, content.hourlyRate);

    if (content.reset) {
        resetMoment_->setText(toQString(content.reset->moment));
        countdown_->setText(toQString(content.reset->countdown));
    }
    // Both reset lines are shown or hidden together.
    reset_->setVisible(content.reset.has_value());

    if (content.forecast) {
        showText(*forecast_, *content.forecast);
    }
    forecast_->setVisible(content.forecast.has_value());
    // A forecast of a longer language may take two lines; the panel learns so from the row.
    updateGeometry();
}

}  // namespace tallyfin
