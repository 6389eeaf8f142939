#pragma once

#include <string>

namespace tallyfin {

// What the About card tells of the app beyond its own words.
struct AboutFacts {
    std::string version;
    // The address behind the card's QR code; empty leaves the code out.
    std::string supportUrl;

    bool operator==(const AboutFacts&) const = default;
};

}  // namespace tallyfin
