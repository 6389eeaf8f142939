#pragma once

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>
#include <string>

namespace tallyfin {

// An X server of the test's own: Xvfb on a display it picks itself (so that runs side by side
// never meet), which never resets when its last client leaves.
class PrivateXServer {
public:
    PrivateXServer() = default;
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    ~PrivateXServer() {
        server_.kill();
        server_.waitForFinished();
    }

    [[nodiscard]] static bool available() {
        return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
    }

    // Xvfb writes its display's number once it listens; the server counts as started once a
    // client has been served.
    bool start() {
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x800x24",
                                               "-nolisten", "tcp", "-noreset"});
        if (!server_.waitForReadyRead(10'000)) {
            return false;
        }
        display_ = ":" + QString::fromUtf8(server_.readLine()).trimmed().toStdString();
        QDeadlineTimer deadline(10'000);
        while (!deadline.hasExpired()) {
            xcb_connection_t* connection = xcb_connect(display_.c_str(), nullptr);
            const bool served = xcb_connection_has_error(connection) == 0;
            xcb_disconnect(connection);
            if (served) {
                return true;
            }
            QThread::msleep(20);
        }
        return false;
    }

    [[nodiscard]] const std::string& display() const { return display_; }

private:
    QProcess server_;
    std::string display_;
};

}  // namespace tallyfin
