/*
 * Translates a lower layer's message in the "Message" context and returns it as a UTF-8 string.
 */
#include "panels/message_text.h"

#include <QCoreApplication>

namespace tallyfin {

std::string messageText(const std::string& english) {
    return QCoreApplication::translate("Message", english.c_str()).toStdString();
}

}  // namespace tallyfin
