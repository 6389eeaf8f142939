#!/usr/bin/env bash
# Starts the app from a Release build folder.
set -euo pipefail
build="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: no graphical session here (DISPLAY and WAYLAND_DISPLAY are unset), so $build/src/app/tallyfin was not started."
    exit 0
fi
exec "$build/src/app/tallyfin"
