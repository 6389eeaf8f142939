#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyfin {

// UTF-8 text from outside the app made safe to show as one plain line: control characters and
// bidirectional formatting characters are dropped, so that nothing can break the line or reorder
// what is drawn around it; each run of white space (line and paragraph breaks included) becomes
// one space, with none at either end; ill-formed UTF-8 becomes U+FFFD. A line of more than
// `maxCodePoints` code points keeps its beginning and its end with "…" between them,
// `maxCodePoints` code points in all (at least 1). A long text costs little more than a short
// one: only its ends are read, unless they hold almost nothing to show.
[[nodiscard]] std::string oneLineText(std::string_view text, std::size_t maxCodePoints);

}  // namespace tallyfin
