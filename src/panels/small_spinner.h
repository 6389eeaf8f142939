#pragma once

#include <QTimer>
#include <QWidget>

namespace tallyfin {

// A small indeterminate progress spinner. It animates only while it is on screen.
class SmallSpinner : public QWidget {
    Q_OBJECT

public:
    explicit SmallSpinner(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer_;
    int step_ = 0;
};

}  // namespace tallyfin
