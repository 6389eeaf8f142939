# Plasma on Wayland as in plasma-wayland.sh, with the app a native Wayland client.
source "$desktops/plasma-wayland.sh"
app_environment=(env -u DISPLAY QT_QPA_PLATFORM=wayland)
