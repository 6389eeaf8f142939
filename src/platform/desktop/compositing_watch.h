#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>

namespace tallyfin {

// Whether a compositing manager runs on the X screen, followed as one comes and goes (the owner
// of the _NET_WM_CM_S<screen> selection). Without one, translucent parts of a window come out
// black. Away from X11 the answer is always yes: a Wayland compositor composites.
class CompositingWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    // `changed` runs on the main thread with the new answer, only when it changes.
    explicit CompositingWatch(std::function<void(bool compositing)> changed);
    ~CompositingWatch() override;

    [[nodiscard]] bool isCompositing() const { return compositing_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    [[nodiscard]] bool ownerPresent() const;

    std::function<void(bool)> changed_;
    std::uint32_t selection_ = 0;
    std::uint8_t selectionNotify_ = 0;
    bool watching_ = false;
    bool compositing_ = true;
};

}  // namespace tallyfin
