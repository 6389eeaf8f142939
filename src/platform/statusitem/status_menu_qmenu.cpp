#include "platform/statusitem/status_menu_qmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <memory>

#include "platform/style/palette.h"

namespace tallyfin {
namespace {

// An ampersand marks the next letter as a mnemonic; a doubled one is shown as it is.
QString escapedText(QString label) {
    return label.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

void fillQMenu(QMenu& qmenu, const StatusMenu& menu, StatusMenuHandler handler) {
    qmenu.clear();
    // Screen readers announce the menu by this name, and tools find it by it.
    //: The name screen readers give the item's own menu, where the app draws it.
    qmenu.setWindowTitle(QCoreApplication::translate("StatusItem", "Tallyfin menu"));
    // The menu opens beside the app's dark surfaces, whatever the desktop's colours. Qt's own
    // style etches a disabled entry (the title) with the light colour, which on a dark menu
    // reads as a blur.
    QPalette palette = Palette::darkPalette();
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    qmenu.setPalette(palette);
    const auto shared = std::make_shared<const StatusMenuHandler>(std::move(handler));
    for (const StatusMenuEntry& entry : menu.entries) {
        if (entry.kind == StatusMenuEntry::Kind::separator) {
            qmenu.addSeparator();
            continue;
        }
        QAction* action = qmenu.addAction(escapedText(entry.label));
        action->setEnabled(entry.enabled);
        if (entry.kind == StatusMenuEntry::Kind::check) {
            action->setCheckable(true);
            action->setChecked(entry.checked);
        }
        // The command may rebuild or close the menu, which must not happen inside the action's
        // own signal; and a check mark changes only when the menu's owner says so.
        QObject::connect(
            action, &QAction::triggered, &qmenu,
            [&qmenu, action, shared, command = entry.command, checked = entry.checked] {
                action->setChecked(checked);
                QMetaObject::invokeMethod(
                    &qmenu,
                    [shared, command] {
                        if (*shared) {
                            (*shared)(command);
                        }
                    },
                    Qt::QueuedConnection);
            });
    }
}

void popUpStatusMenu(QPointer<QMenu>& open, QWidget* parent, const StatusMenu& menu,
                     StatusMenuHandler handler, QPoint place) {
    delete open;
    open = new QMenu(parent);
    open->setAttribute(Qt::WA_DeleteOnClose);
    fillQMenu(*open, menu, std::move(handler));
    open->popup(place);
}

}  // namespace tallyfin
