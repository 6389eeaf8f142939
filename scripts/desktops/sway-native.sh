# sway with waybar as in sway.sh, with the app a native Wayland client.
source "$desktops/sway.sh"
app_environment=(env -u DISPLAY QT_QPA_PLATFORM=wayland)
