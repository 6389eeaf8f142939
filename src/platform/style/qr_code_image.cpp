/*
 * Encodes text with libqrencode in 8-bit mode at error-correction level M, and copies the modules
 * into a white grayscale image as black pixels. The encoded code is freed through a unique_ptr
 * deleter.
 */
#include "platform/style/qr_code_image.h"

#include <qrencode.h>

#include <memory>
#include <string>

namespace tallyfin {
namespace {

constexpr int quietModules = 2;

struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

QImage qrCodeImage(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const std::string data(text);
    // Version 0 lets the library pick the smallest symbol version that fits the data.
    const std::unique_ptr<QRcode, QrCodeDeleter> code(
        QRcode_encodeString8bit(data.c_str(), 0, QR_ECLEVEL_M));
    if (!code || code->width <= 0) {
        return {};
    }
    const int modules = code->width;
    // A 21-module code gives an image 25 pixels on a side.
    const int side = modules + 2 * quietModules;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < modules; ++y) {
        uchar* line = image.scanLine(y + quietModules);
        for (int x = 0; x < modules; ++x) {
            const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(modules) +
                               static_cast<std::size_t>(x);
            // Only the low bit of each byte marks a dark module; libqrencode uses the other bits
            // for its own information.
            if ((code->data[index] & 1U) != 0) {
                line[x + quietModules] = 0;
            }
        }
    }
    return image;
}

}  // namespace tallyfin
