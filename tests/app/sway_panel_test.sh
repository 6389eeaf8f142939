#!/usr/bin/env bash
# The app on sway with waybar, headless: the desktop check of scripts/desktops (the item in
# waybar's tray by its colour, the panel at the item, Escape, a second click and a click elsewhere
# closing it), with the app through Xwayland (DESKTOP sway) or as a Wayland client (sway-native).
# Pictures go to BUILD_DIR/desktops. sway will not run as root and runs as a user of a user
# namespace; a machine that gives none skips the test.
# Usage: sway_panel_test.sh BUILD_DIR SOURCE_DIR DESKTOP
set -uo pipefail

build="$1"
source="$2"
desktop="$3"

for program in sway waybar grim Xwayland wayland-scanner cc; do
    if ! command -v "$program" >/dev/null 2>&1; then
        echo "FAILED: $program is not installed (scripts/setup.sh installs it)"
        exit 1
    fi
done
if ! unshare --user --map-user=1000 --map-group=1000 true 2>/dev/null; then
    echo "SKIPPED: this machine gives no user namespace, and sway will not run as root"
    exit 77
fi

exec bash "$source/scripts/desktops/check_desktop.sh" "$desktop" "$build" "$build/desktops"
