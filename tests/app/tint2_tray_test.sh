#!/usr/bin/env bash
# The app in an X11 system tray that speaks only XEmbed: openbox with tint2 under Xvfb and no
# status notifier watcher. The desktop check of scripts/desktops (openbox-tint2): the icon
# embedded in tint2's tray in red, its tooltip, the menu on a right click, the panel under the
# icon on a left click and closing, no task bar entry for it; then tint2 leaves (the strip stands
# in) and comes back (the icon is embedded again). Pictures go to BUILD_DIR/desktops.
# Usage: tint2_tray_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build="$1"
source="$2"

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed (scripts/setup.sh installs it)"
    exit 77
fi
for program in openbox tint2; do
    if ! command -v "$program" >/dev/null 2>&1; then
        echo "FAILED: $program is not installed (scripts/setup.sh installs it)"
        exit 1
    fi
done

exec bash "$source/scripts/desktops/check_desktop.sh" openbox-tint2 "$build" "$build/desktops"
