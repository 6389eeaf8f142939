#pragma once

#include <QWidget>
#include <functional>

#include "panels/panel_content.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tallyfin {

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

// Draws one PanelContent: the dark rounded panel with its rows, details and commands.
class UsagePanelView : public QWidget {
    Q_OBJECT

public:
    static constexpr int panelWidth = 290;

    explicit UsagePanelView(PanelActions actions, QWidget* parent = nullptr);

    void setContent(const PanelContent& content);

    // The height the content needs at the fixed width, wrapped lines included.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeTitleLine();
    QWidget* makeDetails();
    QWidget* makeErrorLine();
    QPushButton* makeRefreshButton();
    QWidget* makeBottomRow();

    PanelActions actions_;
    bool shownLaunchAtLogin_ = false;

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
    QPushButton* refreshButton_ = nullptr;
    SmallSpinner* spinner_ = nullptr;
    QCheckBox* launchAtLogin_ = nullptr;
    QLabel* loginError_ = nullptr;
};

}  // namespace tallyfin
