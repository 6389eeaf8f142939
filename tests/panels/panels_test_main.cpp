#include <gtest/gtest.h>

#include <QApplication>

#include "fixed_locale.h"

// One application object for every widget test, on the offscreen platform unless told otherwise
// (test discovery runs this too); dates read in US English and UTC so the expected texts are fixed.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    tallyfin::useUsEnglishAndUtc();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
