#pragma once

#include <QWidget>
#include <string_view>

namespace tallyfin {

// The launch card: symbol, name, version and tagline on the dark rounded card.
class SplashScreenView : public QWidget {
    Q_OBJECT

public:
    static constexpr int cardWidth = 360;
    static constexpr int cardHeight = 220;

    explicit SplashScreenView(std::string_view version, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tallyfin
