#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <string_view>

#include "panels/card_view.h"

namespace tallyfin {

// The dark About card: symbol, name, tagline, legal notice, the support QR code with its "Scan for
// support" line (both left out when `supportCode` is null), the version and a Close button that
// calls `dismiss`.
class AboutView : public CardView {
    Q_OBJECT

public:
    static constexpr int cardWidth = 300;

    AboutView(std::string_view version, QImage supportCode, std::function<void()> dismiss,
              QWidget* parent = nullptr);

private:
    std::function<void()> dismiss_;
};

}  // namespace tallyfin
