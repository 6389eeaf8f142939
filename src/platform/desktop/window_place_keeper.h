#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>
#include <vector>

namespace tallyfin {

// Holds a top-level window to the place the app asked for, against a window manager that puts it
// elsewhere as it maps it: i3 lowers a floating window by the title bar it gives it at first and
// takes away again for a frameless one, and awesome moves a new window off the windows it would
// cover, at the size the window had when it asked to be mapped. Both grant the place when asked
// again once the window is theirs. A window found elsewhere or at a size it asked for before is
// asked back once in each showing; one that the window manager gave a size of its own (i3's dock
// area stretches a dock window) or moves again stays where the window manager wants it.
class WindowPlaceKeeper final : public QObject, public QAbstractNativeEventFilter {
public:
    // How the place is counted: as QWidget::move counts it (the frame's top left corner), or as
    // QWidget::setGeometry does (the window's own area).
    enum class Measure { frame, client };

    WindowPlaceKeeper(QWidget& window, Measure measure);
    ~WindowPlaceKeeper() override;
    WindowPlaceKeeper(const WindowPlaceKeeper&) = delete;
    WindowPlaceKeeper& operator=(const WindowPlaceKeeper&) = delete;

    // Asks for `place` (its size counts only for Measure::client) and keeps to it from then on.
    void place(QRect place);

    // Whether the window manager gave the window a size that the app never asked for.
    [[nodiscard]] bool sizedByWindowManager() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // The window's own area as the window system last reported it. Qt's widget may believe in a
    // size the window manager never gave: a window manager that answers a resize with the size
    // Qt heard last makes Qt send the widget no resize.
    [[nodiscard]] QRect reported() const;
    [[nodiscard]] bool displaced() const;
    void askAgainLater();
    void ask();

    QWidget& window_;
    Measure measure_;
    std::optional<QRect> place_;
    // The sizes asked for: an answer with one of them is the window manager behind, not its
    // choice. A few, as many as the widths that the window's content takes.
    std::vector<QSize> askedSizes_;
    bool askedAgain_ = false;
};

}  // namespace tallyfin
