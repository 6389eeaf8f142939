#pragma once

#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "platform/statusitem/status_menu.h"

namespace tallyfin {

// Replaces the actions of `qmenu` with the entries of `menu`, in the app's dark look. Choosing an
// action hands its command to `handler` on the next turn of the event loop, once the menu has
// closed; the actions keep showing `menu` until they are filled again.
void fillQMenu(QMenu& qmenu, const StatusMenu& menu, StatusMenuHandler handler);

// Pops `menu` up at `place` as a menu of its own that goes once it closes, in place of the one
// `open` still holds. `parent` may be null.
void popUpStatusMenu(QPointer<QMenu>& open, QWidget* parent, const StatusMenu& menu,
                     StatusMenuHandler handler, QPoint place);

}  // namespace tallyfin
