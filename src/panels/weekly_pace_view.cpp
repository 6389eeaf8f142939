/*
 * Shows the weekly pace row: a fixed, translated header with the optional verdict at its right and
 * the daily line beneath. setContent hides the verdict when it is absent but always sets the daily
 * line.
 */
#include "panels/weekly_pace_view.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "panels/panel_label.h"
#include "platform/style/text_styles.h"

namespace tallyfin {

// Screen readers read the labels in the order they are made: the header, then the verdict in
// words, then the daily line.
WeeklyPaceView::WeeklyPaceView(QWidget* parent)
    : QWidget(parent),
      header_(makeLabel(12, ColorRole::secondaryText, this)),
      verdict_(makeLabel(textStyleFont(TextStyle::body), ColorRole::secondaryLabel, this)),
      dailyLine_(makeLabel(11, ColorRole::secondaryText, this)) {
    header_->setText(QCoreApplication::translate("PaceRow", weeklyPaceHeader));

    // Made without a parent; addLayout below adopts it into this widget's layout.
    auto* headerLayout = new QHBoxLayout;
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(header_);
    headerLayout->addStretch(1);
    headerLayout->addWidget(verdict_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(5);
    layout->addLayout(headerLayout);
    layout->addWidget(dailyLine_);
}

void WeeklyPaceView::setContent(const PaceRowContent& content) {
    if (content.verdict) {
        showText(*verdict_, *content.verdict);
    }
    verdict_->setVisible(content.verdict.has_value());
    // The daily line is never hidden, unlike the verdict.
    showText(*dailyLine_, content.dailyLine);
}

}  // namespace tallyfin
