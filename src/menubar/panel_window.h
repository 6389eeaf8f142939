#pragma once

#include <QWidget>
#include <functional>

#include "platform/desktop/transient_window.h"
#include "platform/desktop/x11_focus_watch.h"

namespace tallyfin {

// The frameless window that holds the panel. It hides itself when it loses the activation it
// gained, or on an Escape that its content left alone, and gives back its native window once
// hidden. It reports when a widget it watches changes size. Screen readers know it as a window
// named by its title; task managers and pagers leave it out.
class PanelWindow final : public TransientWindow {
    Q_OBJECT

public:
    // `hidden` hears of each hiding, whatever its cause.
    PanelWindow(std::function<void()> dismissed, std::function<void()> contentResized,
                std::function<void()> hidden);

    // Whether the window paints the card's backdrop, rounded by `cornerRadius`, beneath its
    // content: where the panel scrolls, the scroll bar stands beside the card, and the window's
    // own pixels there would be clear (black, without a compositing manager).
    void setBackdrop(bool shown, qreal cornerRadius);

    // Hiding the active window takes its activation while it still counts as shown; that loss is
    // not a dismissal. Escape hides it this way.
    void hideOnPurpose();
    // Hides it because the user clicked elsewhere.
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> dismissed_;
    std::function<void()> contentResized_;
    std::function<void()> hidden_;
    bool activatedSinceShown_ = false;
    bool backdrop_ = false;
    qreal backdropRadius_ = 0;
    X11FocusWatch* focusWatch_;
};

}  // namespace tallyfin
