#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "menubar/popover.h"
#include "menubar/window_placer.h"
#include "platform/base/monotonic_clock.h"

class QScrollArea;

namespace tallyfin {

class PanelWindow;
class WindowPlaceKeeper;

// What the popover shows: the live panel, and how to turn it to the About card.
struct PopoverContent {
    std::unique_ptr<QWidget> widget;
    std::function<void()> showAbout;
};

// The panel in a frameless window under the status item. It closes when it loses activation (a
// click anywhere else, on X11 and under XWayland alike), on Escape and on a second click on the
// item; it never grows past the screen's free area, and what does not fit scrolls. Where the
// compositor does not honour the place the window asks for, `placer` puts it there. The panel is
// built when it first opens, and a closed window gives back its native window and backing
// store: most of the day nobody looks at it.
class PanelPopover final : public Popover {
public:
    explicit PanelPopover(std::function<PopoverContent()> makeContent,
                          MonotonicClock clock = steadyNow,
                          std::unique_ptr<WindowPlacer> placer = nullptr);
    ~PanelPopover() override;

    [[nodiscard]] bool isShown() const override;
    [[nodiscard]] bool takeRecentDismissal() override;
    void show(QRect anchor) override;
    void showAbout(QRect anchor) override;
    void close() override;
    void setShownHandler(std::function<void(bool shown)> handler) override;

    [[nodiscard]] QWidget& window();

private:
    void open(QRect anchor);
    void fit();

    std::function<PopoverContent()> makeContent_;
    MonotonicClock clock_;
    std::unique_ptr<WindowPlacer> placer_;
    std::unique_ptr<PanelWindow> window_;
    QScrollArea* scrollArea_;
    WindowPlaceKeeper* placeKeeper_ = nullptr;
    QWidget* content_ = nullptr;
    std::function<void()> showAboutCard_;
    std::function<void(bool)> shownHandler_;
    QRect anchor_;
    struct Dismissal {
        MonotonicTime time;
        QPoint pointer;
    };
    std::optional<Dismissal> dismissal_;
    bool fitting_ = false;
};

}  // namespace tallyfin
