/*
 * Runs every test under US English and UTC, set after gtest reads its flags.
 */
#include <gtest/gtest.h>

#include "fixed_locale.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tallyfin::useUsEnglishAndUtc();
    return RUN_ALL_TESTS();
}
