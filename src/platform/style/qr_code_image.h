#pragma once

#include <QImage>
#include <string_view>

namespace tallyfin {

// A QR code of `text`, one pixel per module with a two-module light border; a null image when
// `text` is empty or cannot be encoded.
[[nodiscard]] QImage qrCodeImage(std::string_view text);

}  // namespace tallyfin
