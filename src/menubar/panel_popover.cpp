#include "menubar/panel_popover.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "menubar/popover_placement.h"

namespace tallyfin {
namespace {

// Releases its native window, and with it the backing store's shared memory, once hidden; the
// next show() creates them again.
class PopupWindow final : public QWidget {
public:
    PopupWindow() : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint) {}

protected:
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!isVisible()) {
                    destroy();
                }
            },
            Qt::QueuedConnection);
    }
};

}  // namespace

PanelPopover::PanelPopover(std::function<std::unique_ptr<QWidget>()> makeContent)
    : makeContent_(std::move(makeContent)), window_(std::make_unique<PopupWindow>()) {
    window_->setWindowTitle(QStringLiteral("Codex Usage"));
    window_->setAttribute(Qt::WA_TranslucentBackground);
    // The press that closes the popup must not reach the status item, or its release would
    // open the panel again at once.
    window_->setAttribute(Qt::WA_NoMouseReplay);
    // The window takes the panel's own size (290 wide), so no transparent margin of it catches
    // clicks meant for what lies below.
    auto* layout = new QVBoxLayout(window_.get());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
}

PanelPopover::~PanelPopover() = default;

bool PanelPopover::isShown() const {
    return window_->isVisible();
}

void PanelPopover::show(QRect anchor) {
    if (makeContent_) {
        window_->layout()->addWidget(makeContent_().release());
        makeContent_ = nullptr;
    }
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    window_->adjustSize();
    const QSize size = window_->size();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(QPoint(), size);
    window_->move(popoverGeometry(anchor, size, area).topLeft());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void PanelPopover::close() {
    window_->hide();
}

}  // namespace tallyfin
