#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyfin {

// Writes an _XSETTINGS_SETTINGS property as an XSETTINGS manager does, in either byte order, one
// setting after another. The count in the header is the number of settings unless told
// otherwise, so that a test can claim more than there are.
class XSettingsProperty {
public:
    enum class ByteOrder : std::uint8_t { leastSignificantFirst = 0, mostSignificantFirst = 1 };

    explicit XSettingsProperty(ByteOrder order = ByteOrder::leastSignificantFirst)
        : order_(order) {}

    XSettingsProperty& integer(std::string_view name, std::int32_t value) {
        header(0, name);
        card32(static_cast<std::uint32_t>(value));
        return *this;
    }

    XSettingsProperty& text(std::string_view name, std::string_view value) {
        header(1, name);
        card32(static_cast<std::uint32_t>(value.size()));
        padded(value);
        return *this;
    }

    XSettingsProperty& colour(std::string_view name) {
        header(2, name);
        for (int channel = 0; channel < 4; ++channel) {
            card16(0xFFFF);
        }
        return *this;
    }

    // Bytes of the test's own choosing where the next setting would start.
    XSettingsProperty& raw(std::string_view bytes) {
        settings_.append(bytes);
        return *this;
    }

    [[nodiscard]] std::string bytes(std::optional<std::uint32_t> claimedCount = {}) const {
        XSettingsProperty whole(order_);
        whole.settings_.push_back(static_cast<char>(order_));
        whole.settings_.append(3, '\0');
        whole.card32(7);  // the manager's serial
        whole.card32(claimedCount.value_or(count_));
        return whole.settings_ + settings_;
    }

private:
    void header(std::uint8_t type, std::string_view name) {
        settings_.push_back(static_cast<char>(type));
        settings_.push_back('\0');
        card16(static_cast<std::uint16_t>(name.size()));
        padded(name);
        card32(1);  // the serial of the setting's last change
        ++count_;
    }

    void padded(std::string_view value) {
        settings_.append(value);
        settings_.append((4 - value.size() % 4) % 4, '\0');
    }

    void card16(std::uint16_t value) { card(value, 2); }
    void card32(std::uint32_t value) { card(value, 4); }

    void card(std::uint32_t value, int width) {
        for (int index = 0; index < width; ++index) {
            const int shift =
                order_ == ByteOrder::mostSignificantFirst ? (width - 1 - index) * 8 : index * 8;
            settings_.push_back(static_cast<char>((value >> shift) & 0xFFU));
        }
    }

    ByteOrder order_;
    std::string settings_;
    std::uint32_t count_ = 0;
};

}  // namespace tallyfin
