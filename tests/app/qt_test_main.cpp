#include <gtest/gtest.h>

#include <QApplication>

// Widget tests need the application object; without a platform named, they run offscreen (test
// discovery starts the binary without the tests' environment).
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
