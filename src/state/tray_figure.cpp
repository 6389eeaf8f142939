#include "state/tray_figure.h"

#include <cmath>
#include <cstdio>

#include "state/derived_figures.h"

namespace tallyfin {
namespace {

constexpr double lowAtMost = 25;
constexpr double criticalAtMost = 10;

// The figure as shown: rounded half away from zero.
std::optional<double> shown(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return std::round(*value);
}

bool limitReached(const std::optional<CodexUsage>& usage) {
    return usage && usage->rateLimit && usage->rateLimit->limitReached == true;
}

}  // namespace

FigureLevel figureLevel(const std::optional<CodexUsage>& usage) {
    const std::optional<double> fiveHour = shown(remainingPercent(usage));
    if (!fiveHour) {
        return FigureLevel::plenty;
    }
    // A limit reached is the weekly allowance's when that one has as little left or less.
    const std::optional<double> weekly = shown(weeklyRemainingPercent(usage));
    const bool holdsTheLimit = limitReached(usage) && (!weekly || *fiveHour < *weekly);
    if (*fiveHour <= criticalAtMost || holdsTheLimit) {
        return FigureLevel::critical;
    }
    return *fiveHour <= lowAtMost ? FigureLevel::low : FigureLevel::plenty;
}

std::string trayFigure(std::optional<double> value) {
    const std::optional<double> rounded = shown(value);
    if (!rounded) {
        return "--";
    }
    // Adding zero turns a negative zero into "0"; "%.0f" prints any finite value whole.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", *rounded + 0.0);
    return text;
}

bool needsAttention(const std::optional<CodexUsage>& usage) {
    if (limitReached(usage)) {
        return true;
    }
    for (const std::optional<double> left :
         {shown(remainingPercent(usage)), shown(weeklyRemainingPercent(usage))}) {
        if (left && *left <= criticalAtMost) {
            return true;
        }
    }
    return false;
}

}  // namespace tallyfin
