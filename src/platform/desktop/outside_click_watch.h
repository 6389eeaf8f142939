#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

namespace tallyfin {

// Reports a click outside `window` while it is shown. A window that closes when it loses the
// activation misses the clicks that move no activation: on the bare desktop of most window
// managers, or on a panel that takes no focus. An X server reports every button press on the
// screen to a client that asks for its raw input events; the watch asks only while the window is
// shown. Xwayland reports none over the compositor's own surfaces, so there a transparent window
// over the screen, with a hole where the watched window is, catches the click instead.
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
    void coverScreen();

    QWidget& window_;
    std::function<void()> clickedOutside_;
    std::uint8_t inputOpcode_ = 0;
    bool listening_ = false;
    std::unique_ptr<QWidget> catcher_;
};

}  // namespace tallyfin
