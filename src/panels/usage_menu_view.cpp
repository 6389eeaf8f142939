/*
 * Keeps the usage panel live by rebuilding its content from a snapshot of the view model at the
 * stored moment now_. A rebuild happens after each will-change notice, with several notices folded
 * into one queued rebuild, every tickInterval while the widget is on screen, and on each show.
 * Queued work goes through the main queue wrapped by lifetime_.guard. showAbout swaps the panel
 * for an AboutView card, and closeAbout swaps it back and restores the focus and the window title.
 */
#include "panels/usage_menu_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <utility>

#include "panels/about_text.h"
#include "panels/about_view.h"
#include "panels/panel_content.h"
#include "panels/usage_panel_view.h"
#include "state/usage_view_model.h"

namespace tallyfin {

// now_ reads viewModel_, not the moved-from parameter; this works only because viewModel_ is
// declared before now_ in the class.
UsageMenuView::UsageMenuView(std::shared_ptr<UsageViewModel> viewModel, MainQueue& queue,
                             AboutFacts about, std::function<void()> quit, QWidget* parent)
    : QWidget(parent),
      viewModel_(std::move(viewModel)),
      queue_(queue),
      aboutFacts_(std::move(about)),
      quit_(std::move(quit)),
      now_(viewModel_->now()) {
    setWindowTitle(panelText(panelTitle));
    setAccessibleName(panelText(panelTitle));
    setAttribute(Qt::WA_TranslucentBackground);

    panel_ = new UsagePanelView(
        PanelActions{
            .refresh = [this] { viewModel_->refresh(); },
            .setLaunchAtLogin = [this](bool enabled) { viewModel_->setLaunchAtLogin(enabled); },
            .quit = [this] { quit_(); },
            .showAbout = [this] { showAbout(); },
        },
        this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The fixed size follows the size hint of whatever is visible, so hiding the panel for the
    // About card resizes the window to the card.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(panel_);

    // The notice comes before the new value is stored, so the render waits for the next turn.
    willChange_ = viewModel_->subscribeWillChange([this] { scheduleRebuild(); });
    // Renders once at construction, so the panel has content before it is first shown.
    rebuild();
}

UsageMenuView::~UsageMenuView() {
    stopTicking();
}

void UsageMenuView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each opening starts with the focus on the panel itself, so the first Tab reaches the first
    // command.
    if (about_) {
        about_->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
    // The tick stops while the widget is hidden, so now_ is refreshed here before the rebuild
    // below.
    now_ = viewModel_->now();
    viewModel_->reloadLaunchAtLoginStatus();
    viewModel_->refreshIfStale();
    rebuild();
    // scheduleTick cancels any pending timer first, so repeated shows keep a single tick.
    scheduleTick();
}

void UsageMenuView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    stopTicking();
}

void UsageMenuView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && about_) {
        closeAbout();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UsageMenuView::rebuild() {
    // Cleared first, so a notice that arrives from here on schedules a fresh rebuild.
    rebuildPending_ = false;
    panel_->setContent(buildPanelContent(PanelSnapshot::from(*viewModel_, now_)));
}

void UsageMenuView::scheduleRebuild() {
    // Three notices in one turn post only one rebuild.
    if (rebuildPending_) {
        return;
    }
    rebuildPending_ = true;
    queue_.post(lifetime_.guard([this] { rebuild(); }));
}

void UsageMenuView::scheduleTick() {
    stopTicking();
    tick_ = queue_.postAfter(tickInterval, lifetime_.guard([this] {
        // Reset before scheduleTick, because its stopTicking would otherwise cancel the id of the
        // timer that has just fired.
        tick_.reset();
        now_ = viewModel_->now();
        rebuild();
        scheduleTick();
    }));
}

void UsageMenuView::stopTicking() {
    if (tick_) {
        queue_.cancelTimer(*tick_);
        tick_.reset();
    }
}

void UsageMenuView::showAbout() {
    if (about_) {
        return;
    }
    about_ = new AboutView(
        aboutFacts_.version, aboutFacts_.supportCode, [this] { closeAbout(); }, this);
    // When the card closes, the focus goes back to where it was in the panel.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        focusBeforeAbout_ = focused;
    }
    panel_->hide();
    layout()->addWidget(about_);
    about_->show();
    about_->setFocus(Qt::OtherFocusReason);
    window()->setWindowTitle(aboutText(aboutTitle));
}

void UsageMenuView::closeAbout() {
    if (!about_) {
        return;
    }
    // The Close button that called us is inside the card, so the card goes once it returns.
    about_->hide();
    about_->deleteLater();
    // Nulled at once, so showingAbout turns false and a repeated call returns early.
    about_ = nullptr;
    panel_->show();
    // This is empty when nothing inside the view had focus or that widget has since been
    // destroyed; the view then takes the focus itself.
    if (focusBeforeAbout_) {
        focusBeforeAbout_->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
    focusBeforeAbout_.clear();
    window()->setWindowTitle(panelText(panelTitle));
}

}  // namespace tallyfin
