/*
 * Runs every registered test while one CurlGlobal stays alive.
 */
#include <gtest/gtest.h>

#include "platform/http/curl_global.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const tallyfin::CurlGlobal curl;
    return RUN_ALL_TESTS();
}
