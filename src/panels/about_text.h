#pragma once

#include <QString>
#include <QtGlobal>
#include <string_view>

namespace tallyfin {

// The name is the product's own and stays as it is in every language; the rest of the About and
// splash cards' words are English here and shown through aboutText().
inline constexpr const char* appName = "Tallyfin";
inline constexpr const char* aboutTitle = QT_TRANSLATE_NOOP("About", "About Tallyfin");
inline constexpr const char* tagline = QT_TRANSLATE_NOOP("About", "Your Codex usage. At a glance.");
inline constexpr const char* legalNotice = QT_TRANSLATE_NOOP(
    "About",
    "Made by the Tallyfin developers.\n"
    "\n"
    "Tallyfin is an independent third-party application and is not affiliated with OpenAI.\n"
    "\n"
    "\u00A9 2026 The Tallyfin developers. All rights reserved.");
inline constexpr const char* qrCodeAccessibleName =
    QT_TRANSLATE_NOOP("About", "QR code for Tallyfin support");
inline constexpr const char* scanForSupport = QT_TRANSLATE_NOOP("About", "Scan for support");
inline constexpr const char* closeTitle = QT_TRANSLATE_NOOP("About", "Close");

// One of the words above in the language of the loaded catalogue.
[[nodiscard]] QString aboutText(const char* english);
// "Version 1.2.0", as both cards show it.
[[nodiscard]] QString versionLine(std::string_view version);

}  // namespace tallyfin
