#pragma once

#include <QWidget>

#include "panels/pace_row_content.h"

class QLabel;

namespace tallyfin {

// The weekly pace row under the weekly allowance: verdict and daily pace against the budget.
class WeeklyPaceView : public QWidget {
    Q_OBJECT

public:
    explicit WeeklyPaceView(QWidget* parent = nullptr);

    void setContent(const PaceRowContent& content);

private:
    QLabel* header_;
    QLabel* verdict_;
    QLabel* dailyLine_;
};

}  // namespace tallyfin
