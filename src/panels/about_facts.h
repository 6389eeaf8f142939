#pragma once

#include <QImage>
#include <string>

namespace tallyfin {

// What the About card tells of the app beyond its own words.
struct AboutFacts {
    std::string version;
    // The QR code of the support address, drawn by a build that has one; null leaves the code
    // out.
    QImage supportCode;

    bool operator==(const AboutFacts&) const = default;
};

}  // namespace tallyfin
