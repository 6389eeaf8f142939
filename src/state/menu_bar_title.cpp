#include "state/menu_bar_title.h"

#include <cmath>
#include <cstdio>

#include "state/derived_figures.h"

namespace tallyfin {
namespace {

constexpr const char* warningSign = "\xE2\x9A\xA0";

}  // namespace

std::string titleFigure(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) {
        return "--";
    }
    // Adding zero turns a negative zero (a used share of -0, or -0.4 rounded) into "00", not "-0".
    const double rounded = std::round(*value) + 0.0;
    // Sized by a first call: a finite value can run to more than 300 digits.
    const int length = std::snprintf(nullptr, 0, "%02.0f", rounded);
    if (length <= 0) {
        return "--";
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%02.0f", rounded);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string menuBarTitle(const std::optional<CodexUsage>& usage,
                         const std::optional<std::string>& refreshError, WallTime now) {
    std::string title = "Codex H" + titleFigure(remainingPercent(usage)) + "%/D" +
                        titleFigure(dailyPace(usage, now)) + "%/W" +
                        titleFigure(weeklyRemainingPercent(usage)) + "%";
    if (refreshError) {
        title += usage ? std::string(" ") + warningSign + " stale" : std::string(" ") + warningSign;
    }
    return title;
}

}  // namespace tallyfin
