#!/usr/bin/env bash
# Runs the loopback app (the debug build with tests) with the sample usage server on real
# desktops, one after the other: KDE Plasma on X11, GNOME Shell with the AppIndicator extension
# on X11 and on headless Wayland, sway with waybar and Plasma on headless Wayland, the last two
# with the app through Xwayland and as a native Wayland client; i3 with i3bar's XEmbed tray at the
# bottom and at the top and without a tray, awesome with and without its wibar's tray, MATE,
# Cinnamon on software OpenGL and LXQt.
# Pictures go to build/desktops/.
# Not part of CI: the desktops are large (scripts/setup-desktops.sh installs them).
# Usage: test-desktops.sh [DESKTOP...]   (plasma, gnome-x11, gnome-wayland, sway, sway-native,
#        plasma-wayland, plasma-wayland-native, openbox-tint2, i3, i3-top, i3-no-tray, awesome,
#        awesome-no-tray, mate, cinnamon, lxqt; all unless named)
set -uo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$source_dir/build/debug"
pictures="$source_dir/build/desktops"
desktops=("$@")
[ ${#desktops[@]} -gt 0 ] ||
    desktops=(plasma gnome-x11 gnome-wayland sway sway-native plasma-wayland plasma-wayland-native
        openbox-tint2 i3 i3-top i3-no-tray awesome awesome-no-tray mate cinnamon lxqt)

failed=()
for desktop in "${desktops[@]}"; do
    if [ ! -f "$source_dir/scripts/desktops/$desktop.sh" ]; then
        echo "test-desktops: no desktop named $desktop" >&2
        exit 2
    fi
    bash "$source_dir/scripts/desktops/check_desktop.sh" "$desktop" "$build" "$pictures" ||
        failed+=("$desktop")
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "test-desktops: checks failed on ${failed[*]}"
    exit 1
fi
echo "test-desktops: every check passed on ${desktops[*]}"
