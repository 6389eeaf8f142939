#pragma once

namespace tallyfin {

inline constexpr const char* appName = "Tallyfin";
inline constexpr const char* aboutTitle = "About Tallyfin";
inline constexpr const char* tagline = "Your Codex usage. At a glance.";
inline constexpr const char* legalNotice =
    "Made by the Tallyfin developers.\n"
    "\n"
    "Tallyfin is an independent third-party application and is not affiliated with OpenAI.\n"
    "\n"
    "\u00A9 2026 The Tallyfin developers. All rights reserved.";
inline constexpr const char* qrCodeAccessibleName = "QR code for Tallyfin support";
inline constexpr const char* scanForSupport = "Scan for support";
inline constexpr const char* closeTitle = "Close";

}  // namespace tallyfin
