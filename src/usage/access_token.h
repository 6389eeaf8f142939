#pragma once

#include <string>

namespace tallyfin {

// The borrowed Codex access token. It can be sent but not printed, and its memory is wiped when
// the last copy goes away, so no object keeps it after the fetch that read it.
class AccessToken {
public:
    explicit AccessToken(std::string value);
    AccessToken(const AccessToken& other);
    AccessToken& operator=(const AccessToken& other);
    AccessToken(AccessToken&& other) noexcept;
    AccessToken& operator=(AccessToken&& other) noexcept;
    ~AccessToken();

    // The token exactly as stored in the credential file.
    [[nodiscard]] const std::string& reveal() const { return value_; }

private:
    std::string value_;
};

}  // namespace tallyfin
