#pragma once

namespace tallyfin {

// Readies the fetch helper's process before it reads the token: no core dump of it and no
// tracing by the user's other processes, and the end of it when the app ends. False when the
// app has already gone, or the kernel refused.
[[nodiscard]] bool lockDownHelperProcess();

}  // namespace tallyfin
