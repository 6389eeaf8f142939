#pragma once

#include <QWidget>

namespace tallyfin {

// A top-level window that is shown for moments in a day that is otherwise idle: once hidden, it
// gives back its native window, and with it the backing store's shared memory, at the next turn
// of the event loop; the next show creates them again.
class TransientWindow : public QWidget {
public:
    explicit TransientWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

protected:
    void hideEvent(QHideEvent* event) override;
};

}  // namespace tallyfin
