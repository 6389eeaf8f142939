#pragma once

#include <string_view>

// What the build was told about the app's world (cmake/Settings.cmake). Only executables link
// the definitions, so that a test or demo build can link its own.
namespace tallyfin::BuildSettings {

// Scheme, host and optional port of the usage endpoint, for instance "https://chatgpt.com".
std::string_view usageOrigin();
// PEM file that replaces the system trust store; empty for the system store.
std::string_view caBundle();
// Address behind the About card's QR code; empty when none was configured.
std::string_view supportUrl();
// The recorded short version; empty when the build recorded none.
std::string_view shortVersion();
// Reverse-domain identifier, used for the desktop entry and the autostart entry.
std::string_view appId();
// Where the app's own fetch helper lies, relative to the folder of the app's executable, for
// instance "../libexec/tallyfin/tallyfin-fetch".
std::string_view fetchHelper();

}  // namespace tallyfin::BuildSettings
