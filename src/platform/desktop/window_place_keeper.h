#pragma once

#include <QObject>
#include <QRect>
#include <QWidget>
#include <optional>

namespace tallyfin {

// Holds a top-level window to the place the app asked for, against a window manager that puts it
// elsewhere as it maps it: i3 lowers a floating window by the title bar it gives it at first and
// takes away again for a frameless one, and awesome moves a new window off the windows it would
// cover. Both grant the place when asked again once the window is theirs. A window found moved at
// the size it asked for is asked back once in each showing; one that the window manager resized
// (i3's dock area stretches a dock window) or moves again stays where the window manager wants it.
class WindowPlaceKeeper final : public QObject {
public:
    // How the place is counted: as QWidget::move counts it (the frame's top left corner), or as
    // QWidget::setGeometry does (the window's own area).
    enum class Measure { frame, client };

    WindowPlaceKeeper(QWidget& window, Measure measure);

    // Asks for `place` (its size counts only for Measure::client) and keeps to it from then on.
    void place(QRect place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool displaced() const;
    void ask();

    QWidget& window_;
    Measure measure_;
    std::optional<QRect> place_;
    bool askedAgain_ = false;
};

}  // namespace tallyfin
