#pragma once

#include <QWidget>

#include "panels/window_row_content.h"

class QLabel;

namespace tallyfin {

class AllowanceBar;

// One allowance row of the panel: caption, bar and percentages, hourly rate, reset lines and
// the forecast.
class UsageWindowView : public QWidget {
    Q_OBJECT

public:
    explicit UsageWindowView(QWidget* parent = nullptr);

    void setContent(const WindowRowContent& content);

private:
    QLabel* caption_;
    AllowanceBar* bar_;
    QWidget* percentages_;
    QLabel* used_;
    QLabel* remaining_;
    QLabel* unavailable_;
    QLabel* hourlyRate_;
    QWidget* reset_;
    QLabel* resetMoment_;
    QLabel* countdown_;
    QLabel* forecast_;
};

}  // namespace tallyfin
