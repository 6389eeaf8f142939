#pragma once

#include <string_view>

#include "panels/card_view.h"

namespace tallyfin {

// The launch card: symbol, name, version and tagline on the dark rounded card.
class SplashScreenView : public CardView {
    Q_OBJECT

public:
    static constexpr int cardWidth = 360;
    static constexpr int cardHeight = 220;
    static constexpr qreal cornerRadius = 18;

    explicit SplashScreenView(std::string_view version, QWidget* parent = nullptr);
};

}  // namespace tallyfin
