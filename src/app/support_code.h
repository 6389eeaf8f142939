#pragma once

#include <QImage>
#include <string_view>

namespace tallyfin {

// The About card's QR code of the build's support address. Only a build configured with an
// address draws one (support_code_qr.cpp), so only such a build needs a QR encoder; any other
// has none (support_code_none.cpp).
[[nodiscard]] QImage supportCode(std::string_view supportUrl);

}  // namespace tallyfin
