#include "menubar/panel_popover.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "menubar/panel_window.h"
#include "menubar/popover_placement.h"
#include "panels/panel_content.h"
#include "platform/desktop/outside_click_watch.h"
#include "platform/desktop/rounded_window_outline.h"
#include "platform/desktop/window_place_keeper.h"
#include "platform/style/palette.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

constexpr qreal cornerRadius = 16;
// How long after the window closed itself, and how near the pointer's place then, a click on the
// item still counts as the one that closed it.
constexpr auto sameClick = 300ms;
constexpr int samePlace = 4;

}  // namespace

PanelPopover::PanelPopover(std::function<PopoverContent()> makeContent, MonotonicClock clock,
                           std::unique_ptr<WindowPlacer> placer)
    : makeContent_(std::move(makeContent)),
      clock_(std::move(clock)),
      placer_(std::move(placer)),
      window_(std::make_unique<PanelWindow>(
          [this] {
              dismissal_ = Dismissal{clock_(), QCursor::pos()};
          },
          [this] { fit(); },
          [this] {
              if (shownHandler_) {
                  shownHandler_(false);
              }
          })) {
    window_->setWindowTitle(panelText(panelTitle));
    window_->setAttribute(Qt::WA_TranslucentBackground);
    new RoundedWindowOutline(*window_, cornerRadius);
    new OutsideClickWatch(*window_, [this] { window_->dismiss(); });
    // A placer does the window manager's part itself; asking again would undo its work (sway
    // centres an X11 window again at each request).
    if (!placer_) {
        placeKeeper_ = new WindowPlaceKeeper(*window_, WindowPlaceKeeper::Measure::frame);
    }

    scrollArea_ = new QScrollArea(window_.get());
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The panel's commands take the focus; the scroll area follows it to keep them in view.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_->setAttribute(Qt::WA_TranslucentBackground);
    scrollArea_->viewport()->setAutoFillBackground(false);
    scrollArea_->setWidgetResizable(false);
    // A slim bar in the card's white, for the panel that only scrolls on a small screen at a
    // large scale.
    scrollArea_->verticalScrollBar()->setStyleSheet(
        QStringLiteral(
            "QScrollBar:vertical { background: transparent; width: 8px; margin: 16px 2px 16px 0; }"
            "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px; }"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(Palette::styleSheetColor(Palette::scrollBarHandle())));
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
}

PanelPopover::~PanelPopover() = default;

QWidget& PanelPopover::window() {
    return *window_;
}

bool PanelPopover::isShown() const {
    return window_->isVisible();
}

bool PanelPopover::takeRecentDismissal() {
    const bool recent = dismissal_ && clock_() - dismissal_->time < sameClick &&
                        (QCursor::pos() - dismissal_->pointer).manhattanLength() <= samePlace;
    dismissal_.reset();
    return recent;
}

void PanelPopover::show(QRect anchor) {
    open(anchor);
}

void PanelPopover::showAbout(QRect anchor) {
    open(anchor);
    showAboutCard_();
}

void PanelPopover::close() {
    window_->hideOnPurpose();
}

void PanelPopover::setShownHandler(std::function<void(bool)> handler) {
    shownHandler_ = std::move(handler);
}

void PanelPopover::open(QRect anchor) {
    if (makeContent_) {
        PopoverContent content = makeContent_();
        makeContent_ = nullptr;
        content_ = content.widget.release();
        showAboutCard_ = std::move(content.showAbout);
        scrollArea_->setWidget(content_);
        // The scroll area has its widget fill its background, clear in the card's rounded
        // corners; where the panel scrolls, the window's backdrop shows there instead.
        content_->setAutoFillBackground(false);
        // The panel changes its height as it is rebuilt, and its width with the About card.
        content_->installEventFilter(window_.get());
    }
    anchor_ = anchor;
    fit();
    window_->show();
    if (shownHandler_) {
        shownHandler_(true);
    }
    window_->raise();
    window_->activateWindow();
    if (placer_) {
        placer_->place(*window_, anchor_, window_->geometry());
    }
}

// The window takes the panel's own size, so no transparent margin of it catches clicks meant for
// what lies below, but never more than the screen's free area.
void PanelPopover::fit() {
    if (fitting_) {
        return;
    }
    fitting_ = true;
    const QScreen* screen = QGuiApplication::screenAt(anchor_.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    content_->adjustSize();
    const QSize wanted = content_->size();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(QPoint(), wanted);
    const int tallest = tallestPopover(anchor_, area);
    const bool scrolls = wanted.height() > tallest;
    const int scrollBarWidth = scrolls ? scrollArea_->verticalScrollBar()->sizeHint().width() : 0;
    const QSize size(wanted.width() + scrollBarWidth, std::min(wanted.height(), tallest));
    window_->setBackdrop(scrolls, cornerRadius);
    window_->setFixedSize(size);
    const QRect place = popoverGeometry(anchor_, size, area);
    if (placeKeeper_ != nullptr) {
        placeKeeper_->place(place);
    } else {
        window_->move(place.topLeft());
    }
    if (placer_ && window_->isVisible()) {
        placer_->place(*window_, anchor_, window_->geometry());
    }
    fitting_ = false;
}

}  // namespace tallyfin
