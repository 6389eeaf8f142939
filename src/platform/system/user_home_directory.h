#pragma once

#include <filesystem>

namespace tallyfin {

// The current user's home folder: $HOME when it holds an absolute path, else the password
// database's entry for the real user id. Empty when neither knows one.
[[nodiscard]] std::filesystem::path currentUserHomeDirectory();

}  // namespace tallyfin
