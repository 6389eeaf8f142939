#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>

namespace tallyfin {

// Tells whether the X server took the keyboard focus from a window, for a window that closes
// when it loses the activation. Qt's X11 plugin (Xwayland's too) reports the app inactive 100 ms
// after one of its windows lost the server's focus, unless the server's FocusIn for one of them
// came first; its own request to activate a window, which the window hears back, counts as the
// focus at once and does not stop that countdown. A window shown within those 100 ms of hiding
// another is thus reported inactive while the window manager is about to focus it. A loss of
// the activation is the user's doing only once the server's FocusOut for the window says so.
class X11FocusWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit X11FocusWatch(QWidget& window);
    ~X11FocusWatch() override;

    // Whether the server took the focus from the window since it was last shown or focused. Off
    // X11 Qt's word is the only one there is: always.
    [[nodiscard]] bool focusLeft() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool onX11_ = false;
    bool focusLeft_ = false;
};

}  // namespace tallyfin
