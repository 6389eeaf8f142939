#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <string>

#include "panels/pace_row_content.h"
#include "panels/panel_snapshot.h"
#include "panels/text_content.h"
#include "panels/window_row_content.h"

namespace tallyfin {

// The lines under the allowance rows. All 11 px; credits and rate limit in the primary colour,
// the last-checked phrase in the secondary text colour.
struct DetailsContent {
    std::optional<LabelledValue> credits;
    std::string rateLimit;
    std::optional<std::string> lastChecked;

    bool operator==(const DetailsContent&) const = default;
};

// What the panel shows, top to bottom; absent elements take no space. Either the usage (rows
// and details) or the waiting text is shown, never both.
struct PanelContent {
    std::optional<WindowRowContent> primaryRow;
    std::optional<WindowRowContent> weeklyRow;
    std::optional<PaceRowContent> paceRow;
    std::optional<DetailsContent> details;
    std::optional<std::string> waitingText;  // callout, secondary text colour
    std::optional<std::string> errorLine;    // caption, orange, after a warning symbol
    bool refreshing = false;                 // spinner shown, "Refresh Now" disabled
    bool launchAtLogin = false;
    std::optional<std::string> loginError;  // caption, red

    bool operator==(const PanelContent&) const = default;
};

// The panel's words in English, shown through panelText(); the status menu and the notices use
// them too.
inline constexpr const char* panelTitle = QT_TRANSLATE_NOOP("Panel", "Codex Usage");
inline constexpr const char* loadingText = QT_TRANSLATE_NOOP("Panel", "Loading usage\u2026");
inline constexpr const char* primaryWindowTitle = QT_TRANSLATE_NOOP("Panel", "5-hour allowance");
inline constexpr const char* weeklyWindowTitle = QT_TRANSLATE_NOOP("Panel", "Weekly allowance");
inline constexpr const char* refreshNowTitle = QT_TRANSLATE_NOOP("Panel", "Refresh Now");
inline constexpr const char* launchAtLoginTitle = QT_TRANSLATE_NOOP("Panel", "Launch at Login");
inline constexpr const char* quitTitle = QT_TRANSLATE_NOOP("Panel", "Quit");
// The name screen readers give the button that shows only the info symbol.
inline constexpr const char* aboutButtonName = QT_TRANSLATE_NOOP("Panel", "About");
// Enough for any real balance, and short enough to read whole in a tooltip.
inline constexpr std::size_t maxBalanceCodePoints = 200;

// One of the panel's words above in the language of the loaded catalogue.
[[nodiscard]] QString panelText(const char* english);

[[nodiscard]] PanelContent buildPanelContent(const PanelSnapshot& snapshot);

}  // namespace tallyfin
