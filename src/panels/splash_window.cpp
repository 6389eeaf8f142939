/*
 * Hosts the splash card in a frameless, translucent, always-on-top tool window. With compositing,
 * the card gets a drop shadow and the window grows by shadowMargin on every side to hold it;
 * without compositing, the window is exactly the card. RoundedWindowOutline reports compositing
 * changes through its callback. The callback reapplies the shadow and re-centres the window,
 * because its size has just changed.
 */
#include "panels/splash_window.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "panels/splash_screen_view.h"
#include "platform/desktop/rounded_window_outline.h"
#include "platform/style/palette.h"

namespace tallyfin {
SplashWindow::SplashWindow(std::string_view version)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle("Tallyfin");
    // A translucent background lets the rounded corners and the shadow margin show what lies
    // behind the window.
    setAttribute(Qt::WA_TranslucentBackground);

    card_ = new SplashScreenView(version, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(card_);
    outline_ =
        new RoundedWindowOutline(*this, SplashScreenView::cornerRadius, [this](bool compositing) {
            castShadow(compositing);
            centreOnScreen();
        });
    // Applies the compositing state once at construction; later changes arrive through the
    // outline's callback.
    castShadow(outline_->isCompositing());
}

void SplashWindow::castShadow(bool compositing) {
    const int margin = compositing ? shadowMargin : 0;
    if (compositing) {
        // A new effect is made each time; setGraphicsEffect deletes any effect already installed
        // on the card.
        auto* shadow = new QGraphicsDropShadowEffect(card_);
        shadow->setColor(Palette::cardShadow());
        shadow->setBlurRadius(shadowMargin * 1.5);
        shadow->setOffset(0, 6);
        card_->setGraphicsEffect(shadow);
    } else {
        card_->setGraphicsEffect(nullptr);
    }
    layout()->setContentsMargins(margin, margin, margin, margin);
    // With compositing the window is 360 + 48 = 408 by 220 + 48 = 268; without it, 360 by 220.
    setFixedSize(SplashScreenView::cardWidth + 2 * margin,
                 SplashScreenView::cardHeight + 2 * margin);
}

void SplashWindow::centreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        // Available geometry excludes areas such as taskbars, so the card is centred in the usable
        // part of the screen.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The window manager moves the window where it can (also on Wayland); otherwise it follows
    // the pointer by hand.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        return;
    }
    // Keeping the offset between the pointer and the window's top-left corner stops the window
    // jumping to the pointer when the drag begins.
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void SplashWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *dragOffset_);
    }
}

void SplashWindow::mouseReleaseEvent(QMouseEvent*) {
    // Any release ends a manual drag; later moves are ignored until the next left press.
    dragOffset_.reset();
}

}  // namespace tallyfin
