#pragma once

#include <string>

namespace tallyfin {

// What the build was told about the app's world (cmake/Settings.cmake). Each program's main()
// makes the one value from the header its build generated (this_build.h) and hands on what the
// parts below it need.
struct BuildSettings {
    // Scheme, host and optional port of the usage endpoint, for instance "https://chatgpt.com".
    std::string usageOrigin;
    // The environment variable whose port the fetch helper adds to `usageOrigin`; empty in the
    // real programs, which read none. Only the loopback builds that tests run name one.
    std::string usagePortVariable;
    // PEM file that replaces the system trust store; empty for the system store.
    std::string caBundle;
    // Address behind the About card's QR code; empty when none was configured.
    std::string supportUrl;
    // The recorded short version; empty when the build recorded none.
    std::string recordedVersion;
    // Reverse-domain identifier, used for the desktop entry and the autostart entry.
    std::string appId;
    // Where the app's own fetch helper lies, relative to the folder of the app's executable, for
    // instance "../libexec/tallyfin/tallyfin-fetch".
    std::string fetchHelper;
    // Where the app's compiled catalogues lie, relative to the folder of the app's executable, for
    // instance "../share/tallyfin/translations".
    std::string translations;
};

}  // namespace tallyfin
