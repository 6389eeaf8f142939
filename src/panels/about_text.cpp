/*
 * Looks up the About and splash cards' words in the "About" context of the loaded catalogue; text
 * with no translation comes back in English.
 */
#include "panels/about_text.h"

#include <QCoreApplication>

namespace tallyfin {

QString aboutText(const char* english) {
    return QCoreApplication::translate("About", english);
}

QString versionLine(std::string_view version) {
    //: %1 is the app's version, such as "1.2.0".
    return QCoreApplication::translate("About", "Version %1")
        .arg(QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())));
}

}  // namespace tallyfin
