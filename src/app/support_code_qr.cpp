/*
 * Draws the support address as a QR code image.
 */
#include "app/support_code.h"
#include "platform/style/qr_code_image.h"

namespace tallyfin {

QImage supportCode(std::string_view supportUrl) {
    return qrCodeImage(supportUrl);
}

}  // namespace tallyfin
