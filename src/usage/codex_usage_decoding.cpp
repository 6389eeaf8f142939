/*
 * Turns a usage reply body into a CodexUsage record in two steps: parseJsonDocument builds a
 * document holding only the chains listed in readMembers, and the decodeFields overloads then walk
 * it from the top, with decodeRecord for nested objects and decodeScalar for leaves. Each step
 * returns false at the first value of the wrong JSON type, and that false runs up through the &&
 * chains so the whole body yields nullopt. The record is filled in a local and handed out only
 * once every member has passed.
 */
#include "usage/codex_usage_decoding.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "usage/json_document.h"

namespace tallyfin {
namespace {

using nlohmann::json;

// Every member the record is made from; the rest of a reply is checked but never built.
constexpr std::array<std::string_view, 14> readMembers = {
    "rate_limit.allowed",
    "rate_limit.limit_reached",
    "rate_limit.primary_window.used_percent",
    "rate_limit.primary_window.limit_window_seconds",
    "rate_limit.primary_window.reset_after_seconds",
    "rate_limit.primary_window.reset_at",
    "rate_limit.secondary_window.used_percent",
    "rate_limit.secondary_window.limit_window_seconds",
    "rate_limit.secondary_window.reset_after_seconds",
    "rate_limit.secondary_window.reset_at",
    "credits.has_credits",
    "credits.unlimited",
    "credits.overage_limit_reached",
    "credits.balance",
};

// The value under `key`, or nullptr when the key is missing or holds null.
const json* presentMember(const json& object, const char* key) {
    const auto found = object.find(key);
    // A JSON null counts as a missing key, so {"reset_at": null} leaves the field absent instead
    // of failing the type check.
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

template <typename Value>
bool holdsType(const json& value) {
    if constexpr (std::is_same_v<Value, double>) {
        // is_number accepts integers and floats alike, so "used_percent": 42 and 42.5 both decode,
        // and get<double> converts the integer.
        return value.is_number();
    } else if constexpr (std::is_same_v<Value, bool>) {
        return value.is_boolean();
    } else {
        // Only double, bool and std::string fields are decoded; any other type stops compilation
        // here.
        static_assert(std::is_same_v<Value, std::string>);
        return value.is_string();
    }
}

template <typename Value>
bool decodeScalar(const json& object, const char* key, std::optional<Value>& field) {
    const json* value = presentMember(object, key);
    if (value == nullptr) {
        return true;
    }
    if (!holdsType<Value>(*value)) {
        return false;
    }
    field = value->get<Value>();
    return true;
}

// Declared before decodeRecord so its call to decodeFields can reach these overloads.
bool decodeFields(const json& object, RateLimit& rateLimit);
bool decodeFields(const json& object, Credits& credits);

bool decodeFields(const json& object, UsageWindow& window) {
    // The && chain stops at the first failing field; the half-filled window is then dropped by
    // decodeRecord.
    return decodeScalar(object, "used_percent", window.usedPercent) &&
           decodeScalar(object, "limit_window_seconds", window.limitWindowSeconds) &&
           decodeScalar(object, "reset_after_seconds", window.resetAfterSeconds) &&
           decodeScalar(object, "reset_at", window.resetAt);
}

template <typename Record>
bool decodeRecord(const json& object, const char* key, std::optional<Record>& field) {
    const json* value = presentMember(object, key);
    if (value == nullptr) {
        return true;
    }
    if (!value->is_object()) {
        return false;
    }
    // Built in a local and moved in only on success, so a failed nested record leaves `field`
    // untouched; a primary_window with "used_percent": "high" fails the window, then rate_limit,
    // then the whole body.
    Record record;
    if (!decodeFields(*value, record)) {
        return false;
    }
    field = std::move(record);
    return true;
}

bool decodeFields(const json& object, RateLimit& rateLimit) {
    return decodeScalar(object, "allowed", rateLimit.allowed) &&
           decodeScalar(object, "limit_reached", rateLimit.limitReached) &&
           decodeRecord(object, "primary_window", rateLimit.primaryWindow) &&
           decodeRecord(object, "secondary_window", rateLimit.secondaryWindow);
}

bool decodeFields(const json& object, Credits& credits) {
    return decodeScalar(object, "has_credits", credits.hasCredits) &&
           decodeScalar(object, "unlimited", credits.unlimited) &&
           decodeScalar(object, "overage_limit_reached", credits.overageLimitReached) &&
           decodeScalar(object, "balance", credits.balance);
}

bool decodeFields(const json& object, CodexUsage& usage) {
    // Both top-level members may be absent: "{}" decodes to a CodexUsage with neither set.
    return decodeRecord(object, "rate_limit", usage.rateLimit) &&
           decodeRecord(object, "credits", usage.credits);
}

}  // namespace

std::optional<CodexUsage> decodeCodexUsage(std::string_view body) noexcept {
    try {
        // Members off the read chains are never built, so unknown keys cannot fail a type check; a
        // body that does not parse comes back discarded, which is not an object and so yields
        // nullopt.
        const json document = parseJsonDocument(body, readMembers);
        if (!document.is_object()) {
            return std::nullopt;
        }
        CodexUsage usage;
        if (!decodeFields(document, usage)) {
            return std::nullopt;
        }
        return usage;
    } catch (...) {
        // Only memory exhaustion gets here; a reply that cannot be held is no record either.
        return std::nullopt;
    }
}

}  // namespace tallyfin
