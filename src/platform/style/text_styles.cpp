/*
 * Maps each named text style to the application's font at a fixed pixel size and weight.
 */
#include "platform/style/text_styles.h"

#include <QApplication>

namespace tallyfin {

QFont systemFont(int pixelSize, QFont::Weight weight) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QFont textStyleFont(TextStyle style) {
    switch (style) {
        case TextStyle::title2:
            return systemFont(17);
        case TextStyle::headline:
            return systemFont(13, QFont::DemiBold);
        case TextStyle::body:
            return systemFont(13);
        case TextStyle::callout:
            return systemFont(12);
        case TextStyle::caption:
            return systemFont(10);
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; it falls
    // back to the body size.
    return systemFont(13);
}

}  // namespace tallyfin
