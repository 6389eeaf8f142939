#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "menubar/sway_layout.h"
#include "menubar/window_placer.h"

namespace tallyfin {

class SwayIpc;

// Places the panel through sway's IPC, natively on Wayland and through Xwayland alike. sway
// centres a floating window whatever place it asks for, and trays on sway report no usable
// place of the click (waybar sends a point inside its own button), so the window is first moved
// to the pointer by sway itself, which is where the click on the item was; where sway put it
// tells where the pointer is, and the window then moves beside the bar at that place. The
// connection lasts while the window is shown.
class SwayWindowPlacer final : public QObject, public WindowPlacer {
public:
    explicit SwayWindowPlacer(QString socketPath);
    ~SwayWindowPlacer() override;

    void place(QWidget& window, QRect anchor, QRect geometry) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void look(const QJsonObject& tree);
    void windowEvent(const QJsonObject& event);
    [[nodiscard]] bool isPanel(const QJsonObject& container) const;
    void moveToPointer(qint64 container);
    void moveBesideBar();
    void stop();

    QString socketPath_;
    std::unique_ptr<SwayIpc> ipc_;
    QPointer<QWidget> window_;
    bool probing_ = false;
    std::optional<SwayPlace> pointer_;
};

}  // namespace tallyfin
