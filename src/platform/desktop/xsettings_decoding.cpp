#include "platform/desktop/xsettings_decoding.h"

#include <cstddef>

namespace tallyfin {
namespace {

enum class SettingType : std::uint8_t { integer = 0, text = 1, colour = 2 };

// Reads whole fields off the front of the property; a field that would run past its end is not
// read, and the reader stays where it was.
class FieldReader {
public:
    FieldReader(std::string_view bytes, bool mostSignificantFirst)
        : bytes_(bytes), mostSignificantFirst_(mostSignificantFirst) {}

    [[nodiscard]] std::optional<std::uint32_t> card(std::size_t width) {
        if (bytes_.size() < width) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < width; ++index) {
            const std::size_t at = mostSignificantFirst_ ? index : width - 1 - index;
            value = (value << 8U) | static_cast<std::uint8_t>(bytes_[at]);
        }
        bytes_.remove_prefix(width);
        return value;
    }

    // `length` bytes and the padding that brings them to a multiple of four.
    [[nodiscard]] std::optional<std::string_view> padded(std::uint32_t length) {
        const std::uint64_t withPadding = (std::uint64_t{length} + 3U) & ~std::uint64_t{3};
        if (bytes_.size() < withPadding) {
            return std::nullopt;
        }
        const std::string_view text = bytes_.substr(0, length);
        bytes_.remove_prefix(static_cast<std::size_t>(withPadding));
        return text;
    }

    [[nodiscard]] bool skip(std::size_t count) {
        if (bytes_.size() < count) {
            return false;
        }
        bytes_.remove_prefix(count);
        return true;
    }

private:
    std::string_view bytes_;
    bool mostSignificantFirst_;
};

std::optional<std::int32_t>* keptSetting(XSettingsScale& scale, std::string_view name) {
    if (name == "Gdk/WindowScalingFactor") {
        return &scale.windowScalingFactor;
    }
    if (name == "Xft/DPI") {
        return &scale.xftDpi;
    }
    if (name == "Gdk/UnscaledDPI") {
        return &scale.unscaledDpi;
    }
    return nullptr;
}

}  // namespace

std::variant<XSettingsScale, XSettingsError> decodeXSettings(std::string_view property) noexcept {
    // X's LSBFirst and MSBFirst.
    constexpr char leastSignificantFirst = 0;
    constexpr char mostSignificantFirst = 1;
    if (property.empty()) {
        return XSettingsError::truncated;
    }
    if (property[0] != leastSignificantFirst && property[0] != mostSignificantFirst) {
        return XSettingsError::unknownByteOrder;
    }
    FieldReader reader(property, property[0] == mostSignificantFirst);
    // The byte order, three unused bytes, and the manager's serial.
    if (!reader.skip(4) || !reader.card(4)) {
        return XSettingsError::truncated;
    }
    const std::optional<std::uint32_t> count = reader.card(4);
    if (!count) {
        return XSettingsError::truncated;
    }

    XSettingsScale scale;
    // A count larger than the property can hold ends at the first setting that is not there.
    for (std::uint32_t index = 0; index < *count; ++index) {
        const std::optional<std::uint32_t> type = reader.card(1);
        const bool unusedSkipped = type && reader.skip(1);
        const std::optional<std::uint32_t> nameLength =
            unusedSkipped ? reader.card(2) : std::nullopt;
        const std::optional<std::string_view> name =
            nameLength ? reader.padded(*nameLength) : std::nullopt;
        // The serial of the setting's last change.
        if (!name || !reader.card(4)) {
            return XSettingsError::truncated;
        }
        std::optional<std::int32_t>* kept = keptSetting(scale, *name);
        if (kept != nullptr && kept->has_value()) {
            return XSettingsError::repeatedSetting;
        }
        switch (static_cast<SettingType>(*type)) {
            case SettingType::integer: {
                const std::optional<std::uint32_t> value = reader.card(4);
                if (!value) {
                    return XSettingsError::truncated;
                }
                if (kept != nullptr) {
                    *kept = static_cast<std::int32_t>(*value);
                }
                break;
            }
            case SettingType::text: {
                const std::optional<std::uint32_t> length = reader.card(4);
                if (!length || !reader.padded(*length)) {
                    return XSettingsError::truncated;
                }
                break;
            }
            case SettingType::colour:
                // Red, blue, green and alpha, two bytes each.
                if (!reader.skip(8)) {
                    return XSettingsError::truncated;
                }
                break;
            default:
                // Its length is unknown, so nothing after it can be found.
                return XSettingsError::unknownSettingType;
        }
    }
    return scale;
}

}  // namespace tallyfin
