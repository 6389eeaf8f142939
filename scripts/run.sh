#!/usr/bin/env bash
# Starts the app from a Release build folder.
set -euo pipefail
build="$1"
if [ ! -x "$build/src/app/tallyfin" ]; then
    echo "run: the desktop app is not assembled yet; nothing to start."
    exit 0
fi
exec "$build/src/app/tallyfin"
