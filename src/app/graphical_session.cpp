/*
 * Picks the session kind from the display variables, unset and empty alike counting as absent.
 */
#include "app/graphical_session.h"

namespace tallyfin {
namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

GraphicalSession graphicalSession(const char* display, const char* waylandDisplay) {
    // DISPLAY wins, so XWayland beside a compositor counts as X11.
    if (isSet(display)) {
        return GraphicalSession::x11;
    }
    if (isSet(waylandDisplay)) {
        return GraphicalSession::waylandOnly;
    }
    return GraphicalSession::none;
}

}  // namespace tallyfin
