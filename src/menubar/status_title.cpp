/*
 * Turns plain values into what the status item shows: the title's colours, runs with one optional
 * highlighted character, the numeric offsets the sweep walks, and the tooltip text. One walker
 * counts grapheme clusters for both styledTitle and numericCharacterOffsets, so the offsets index
 * the same runs.
 */
#include "menubar/status_title.h"

#include <unicode/uchar.h>

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include "panels/about_text.h"
#include "panels/forecast_text.h"
#include "panels/message_text.h"
#include "panels/pace_color.h"
#include "platform/format/date_text.h"
#include "platform/style/palette.h"
#include "state/pace_band.h"

namespace tallyfin {
namespace {

// Calls `visit(offset, cluster)` for each grapheme cluster of `text`, in order.
template <typename Visit>
void forEachCharacter(const QString& text, Visit visit) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    std::int64_t offset = 0;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        // Empty spans are skipped, and offset counts only the clusters visited. Example: "1é"
        // written with a combining accent has boundaries 1 and 3 after 0, giving offset 0 to "1"
        // and offset 1 to "é".
        if (end > start) {
            visit(offset++, QStringView(text).sliced(start, end - start));
        }
        start = end;
    }
}

bool isNumeric(QStringView character) {
    // Only the cluster's first code point decides, so a digit followed by combining marks still
    // counts. ICU also gives numeric values to characters such as fractions and other scripts'
    // digits.
    const char32_t codePoint = character.toUcs4().value(0);
    return u_getNumericValue(static_cast<UChar32>(codePoint)) != U_NO_NUMERIC_VALUE;
}

}  // namespace

QColor titleBaseColor(bool hasRefreshError, std::optional<double> weeklyPaceRatio) {
    if (hasRefreshError) {
        return Palette::orange();
    }
    const auto band = paceBand(weeklyPaceRatio);
    // When paceBand gives no band, the label colour stays.
    return band ? Palette::colorFor(paceColor(*band)) : Palette::label();
}

QColor trayFigureColor(FigureLevel level) {
    switch (level) {
        case FigureLevel::plenty:
            return Palette::label();
        case FigureLevel::low:
            return Palette::orange();
        case FigureLevel::critical:
            return Palette::red();
    }
    // Reached only for a value outside the three levels.
    return Palette::label();
}

QColor titleHighlightColor(const QColor& base) {
    if (!base.isValid()) {
        // An invalid base colour has no channels to blend, so the highlight is plain white.
        return Qt::white;
    }
    constexpr float white = 0.45f;
    // Each channel, alpha included, moves 45 % of the way toward 1: red at 1.0, 0.2, 0.2 becomes
    // 1.0, 0.56, 0.56.
    const auto blend = [](float channel) { return channel * (1 - white) + white; };
    const QColor rgb = base.toRgb();
    return QColor::fromRgbF(blend(rgb.redF()), blend(rgb.greenF()), blend(rgb.blueF()),
                            blend(rgb.alphaF()));
}

StyledTitle styledTitle(const QString& title, const QColor& base,
                        std::optional<std::int64_t> highlightedIndex) {
    StyledTitle styled{{}, base, {}};
    const QColor highlight = titleHighlightColor(base);
    forEachCharacter(title, [&](std::int64_t offset, QStringView character) {
        // An index past the last cluster, or a negative one, lights nothing.
        const bool lit = highlightedIndex && *highlightedIndex == offset;
        styled.runs.push_back({character.toString(), lit ? highlight : base});
    });
    return styled;
}

std::vector<std::int64_t> numericCharacterOffsets(const QString& title) {
    std::vector<std::int64_t> offsets;
    forEachCharacter(title, [&](std::int64_t offset, QStringView character) {
        if (isNumeric(character)) {
            offsets.push_back(offset);
        }
    });
    return offsets;
}

QString statusToolTip(const std::optional<std::string>& refreshError,
                      std::optional<WallTime> lastSuccessfulRefresh,
                      std::optional<AllowanceForecast> firstRunOut, WallTime now) {
    // An error replaces the greeting rather than adding to it; the forecast line is appended in
    // either case.
    QString text = QString::fromUtf8(appName) + QStringLiteral(" \u2014 ") + aboutText(tagline);
    if (refreshError) {
        text = QString::fromStdString(messageText(*refreshError));
        if (lastSuccessfulRefresh) {
            //: %1 is a date and time such as "Dec 16, 2026, 10:26 PM".
            text += QLatin1Char(' ') +
                    QCoreApplication::translate("StatusItem", "Last successful refresh: %1.")
                        .arg(QString::fromStdString(abbreviatedDateTime(*lastSuccessfulRefresh)));
        }
    }
    if (firstRunOut) {
        const QString forecast =
            QString::fromStdString(forecastText(firstRunOut->forecast.runsOutIn, now));
        //: %1 is a forecast: "runs out in 2 hours", "runs out Thu 3:40 PM" or "lasts until
        //: reset".
        text +=
            QLatin1Char('\n') +
            (firstRunOut->window == AllowanceWindow::fiveHour
                 ? QCoreApplication::translate("StatusItem", "5-hour allowance at this pace: %1")
                 : QCoreApplication::translate("StatusItem", "Weekly allowance at this pace: %1"))
                .arg(forecast);
    }
    return text;
}

}  // namespace tallyfin
