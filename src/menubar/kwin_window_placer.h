#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QTemporaryFile>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "menubar/window_placer.h"

namespace tallyfin {

// The KWin script that puts the app's window titled `caption` at `geometry`, moved into the
// work area, and keeps it out of the task manager, the pager and the window switcher; it acts on
// the window if it is there and on one that comes later, once it has that title (a Wayland
// window may show before it is named).
[[nodiscard]] QString kwinPlacementScript(qint64 pid, const QString& caption, QRect geometry);

// Places the panel on KWin where the app runs natively on Wayland: xdg-shell lets no client
// choose its place, Qt offers none of KWin's own protocols, and KWin's scripting (org.kde.KWin
// on the session bus) moves windows. The script stays loaded while the window is shown.
class KWinWindowPlacer final : public QObject, public WindowPlacer {
public:
    using SessionBus = std::function<std::optional<QDBusConnection>()>;

    explicit KWinWindowPlacer(SessionBus bus);
    ~KWinWindowPlacer() override;

    void place(QWidget& window, QRect anchor, QRect geometry) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void unload();

    SessionBus bus_;
    QPointer<QWidget> window_;
    std::unique_ptr<QTemporaryFile> script_;
    QString loadedName_;
    std::uint64_t loads_ = 0;
};

}  // namespace tallyfin
