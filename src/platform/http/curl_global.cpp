/*
 * Ties libcurl's global set-up and clean-up to the lifetime of one object; construction throws if
 * set-up fails.
 */
#include "platform/http/curl_global.h"

#include <curl/curl.h>

#include <stdexcept>

namespace tallyfin {

CurlGlobal::CurlGlobal() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("libcurl could not be initialised");
    }
}

// Reached only for an object whose construction succeeded.
CurlGlobal::~CurlGlobal() {
    curl_global_cleanup();
}

}  // namespace tallyfin
