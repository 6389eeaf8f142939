#!/usr/bin/env bash
# `make run`: set up, build the Release app and start it. Without a graphical session there is
# nothing to show the app on, so that is said before minutes of building.
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: no graphical session here (DISPLAY and WAYLAND_DISPLAY are unset), so nothing" \
        "was built or started; run it from a desktop session, or try make demo."
    exit 0
fi

cd "$source_dir"
bash scripts/setup.sh run
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/src/app/tallyfin
