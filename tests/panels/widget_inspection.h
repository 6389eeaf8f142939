#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>
#include <string>
#include <vector>

namespace tallyfin {

// Collects Qt's warnings while it exists, so that a test can require a clean render.
class QtWarningCatcher {
public:
    QtWarningCatcher() : previous_(qInstallMessageHandler(&QtWarningCatcher::handle)) {
        active() = this;
    }
    QtWarningCatcher(const QtWarningCatcher&) = delete;
    QtWarningCatcher& operator=(const QtWarningCatcher&) = delete;
    ~QtWarningCatcher() {
        qInstallMessageHandler(previous_);
        active() = nullptr;
    }

    [[nodiscard]] const std::vector<std::string>& warnings() const { return warnings_; }

private:
    static QtWarningCatcher*& active() {
        static QtWarningCatcher* catcher = nullptr;
        return catcher;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg && active() != nullptr) {
            active()->warnings_.push_back(message.toStdString());
        }
    }

    QtMessageHandler previous_;
    std::vector<std::string> warnings_;
};

// The texts of the labels and buttons that `root` shows, in creation order.
inline std::vector<std::string> shownTexts(const QWidget& root) {
    std::vector<std::string> texts;
    for (const QWidget* child : root.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&root)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(child);
            label && !label->text().isEmpty()) {
            texts.push_back(label->text().toStdString());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child);
                   button && !button->text().isEmpty()) {
            texts.push_back(button->text().toStdString());
        }
    }
    return texts;
}

// The child that screen readers know by `name`: its accessible name, or a button's text where it
// was given none.
template <typename Widget>
Widget* childNamed(const QWidget& root, const QString& name) {
    for (Widget* child : root.findChildren<Widget*>()) {
        QString shownName = child->accessibleName();
        if (const auto* button = qobject_cast<const QAbstractButton*>(child);
            button && shownName.isEmpty()) {
            shownName = button->text();
        }
        if (shownName == name) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace tallyfin
