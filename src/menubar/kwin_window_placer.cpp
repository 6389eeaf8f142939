/*
 * Places the panel window on KWin by writing a placement script to a temporary file and asking
 * KWin over D-Bus to load and start it. Each place() call unloads the previous script, then writes
 * and loads a new one under a fresh name. Hiding the watched window unloads the script through the
 * event filter. The script finds the app's window by process id and title and clamps it into the
 * work area.
 */
#include "menubar/kwin_window_placer.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDir>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QWidget>

namespace tallyfin {
namespace {

const QString kwinService = QStringLiteral("org.kde.KWin");
const QString scriptingPath = QStringLiteral("/Scripting");
const QString scriptingInterface = QStringLiteral("org.kde.kwin.Scripting");

QDBusMessage scriptingCall(const QString& method, const QVariantList& arguments) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kwinService, scriptingPath, scriptingInterface, method);
    call.setArguments(arguments);
    return call;
}

}  // namespace

QString kwinPlacementScript(qint64 pid, const QString& caption, QRect geometry) {
    // The caption goes in as a JSON string, which is a JavaScript string literal.
    const QString quotedCaption = QString::fromUtf8(
        QJsonDocument(QJsonArray{caption}).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
    // The script clamps %3 into the area: with area x 0, width 1920, window width 400 and %3 at
    // 1700, x = min(1700, 1520) = 1520.
    return QStringLiteral(
               "(function () {\n"
               "    function place(window) {\n"
               "        if (window.pid !== %1 || window.caption !== %2) {\n"
               "            return;\n"
               "        }\n"
               "        const area = workspace.clientArea(KWin.PlacementArea, window);\n"
               "        const width = window.frameGeometry.width;\n"
               "        const height = window.frameGeometry.height;\n"
               "        const x = Math.max(area.x, Math.min(%3, area.x + area.width - width));\n"
               "        const y = Math.max(area.y, Math.min(%4, area.y + area.height - height));\n"
               "        window.frameGeometry = {x: x, y: y, width: width, height: height};\n"
               "        window.skipTaskbar = true;\n"
               "        window.skipPager = true;\n"
               "        window.skipSwitcher = true;\n"
               "    }\n"
               "    function watch(window) {\n"
               "        place(window);\n"
               "        window.captionChanged.connect(function () { place(window); });\n"
               "    }\n"
               "    workspace.clientList().forEach(watch);\n"
               "    workspace.clientAdded.connect(watch);\n"
               "})();\n")
        .arg(pid)
        .arg(quotedCaption)
        .arg(geometry.x())
        .arg(geometry.y());
}

KWinWindowPlacer::KWinWindowPlacer(SessionBus bus) : bus_(std::move(bus)) {}

KWinWindowPlacer::~KWinWindowPlacer() {
    unload();
}

void KWinWindowPlacer::place(QWidget& window, QRect /*anchor*/, QRect geometry) {
    // The filter is installed once per window; the QPointer turns null when its window is
    // destroyed, so a later window gets its own filter.
    if (window_ != &window) {
        window_ = &window;
        window.installEventFilter(this);
    }
    const std::optional<QDBusConnection> bus = bus_();
    // Without a bus nothing new is loaded, and an earlier script stays loaded.
    if (!bus) {
        return;
    }
    // Unloading first keeps at most one of this placer's scripts loaded at a time.
    unload();
    script_ = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                               QStringLiteral("/tallyfin-panel-XXXXXX.js"));
    // If the temporary file cannot be created, the window stays where Qt put it.
    if (!script_->open()) {
        script_.reset();
        return;
    }
    script_->write(
        kwinPlacementScript(QCoreApplication::applicationPid(), window.windowTitle(), geometry)
            .toUtf8());
    script_->flush();
    // One connection delivers its calls in order: the script is loaded before it is started.
    // KWin forgets an unloaded script only later, and refuses a new one of the same name until
    // then.
    loadedName_ = QStringLiteral("tallyfin-panel-%1-%2")
                      .arg(QCoreApplication::applicationPid())
                      .arg(++loads_);
    bus->send(scriptingCall(QStringLiteral("loadScript"), {script_->fileName(), loadedName_}));
    bus->send(scriptingCall(QStringLiteral("start"), {}));
}

bool KWinWindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the hide still reach the window.
    if (watched == window_ && event->type() == QEvent::Hide) {
        unload();
    }
    return false;
}

void KWinWindowPlacer::unload() {
    if (!script_) {
        return;
    }
    // The file is dropped even without a bus; KWin is asked to unload only when a bus is
    // available.
    script_.reset();
    if (const std::optional<QDBusConnection> bus = bus_()) {
        bus->send(scriptingCall(QStringLiteral("unloadScript"), {loadedName_}));
    }
}

}  // namespace tallyfin
