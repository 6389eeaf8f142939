/*
 * Joins a title's coloured runs, in order and with nothing between them, into plain text, and
 * builds the font every run is drawn in.
 */
#include "platform/statusitem/status_item.h"

namespace tallyfin {

QString StyledTitle::plainText() const {
    QString text;
    for (const auto& run : runs) {
        text += run.text;
    }
    return text;
}

QFont statusTitleFont() {
    QFont font;
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    return font;
}

}  // namespace tallyfin
