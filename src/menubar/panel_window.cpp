#include "menubar/panel_window.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <utility>

#include "platform/desktop/taskbar_exclusion.h"
#include "platform/style/card_background.h"

namespace tallyfin {
namespace {

// Qt gives a plain widget the role of a filler even where it is a window; a screen reader
// announces a window by its title as it opens.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
    if (className == QLatin1String(PanelWindow::staticMetaObject.className()) &&
        object != nullptr) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

PanelWindow::PanelWindow(std::function<void()> dismissed, std::function<void()> contentResized,
                         std::function<void()> hidden)
    : TransientWindow(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      dismissed_(std::move(dismissed)),
      contentResized_(std::move(contentResized)),
      hidden_(std::move(hidden)),
      focusWatch_(new X11FocusWatch(*this)) {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(accessibleWindow);
}

void PanelWindow::setBackdrop(bool shown, qreal cornerRadius) {
    if (shown == backdrop_ && cornerRadius == backdropRadius_) {
        return;
    }
    backdrop_ = shown;
    backdropRadius_ = cornerRadius;
    update();
}

void PanelWindow::paintEvent(QPaintEvent* /*event*/) {
    if (backdrop_) {
        QPainter painter(this);
        paintCardBackdrop(painter, rect(), backdropRadius_);
    }
}

void PanelWindow::hideOnPurpose() {
    activatedSinceShown_ = false;
    hide();
}

bool PanelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && isVisible()) {
        contentResized_();
    }
    return QWidget::eventFilter(watched, event);
}

void PanelWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt tells screen readers nothing when a window's title changes, and the About card renames
    // the window while it is open.
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        return;
    }
    if (event->type() != QEvent::ActivationChange || !isVisible()) {
        return;
    }
    // Only a loss of the activation this showing gained closes the window: a late notice of an
    // earlier one must not close it as it opens again, nor must Qt's word on X11 that no window
    // is active while the server has not taken the focus from this one.
    if (isActiveWindow()) {
        activatedSinceShown_ = true;
    } else if (activatedSinceShown_ && focusWatch_->focusLeft()) {
        dismiss();
    }
}

void PanelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The native window is new with each showing, and not mapped yet.
    leaveOffTaskbarAndPager(*this);
    activatedSinceShown_ = isActiveWindow();
}

void PanelWindow::hideEvent(QHideEvent* event) {
    TransientWindow::hideEvent(event);
    hidden_();
}

void PanelWindow::keyPressEvent(QKeyEvent* event) {
    // No click on the item follows a key, so a click on the item right after it, however quick,
    // is one of its own: it opens the panel again.
    if (event->key() == Qt::Key_Escape) {
        hideOnPurpose();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PanelWindow::dismiss() {
    hideOnPurpose();
    dismissed_();
}

}  // namespace tallyfin
