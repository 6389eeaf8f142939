#pragma once

#include <QProgressBar>
#include <optional>

#include "panels/window_row_content.h"

namespace tallyfin {

// An allowance bar with a thin mark at the share of the window gone by, so that a bar reaching
// past the mark reads as use ahead of an even pace. Its accessible description says the share.
class ElapsedMarkBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ElapsedMarkBar(QWidget* parent = nullptr);

    // No mark when absent.
    void setElapsedMark(const std::optional<WindowRowContent::ElapsedMark>& mark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> elapsedPercent_;
};

}  // namespace tallyfin
