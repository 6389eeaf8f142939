/*
 * Writes and reads the helper's report on standard output: encodeFetchReport builds the text from
 * a FetchResult, decodeFetchReport checks size, version line and form before giving back a view of
 * the body or a named failure, and readFetchReport decodes that body for the app. Both directions
 * use the one namedErrors table, so a name written on one side is found on the other.
 */
#include "usage/fetch_report.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tallyfin {
namespace {

constexpr std::string_view usageLine = "usage\n";
constexpr std::string_view errorPrefix = "error ";
// Ensures a body of the largest allowed size plus the head fits under maxFetchReportBytes, so the
// size check never rejects a body the helper was allowed to take.
static_assert(fetchReportFirstLine.size() + usageLine.size() <=
              maxFetchReportBytes - maxReportedBodyBytes);

struct NamedError {
    std::string_view name;
    FetchError error;
};

const std::array<NamedError, 15> namedErrors = {{
    {"notFound", CodexAuthError::notFound},
    {"unreadable", CodexAuthError::unreadable},
    {"missingAccessToken", CodexAuthError::missingAccessToken},
    {"invalidResponse", CodexUsageError::invalidResponse},
    {"unauthorized", CodexUsageError::unauthorized},
    {"rateLimited", CodexUsageError::rateLimited},
    {"serverError", CodexUsageError::serverError},
    {"invalidData", CodexUsageError::invalidData},
    {"networkUnavailable", CodexUsageError::networkUnavailable},
    {"cancelled", FetchCancelled{}},
    {"notStarted", FetchHelperError::notStarted},
    {"crashed", FetchHelperError::crashed},
    {"noReport", FetchHelperError::noReport},
    {"unreadableReport", FetchHelperError::unreadableReport},
    {"overdue", FetchHelperError::overdue},
}};

}  // namespace

std::string encodeFetchReport(const FetchResult& result) {
    std::string report(fetchReportFirstLine);
    if (const auto* reply = std::get_if<UsageReply>(&result)) {
        report.reserve(report.size() + usageLine.size() + reply->body.size());
        report.append(usageLine).append(reply->body);
        return report;
    }
    const auto& error = std::get<FetchError>(result);
    // Rows are compared as whole variants, so the match takes alternative and case together:
    // CodexUsageError::unauthorized writes "error unauthorized\n".
    const auto named = std::find_if(namedErrors.begin(), namedErrors.end(),
                                    [&error](const NamedError& row) { return row.error == error; });
    report.append(errorPrefix).append(named->name).append("\n");
    return report;
}

ReportedResult decodeFetchReport(std::string_view report) {
    if (report.size() > maxFetchReportBytes || !report.starts_with(fetchReportFirstLine)) {
        return FetchHelperError::unreadableReport;
    }
    report.remove_prefix(fetchReportFirstLine.size());
    if (report.starts_with(usageLine)) {
        report.remove_prefix(usageLine.size());
        // The body is everything after the usage line, with no closing line break needed;
        // "tallyfin-fetch 1\nusage\n" gives an empty body, which then decodes as invalidData.
        return report;
    }
    if (!report.starts_with(errorPrefix) || !report.ends_with('\n')) {
        return FetchHelperError::unreadableReport;
    }
    report.remove_prefix(errorPrefix.size());
    // Drops the one closing line break so the name compares exactly; "error rateLimited \n" or
    // "error rateLimited\n\n" matches no row.
    report.remove_suffix(1);
    for (const NamedError& row : namedErrors) {
        if (row.name == report) {
            return row.error;
        }
    }
    return FetchHelperError::unreadableReport;
}

FetchOutcome readFetchReport(std::string_view report) {
    ReportedResult reported = decodeFetchReport(report);
    if (auto* error = std::get_if<FetchError>(&reported)) {
        return std::move(*error);
    }
    return decodeReplyBody(std::get<std::string_view>(reported));
}

}  // namespace tallyfin
