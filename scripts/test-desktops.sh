#!/usr/bin/env bash
# Runs the desktop check (tests/desktops, a pytest suite) with the loopback app of the debug build
# on real desktops, one after the other: KDE Plasma on X11, GNOME Shell with the AppIndicator
# extension on X11 and on headless Wayland, sway with waybar and Plasma on headless Wayland, the
# last two with the app through Xwayland and as a native Wayland client; openbox with tint2's
# XEmbed tray; i3 with i3bar's XEmbed tray at the bottom and at the top and without a tray,
# awesome with and without its wibar's tray, MATE, Cinnamon on software OpenGL, LXQt, and Budgie
# with its XEmbed System Tray. Pictures go to build/desktops/.
# Not part of CI: the desktops are large (scripts/setup-desktops.sh installs them).
# Usage: test-desktops.sh [DESKTOP...]   (plasma, gnome-x11, gnome-wayland, sway, sway-native,
#        plasma-wayland, plasma-wayland-native, openbox-tint2, i3, i3-top, i3-no-tray, awesome,
#        awesome-no-tray, mate, cinnamon, lxqt, budgie; all unless named, as
#        tests/desktops/sessions/__init__.py lists them)
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$source_dir/build/debug"
desktops=()
for desktop in "$@"; do
    desktops+=(--desktop "$desktop")
done

# Debian's Python, the one with python3-pytest and python3-gi, whatever python3 comes first. The
# suite's own options follow the test's path, where pytest has loaded the fixtures that take them.
exec /usr/bin/python3 -m pytest -c "$source_dir/tests/pytest.ini" -s -v \
    "$source_dir/tests/desktops/test_desktop.py" --build-settings "$build/tests/suite-settings.json" \
    --pictures "$source_dir/build/desktops" "${desktops[@]}"
