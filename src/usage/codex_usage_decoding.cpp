#include "usage/codex_usage_decoding.h"

#include "usage/json_document.h"

namespace tallyfin {
namespace {

using nlohmann::json;

// The value under `key`, or nullptr when the key is missing or holds null.
const json* presentMember(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

bool decodeNumber(const json& object, const char* key, std::optional<double>& field) {
    const json* value = presentMember(object, key);
    if (value == nullptr) {
        return true;
    }
    if (!value->is_number()) {
        return false;
    }
    field = value->get<double>();
    return true;
}

bool decodeBoolean(const json& object, const char* key, std::optional<bool>& field) {
    const json* value = presentMember(object, key);
    if (value == nullptr) {
        return true;
    }
    if (!value->is_boolean()) {
        return false;
    }
    field = value->get<bool>();
    return true;
}

bool decodeString(const json& object, const char* key, std::optional<std::string>& field) {
    const json* value = presentMember(object, key);
    if (value == nullptr) {
        return true;
    }
    if (!value->is_string()) {
        return false;
    }
    field = value->get<std::string>();
    return true;
}

bool decodeFields(const json& object, RateLimit& rateLimit);
bool decodeFields(const json& object, Credits& credits);

bool decodeFields(const json& object, UsageWindow& window) {
    return decodeNumber(object, "used_percent", window.usedPercent) &&
           decodeNumber(object, "limit_window_seconds", window.limitWindowSeconds) &&
           decodeNumber(object, "reset_after_seconds", window.resetAfterSeconds) &&
           decodeNumber(object, "reset_at", window.resetAt);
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
    Record record;
    if (!decodeFields(*value, record)) {
        return false;
    }
    field = std::move(record);
    return true;
}

bool decodeFields(const json& object, RateLimit& rateLimit) {
    return decodeBoolean(object, "allowed", rateLimit.allowed) &&
           decodeBoolean(object, "limit_reached", rateLimit.limitReached) &&
           decodeRecord(object, "primary_window", rateLimit.primaryWindow) &&
           decodeRecord(object, "secondary_window", rateLimit.secondaryWindow);
}

bool decodeFields(const json& object, Credits& credits) {
    return decodeBoolean(object, "has_credits", credits.hasCredits) &&
           decodeBoolean(object, "unlimited", credits.unlimited) &&
           decodeBoolean(object, "overage_limit_reached", credits.overageLimitReached) &&
           decodeString(object, "balance", credits.balance);
}

bool decodeFields(const json& object, CodexUsage& usage) {
    return decodeRecord(object, "rate_limit", usage.rateLimit) &&
           decodeRecord(object, "credits", usage.credits);
}

}  // namespace

std::optional<CodexUsage> decodeCodexUsage(std::string_view body) noexcept {
    try {
        const json document = parseJsonDocument(body);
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
