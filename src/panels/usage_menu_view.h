#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "panels/about_facts.h"
#include "platform/base/lifetime_guard.h"
#include "platform/base/main_queue.h"
#include "platform/base/signal.h"
#include "platform/base/wall_clock.h"

namespace tallyfin {

class AboutView;
class UsagePanelView;
class UsageViewModel;

// The panel under the status item, live: it renders the view model at the panel's moment `now`,
// again after every change of the view model, and once a minute while it is on screen. The
// About card replaces the panel while it is shown; the widget takes the size of what it shows.
// Escape closes the card; without the card it goes on to the window that holds the panel.
class UsageMenuView : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds tickInterval{60};

    // `about` fills the About card; `quit` ends the application. The host supplies both.
    UsageMenuView(std::shared_ptr<UsageViewModel> viewModel, MainQueue& queue, AboutFacts about,
                  std::function<void()> quit, QWidget* parent = nullptr);
    ~UsageMenuView() override;

    [[nodiscard]] WallTime now() const { return now_; }
    [[nodiscard]] bool showingAbout() const { return about_ != nullptr; }
    // Shows the About card in place of the panel.
    void showAbout();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    void scheduleRebuild();
    void scheduleTick();
    void stopTicking();
    void closeAbout();

    std::shared_ptr<UsageViewModel> viewModel_;
    MainQueue& queue_;
    AboutFacts aboutFacts_;
    std::function<void()> quit_;
    WallTime now_;
    bool rebuildPending_ = false;
    std::optional<TimerId> tick_;
    UsagePanelView* panel_;
    AboutView* about_ = nullptr;
    QPointer<QWidget> focusBeforeAbout_;
    LifetimeGuard lifetime_;
    Subscription willChange_;
};

}  // namespace tallyfin
