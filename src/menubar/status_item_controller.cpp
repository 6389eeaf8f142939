/*
 * Drives the status item and its popover from the usage view model. create builds the controller,
 * wires the item's click and menu handlers and the model's subscriptions, then draws once. A model
 * change redraws the item on a later turn of the main queue. Each refresh generation after the
 * first starts a sweep that lights the title's numeric characters one at a time, redrawing at each
 * step. A click toggles the panel, and each menu command maps to showing it, refreshing, flipping
 * launch at login, the About card or quitting.
 */
#include "menubar/status_item_controller.h"

#include <QGuiApplication>
#include <QScreen>
#include <chrono>

#include "menubar/item_place_guess.h"
#include "menubar/status_menu_content.h"
#include "menubar/status_title.h"
#include "state/derived_figures.h"
#include "state/run_out_forecast.h"
#include "state/tray_figure.h"

namespace tallyfin {
namespace {

// The delay between lighting one numeric character and the next: with four numeric characters the
// sweep takes four steps, about 180 ms, before the highlight clears.
constexpr std::chrono::milliseconds pulseStep{45};

}  // namespace

std::shared_ptr<StatusItemController> StatusItemController::create(
    std::shared_ptr<UsageViewModel> viewModel, MainQueue& queue,
    std::unique_ptr<StatusItem> statusItem, std::unique_ptr<Popover> popover,
    std::function<void()> quit) {
    auto controller = std::make_shared<StatusItemController>(PassKey{}, std::move(viewModel), queue,
                                                             std::move(statusItem),
                                                             std::move(popover), std::move(quit));
    // The wiring runs only after construction has finished, and the first updateTitle draws the
    // item before any model change arrives.
    controller->subscribe();
    controller->updateTitle();
    return controller;
}

StatusItemController::StatusItemController(PassKey, std::shared_ptr<UsageViewModel> viewModel,
                                           MainQueue& queue, std::unique_ptr<StatusItem> statusItem,
                                           std::unique_ptr<Popover> popover,
                                           std::function<void()> quit)
    : statusItem_(std::move(statusItem)),
      popover_(std::move(popover)),
      viewModel_(std::move(viewModel)),
      queue_(queue),
      quit_(std::move(quit)) {}

StatusItemController::~StatusItemController() {
    // Cancels a sweep that is still running, so its next step stops at the isCancelled check.
    if (characterRotationTask_) {
        characterRotationTask_->cancel();
    }
}

void StatusItemController::subscribe() {
    if (statusItem_) {
        statusItem_->setClickHandler(
            lifetime_.guard([this](QRect /*anchor*/) { togglePopover(); }));
        statusItem_->setMenuHandler(lifetime_.guard([this](int command) { perform(command); }));
        if (popover_) {
            popover_->setShownHandler(
                lifetime_.guard([this](bool shown) { statusItem_->setPanelShown(shown); }));
        }
    }
    // The event comes before the new value is stored, so the redraw waits for the next turn.
    cancellable_ = viewModel_->subscribeWillChange(
        [this] { queue_.post(lifetime_.guard([this] { updateTitle(); })); });
    bool first = true;
    refreshCancellable_ =
        viewModel_->subscribeRefreshGeneration(lifetime_.guard([this, first](std::int64_t) mutable {
            // The handler skips the first generation it receives and sweeps on each later one.
            // `first` lives in the lambda's own mutable copy, so std::exchange flips it there.
            if (std::exchange(first, false)) {
                return;
            }
            pulseTitle();
        }));
}

void StatusItemController::updateTitle() {
    if (!statusItem_) {
        return;
    }
    // A refresh error overrides the pace colour.
    const QColor base = titleBaseColor(viewModel_->refreshError().has_value(),
                                       viewModel_->weeklyPaceRatio(viewModel_->now()));
    const QString title = QString::fromStdString(viewModel_->menuBarTitle());
    const std::optional<CodexUsage>& usage = viewModel_->usage();
    StyledTitle styled = styledTitle(title, base, highlightedCharacterIndex_);
    // The icon-only figure comes from the remaining percent and its level, not from the title
    // text.
    styled.figure = {QString::fromStdString(trayFigure(remainingPercent(usage))),
                     trayFigureColor(figureLevel(usage))};
    styled.needsAttention = needsAttention(usage);
    statusItem_->setTitle(styled);
    const WallTime now = viewModel_->now();
    statusItem_->setToolTip(statusToolTip(viewModel_->refreshError(),
                                          viewModel_->lastSuccessfulRefresh(),
                                          firstRunOutForecast(usage, now), now));
    statusItem_->setAccessibleLabel(QStringLiteral("Tallyfin"));
    statusItem_->setMenu(
        statusMenu(title, viewModel_->isRefreshing(), viewModel_->launchAtLoginEnabled()));
}

void StatusItemController::togglePopover() {
    if (!statusItem_ || !popover_) {
        return;
    }
    if (popover_->isShown()) {
        popover_->close();
    } else if (!popover_->takeRecentDismissal()) {
        popover_->show(itemPlace());
    }
}

// The panel opens at the item, which comes back first if something took it away.
void StatusItemController::showPopover() {
    if (!statusItem_ || !popover_ || popover_->isShown()) {
        return;
    }
    statusItem_->reveal();
    popover_->show(itemPlace());
}

// The item's own word first: the strip knows where it is, and a status notifier item where its
// host last activated it. A second start of the app, or a click on a notice, may come before the
// host has activated the item at all.
QRect StatusItemController::itemPlace() const {
    // A null rectangle means the item has nothing to report. In that case the code guesses on the
    // primary screen, or returns an empty rectangle when there is no screen.
    if (const QRect reported = statusItem_->anchorRect(); !reported.isNull()) {
        return reported;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    return itemPlaceGuess(screen->geometry(), screen->availableGeometry(),
                          QGuiApplication::layoutDirection());
}

void StatusItemController::perform(int command) {
    // The int comes from a menu entry that statusMenu built; a value that matches no case does
    // nothing.
    switch (static_cast<StatusCommand>(command)) {
        case StatusCommand::showUsage:
            showPopover();
            break;
        case StatusCommand::refreshNow:
            viewModel_->refresh();
            break;
        case StatusCommand::launchAtLogin:
            viewModel_->setLaunchAtLogin(!viewModel_->launchAtLoginEnabled());
            break;
        case StatusCommand::about:
            // Unlike showPopover, About does not reveal the item first, and it opens even when the
            // panel is already shown.
            if (statusItem_ && popover_) {
                popover_->showAbout(itemPlace());
            }
            break;
        case StatusCommand::quit:
            if (quit_) {
                quit_();
            }
            break;
    }
}

void StatusItemController::pulseTitle() {
    if (characterRotationTask_) {
        characterRotationTask_->cancel();
    }
    characterRotationTask_ = MainTask::start(queue_, lifetime_.guard([this](MainTask& task) {
        // The offsets are taken from the title as it stands when the task starts. They are counted
        // in grapheme clusters, the same way styledTitle counts its runs.
        sweepFrom(task, numericCharacterOffsets(QString::fromStdString(viewModel_->menuBarTitle())),
                  0);
    }));
}

// One step of the sweep: highlight offsets[next], then sleep and go on with the next one. The
// offsets stay those planned on the title the sweep started with.
void StatusItemController::sweepFrom(MainTask& task, std::vector<std::int64_t> offsets,
                                     std::size_t next) {
    // Past the last offset the highlight clears and the item is redrawn plain. A title with no
    // numeric characters ends here on the first call, with a single redraw.
    if (next == offsets.size()) {
        highlightedCharacterIndex_.reset();
        updateTitle();
        return;
    }
    if (task.isCancelled()) {
        return;
    }
    // Each step redraws the whole item with just this character lit.
    highlightedCharacterIndex_ = offsets[next];
    updateTitle();
    task.sleep(pulseStep,
               lifetime_.guard([this, &task, offsets = std::move(offsets), next]() mutable {
                   sweepFrom(task, std::move(offsets), next + 1);
               }));
}

}  // namespace tallyfin
