#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>
#include <string_view>

namespace tallyfin {

class RoundedWindowOutline;

// The borderless, always-on-top window of the launch card. Its corners are transparent, it casts
// its own soft shadow inside a margin, and it can be dragged by its background. Without a
// compositing manager, which would leave the corners and the margin black, the window is the card
// alone, cut to its rounded outline.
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
    void castShadow(bool compositing);

    QWidget* card_;
    RoundedWindowOutline* outline_;
    std::optional<QPoint> dragOffset_;
};

}  // namespace tallyfin
