#pragma once

#include <functional>

#include "panels/card_view.h"
#include "panels/panel_content.h"

class QLabel;

namespace tallyfin {

class PanelButton;
class PanelSwitch;
class SmallSpinner;
class UsageWindowView;
class WeeklyPaceView;

// What the panel's commands do; the owner of the panel decides.
struct PanelActions {
    std::function<void()> refresh;
    std::function<void(bool)> setLaunchAtLogin;
    std::function<void()> quit;
    std::function<void()> showAbout;
};

// Draws one PanelContent: the dark rounded panel with its rows, details and commands. Tab and
// Shift+Tab go through Refresh Now, Launch at Login, About and Quit, in that order.
class UsagePanelView : public CardView {
    Q_OBJECT

public:
    static constexpr int panelWidth = 290;

    explicit UsagePanelView(PanelActions actions, QWidget* parent = nullptr);

    void setContent(const PanelContent& content);

private:
    QWidget* makeTitleLine();
    QWidget* makeDetails();
    QWidget* makeErrorLine();
    PanelButton* makeRefreshButton();
    PanelSwitch* makeLaunchAtLoginSwitch();
    QWidget* makeBottomRow();
    void showRefreshing(bool refreshing);

    PanelActions actions_;
    bool shownLaunchAtLogin_ = false;
    bool refocusRefreshButton_ = false;

    UsageWindowView* primaryRow_ = nullptr;
    UsageWindowView* weeklyRow_ = nullptr;
    WeeklyPaceView* paceRow_ = nullptr;
    QWidget* details_ = nullptr;
    QLabel* credits_ = nullptr;
    QLabel* rateLimit_ = nullptr;
    QLabel* lastChecked_ = nullptr;
    QLabel* waiting_ = nullptr;
    QWidget* errorLine_ = nullptr;
    QLabel* errorText_ = nullptr;
    PanelButton* refreshButton_ = nullptr;
    SmallSpinner* spinner_ = nullptr;
    PanelSwitch* launchAtLogin_ = nullptr;
    QLabel* loginError_ = nullptr;
    PanelButton* quitButton_ = nullptr;
    PanelButton* aboutButton_ = nullptr;
};

}  // namespace tallyfin
