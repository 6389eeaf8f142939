#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>
#include <string_view>

namespace tallyfin {

// The borderless, always-on-top window of the launch card. Its corners are transparent, it casts
// its own soft shadow inside a margin, and it can be dragged by its background.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int shadowMargin = 24;

    explicit SplashWindow(std::string_view version);

    // Centres the card on the primary screen.
    void centreOnScreen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QPoint> dragOffset_;
};

}  // namespace tallyfin
