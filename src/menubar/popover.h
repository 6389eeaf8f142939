#pragma once

#include <QRect>
#include <functional>

namespace tallyfin {

// The window that holds the usage panel under the status item.
class Popover {
public:
    virtual ~Popover() = default;

    [[nodiscard]] virtual bool isShown() const = 0;
    // Whether it closed itself a moment ago, with the pointer where it is now, because a click
    // took the activation or landed outside: the click on the item that closed it reaches the
    // item right after, as a request to toggle the panel. Answers yes at most once for each such
    // closing.
    [[nodiscard]] virtual bool takeRecentDismissal() = 0;
    // Opens below `anchor` (global coordinates), kept on screen, and brings the app to the front.
    virtual void show(QRect anchor) = 0;
    // Opens like show() with the About card in place of the panel.
    virtual void showAbout(QRect anchor) = 0;
    virtual void close() = 0;
    // Runs `handler` with true each time the window opens and with false each time it closes,
    // however it closes.
    virtual void setShownHandler(std::function<void(bool shown)> handler) = 0;
};

}  // namespace tallyfin
