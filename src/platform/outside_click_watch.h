#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace tallyfin {

// Reports a click outside `window` while it is shown. A window that closes when it loses the
// activation misses the clicks that move no activation: on the bare desktop of most window
// managers, or on a panel that takes no focus. X11 reports every button press on the screen to
// a client that asks for its raw input events; the watch asks only while the window is shown.
// Elsewhere (a Wayland compositor's own surfaces) it reports nothing.
class OutsideClickWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    // `clickedOutside` runs on the main thread, after the event that reported the click.
    OutsideClickWatch(QWidget& window, std::function<void()> clickedOutside);
    ~OutsideClickWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listen(bool on);

    QWidget& window_;
    std::function<void()> clickedOutside_;
    std::uint8_t inputOpcode_ = 0;
    bool listening_ = false;
};

}  // namespace tallyfin
