#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <functional>

namespace tallyfin {

// Who owns a selection of the X screen the app runs on (`prefix` followed by the screen's
// number, as _NET_WM_CM_S0 or _NET_SYSTEM_TRAY_S0), followed as owners come, go and take over
// from each other. The owner is an X window, 0 for none. Away from X11 nothing is watched.
class ScreenSelectionWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    // `changed` runs on the main thread with each new owner.
    ScreenSelectionWatch(const QByteArray& prefix,
                         std::function<void(std::uint32_t owner)> changed);
    ~ScreenSelectionWatch() override;

    [[nodiscard]] bool isWatching() const { return watching_; }
    [[nodiscard]] std::uint32_t owner() const { return owner_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    [[nodiscard]] std::uint32_t currentOwner() const;

    std::function<void(std::uint32_t)> changed_;
    std::uint32_t selection_ = 0;
    std::uint8_t selectionNotify_ = 0;
    bool watching_ = false;
    std::uint32_t owner_ = 0;
};

}  // namespace tallyfin
