#!/usr/bin/env bash
# Installs, besides what scripts/setup.sh installs (sway with waybar among them, for the sway
# checks of `make test`), the desktops that scripts/test-desktops.sh runs the app on: KDE Plasma
# on X11 and on headless Wayland, GNOME Shell with the AppIndicator extension on X11 and headless
# Wayland (through XWayland), i3 with i3bar, awesome, MATE's panel with marco, Cinnamon with
# XApp's status notifier watcher (only recommended, so named here), LXQt's panel (openbox, its
# window manager, comes with the tests' packages), and Budgie's window manager and panel. Large;
# not needed for `make test`.
set -euo pipefail

packages=(
    plasma-desktop plasma-workspace kwin-x11 kded5
    gnome-shell gnome-shell-extension-appindicator gnome-settings-daemon mutter xwayland pipewire gjs
    dconf-service dconf-gsettings-backend libglib2.0-bin python3-gi libgl1-mesa-dri
    kwin-wayland qtwayland5 util-linux
    i3-wm i3status awesome mate-panel marco
    cinnamon xapp-sn-watcher lxqt-panel
    budgie-core
)

exec bash "$(dirname "$0")/setup.sh" desktops "${packages[@]}"
