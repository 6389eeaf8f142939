#!/usr/bin/env bash
# Installs, besides what scripts/setup.sh installs, the desktops that scripts/test-desktops.sh
# runs the app on: KDE Plasma on X11 and on headless Wayland, GNOME Shell with the AppIndicator
# extension on X11 and headless Wayland (through XWayland), sway with waybar; Qt's Wayland
# platform plugin for the app as a Wayland client, and what the Wayland desktops' pictures and
# clicks need (grim, a C compiler's Wayland headers and KWin's fake input protocol). Large; not
# needed for `make test`.
set -euo pipefail

packages=(
    plasma-desktop plasma-workspace kwin-x11 kded5
    gnome-shell gnome-shell-extension-appindicator gnome-settings-daemon mutter xwayland pipewire
    dconf-service dconf-gsettings-backend libglib2.0-bin python3-gi libgl1-mesa-dri
    kwin-wayland qtwayland5 sway waybar grim libwayland-dev libwayland-bin
    plasma-wayland-protocols qt6-wayland util-linux
)

exec bash "$(dirname "$0")/setup.sh" "${packages[@]}"
