#include "menubar/sway_window_placer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>

#include "platform/desktop/sway_ipc.h"

namespace tallyfin {
namespace {

QByteArray command(qint64 container, const QString& what) {
    return QStringLiteral("[con_id=%1] %2").arg(container).arg(what).toUtf8();
}

}  // namespace

SwayWindowPlacer::SwayWindowPlacer(QString socketPath) : socketPath_(std::move(socketPath)) {}

SwayWindowPlacer::~SwayWindowPlacer() = default;

void SwayWindowPlacer::place(QWidget& window, QRect /*anchor*/, QRect /*geometry*/) {
    if (window_ != &window) {
        stop();
        window_ = &window;
        window.installEventFilter(this);
    }
    if (pointer_) {
        // sway centres a floating X11 window again whenever it asks for a new size.
        moveBesideBar();
        return;
    }
    if (ipc_) {
        return;
    }
    ipc_ = std::make_unique<SwayIpc>(socketPath_,
                                     [this](std::uint32_t type, const QJsonDocument& event) {
                                         if (type == SwayIpc::windowEvent) {
                                             windowEvent(event.object());
                                         }
                                     });
    // The window may be mapped before the subscription is in place; the tree then holds it.
    ipc_->send(SwayIpc::Message::subscribe, QByteArrayLiteral("[\"window\"]"),
               [this](const QJsonDocument&) {
                   if (ipc_) {
                       ipc_->send(SwayIpc::Message::getTree, {},
                                  [this](const QJsonDocument& tree) { look(tree.object()); });
                   }
               });
}

bool SwayWindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Hide) {
        stop();
    }
    return false;
}

bool SwayWindowPlacer::isPanel(const QJsonObject& container) const {
    if (window_ == nullptr ||
        container.value(QLatin1String("pid")).toInteger() != QCoreApplication::applicationPid()) {
        return false;
    }
    // An X11 window is known by its id; a Wayland one by its title, among the app's windows.
    const QJsonValue x11Window = container.value(QLatin1String("window"));
    if (x11Window.isDouble()) {
        return static_cast<WId>(x11Window.toInteger()) == window_->winId();
    }
    return container.value(QLatin1String("name")).toString() == window_->windowTitle();
}

// Replies that come after the window was hidden reach a connection on its way out; they find
// no window and do nothing.
void SwayWindowPlacer::look(const QJsonObject& tree) {
    if (probing_ || !ipc_) {
        return;
    }
    if (const std::optional<SwayPlace> found =
            findSwayPlace(tree, [this](const QJsonObject& node) { return isPanel(node); })) {
        moveToPointer(found->container);
    }
}

// A Wayland window may be mapped before it has its title: it is known by the first event that
// shows it with that title ("new", "title", "focus").
void SwayWindowPlacer::windowEvent(const QJsonObject& event) {
    const QJsonObject container = event.value(QLatin1String("container")).toObject();
    if (!probing_ && ipc_ && isPanel(container)) {
        moveToPointer(container.value(QLatin1String("id")).toInteger());
    }
}

void SwayWindowPlacer::moveToPointer(qint64 container) {
    probing_ = true;
    ipc_->send(
        SwayIpc::Message::runCommand, command(container, QStringLiteral("move position cursor")),
        [this](const QJsonDocument&) {
            if (!ipc_) {
                return;
            }
            ipc_->send(SwayIpc::Message::getTree, {}, [this](const QJsonDocument& tree) {
                pointer_ = findSwayPlace(tree.object(),
                                         [this](const QJsonObject& node) { return isPanel(node); });
                if (pointer_) {
                    moveBesideBar();
                }
            });
        });
}

void SwayWindowPlacer::moveBesideBar() {
    if (window_ == nullptr || !ipc_) {
        return;
    }
    const QRect geometry = swayPanelGeometry(*pointer_, window_->frameGeometry().size());
    ipc_->send(
        SwayIpc::Message::runCommand,
        command(pointer_->container,
                QStringLiteral("move absolute position %1 %2").arg(geometry.x()).arg(geometry.y())),
        nullptr);
}

void SwayWindowPlacer::stop() {
    if (window_ != nullptr) {
        window_->removeEventFilter(this);
    }
    window_ = nullptr;
    probing_ = false;
    pointer_.reset();
    // A reply handler of the connection may be running.
    if (ipc_) {
        ipc_.release()->deleteLater();
    }
}

}  // namespace tallyfin
