#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <QApplication>

// One application object for every widget test, on the offscreen platform unless told otherwise
// (test discovery runs this too); dates read in US English and UTC so the expected texts are fixed.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getUS(), status);
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("UTC"));
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
