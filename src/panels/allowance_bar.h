#pragma once

#include <QProgressBar>

namespace tallyfin {

// The thin blue bar of an allowance row. It draws the used share exactly, while the value it
// reports to screen readers is the whole percent the row's text shows, out of 100.
class AllowanceBar : public QProgressBar {
    Q_OBJECT

public:
    static constexpr int barHeight = 6;

    explicit AllowanceBar(QWidget* parent = nullptr);

    // `usedPercent` from 0 to 100.
    void setUsedPercent(double usedPercent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double usedPercent_ = 0;
};

}  // namespace tallyfin
