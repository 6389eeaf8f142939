#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "usage/fetch_outcome.h"

namespace tallyfin {

// What the fetch helper writes to its standard output, version 1. A first line names the form
// and its version; then either "usage" on a line of its own and the reply body, byte for byte,
// up to the end, or "error", one space, the name of the failure and a line break:
//
//   tallyfin-fetch 1\nusage\n{"rate_limit": ...}
//   tallyfin-fetch 1\nerror unauthorized\n
//
// Failures are named as their cases are ("notFound", "rateLimited", "cancelled", ...).
inline constexpr std::string_view fetchReportFirstLine = "tallyfin-fetch 1\n";

// The largest reply body a report carries; the helper's HTTP session takes no longer one.
inline constexpr std::size_t maxReportedBodyBytes = std::size_t{4} << 20;
// Room for that body and the head; a longer output is no report.
inline constexpr std::size_t maxFetchReportBytes = maxReportedBodyBytes + 64;

[[nodiscard]] std::string encodeFetchReport(const FetchResult& result);

// What a report holds, read where it lies: the reply body, a view into the report, or the
// failure.
using ReportedResult = std::variant<std::string_view, FetchError>;

// The result a report holds; FetchHelperError::unreadableReport for anything that is not exactly
// a report of this version.
[[nodiscard]] ReportedResult decodeFetchReport(std::string_view report);

// The app's reading of a report: its reply body decoded strictly into a record (invalidData
// where the body is none), or its failure. The body is decoded in the report, never copied, so
// that a large reply costs the app no second buffer.
[[nodiscard]] FetchOutcome readFetchReport(std::string_view report);

}  // namespace tallyfin
