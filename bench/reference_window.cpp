#include <QApplication>
#include <QLabel>

// The yardstick for the app's start-up and memory figures: the smallest Qt Widgets program that
// puts one window on screen.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Reference"));
    window.setWindowTitle(QStringLiteral("Tallyfin reference window"));
    window.show();
    return QApplication::exec();
}
