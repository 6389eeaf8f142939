#pragma once

#include <QProgressBar>
#include <optional>

#include "panels/window_row_content.h"

namespace tallyfin {

// The thin blue bar of an allowance row. It draws the used share exactly, while the value it
// reports to screen readers is the whole percent the row's text shows, out of 100. A thin mark
// at the share of the window gone by makes a bar reaching past it read as use ahead of an even
// pace; its accessible description says the share.
class AllowanceBar : public QProgressBar {
    Q_OBJECT

public:
    static constexpr int barHeight = 6;

    explicit AllowanceBar(QWidget* parent = nullptr);

    // `usedPercent` from 0 to 100.
    void setUsedPercent(double usedPercent);
    // No mark when absent.
    void setElapsedMark(const std::optional<WindowRowContent::ElapsedMark>& mark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double usedPercent_ = 0;
    std::optional<double> elapsedPercent_;
};

}  // namespace tallyfin
