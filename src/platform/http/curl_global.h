#pragma once

namespace tallyfin {

// libcurl's process-wide set-up, done once before any transfer and undone after the last one.
// main() (or a test's main) holds one for the life of the process, before any thread starts.
class CurlGlobal {
public:
    CurlGlobal();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
    ~CurlGlobal();
};

}  // namespace tallyfin
