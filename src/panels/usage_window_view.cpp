#include "panels/usage_window_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "panels/elapsed_mark_bar.h"
#include "panels/panel_label.h"

namespace tallyfin {
namespace {

constexpr int barSteps = 1000;

ElapsedMarkBar* makeBar(QWidget* parent) {
    auto* bar = new ElapsedMarkBar(parent);
    bar->setRange(0, barSteps);
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    bar->setStyleSheet(
        "QProgressBar { background: rgba(255, 255, 255, 38); border: none; border-radius: 3px; }"
        "QProgressBar::chunk { background: #0A84FF; border-radius: 3px; }");
    return bar;
}

}  // namespace

UsageWindowView::UsageWindowView(QWidget* parent)
    : QWidget(parent),
      caption_(makeLabel(12, ColorRole::secondaryText, this)),
      bar_(makeBar(this)),
      percentages_(new QWidget(this)),
      used_(makeLabel(11, ColorRole::primary, percentages_)),
      remaining_(makeLabel(11, ColorRole::primary, percentages_)),
      unavailable_(makeLabel(11, ColorRole::secondaryText, this)),
      hourlyRate_(makeLabel(11, ColorRole::secondaryText, this)),
      reset_(new QWidget(this)),
      resetMoment_(makeLabel(11, ColorRole::primary, reset_)),
      countdown_(makeLabel(11, ColorRole::secondaryText, reset_)),
      forecast_(makeLabel(11, ColorRole::secondaryText, this)) {
    unavailable_->setText(usageUnavailableText);

    auto* percentagesLayout = new QHBoxLayout(percentages_);
    percentagesLayout->setContentsMargins(0, 0, 0, 0);
    percentagesLayout->addWidget(used_);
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

    const auto& allowance = content.allowance;
    if (allowance) {
        bar_->setValue(static_cast<int>(std::lround(allowance->usedPercent * barSteps / 100.0)));
        showText(*used_, allowance->used);
        showText(*remaining_, allowance->remaining);
        bar_->setElapsedMark(allowance->elapsed);
    }
    bar_->setVisible(allowance.has_value());
    percentages_->setVisible(allowance.has_value());
    unavailable_->setVisible(!allowance.has_value());

    showOptionalText(*hourlyRate_, content.hourlyRate);

    if (content.reset) {
        resetMoment_->setText(toQString(content.reset->moment));
        countdown_->setText(toQString(content.reset->countdown));
    }
    reset_->setVisible(content.reset.has_value());

    if (content.forecast) {
        showText(*forecast_, *content.forecast);
    }
    forecast_->setVisible(content.forecast.has_value());
}

}  // namespace tallyfin
