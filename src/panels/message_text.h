#pragma once

#include <string>

namespace tallyfin {

// A message of the layers below the panels (a refresh's failure, Launch at Login's) in the
// language of the loaded catalogue; those layers mark it with TALLYFIN_TRANSLATE_NOOP in the
// context "Message".
[[nodiscard]] std::string messageText(const std::string& english);

}  // namespace tallyfin
