# KDE Plasma 5.27 on Wayland: kwin_wayland headless (its virtual backend) with its Xwayland,
# kded5 (the status notifier watcher) and plasmashell as a Wayland client, its default layout's
# bottom panel holding the system tray. The app is an X11 client of KWin's Xwayland
# (plasma-wayland-native.sh runs it on Wayland itself). kwin_wayland carries a file capability
# that this container may not grant, so it runs as root of a user namespace, where none is
# granted; fake input (clicks and keys from wayland_input.c) and screenshots (ScreenShot2 on the
# bus) are open to the run's clients. Windows and their task manager entries are read through
# KWin's scripting. The tray shows the menu on a right click and activates on a left click.

source "$desktops/wayland_input.sh"
source "$desktops/kwin_windows.sh"

menu_click=(right 1)
panel_click=(left 1)

start_desktop() {
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true \
        KDE_SESSION_VERSION=5 LIBGL_ALWAYS_SOFTWARE=1 WAYLAND_DISPLAY=wayland-tallyfin
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    (KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
        exec unshare --user --map-root-user kwin_wayland --virtual --width "$screen_width" \
        --height "$screen_height" --xwayland --no-lockscreen --socket "$WAYLAND_DISPLAY") \
        >"$tmp/kwin.log" 2>&1 &
    kwin_pid=$!
    pids+=($kwin_pid)
    wait_until 30 on_bus org.kde.KWin || { echo "kwin_wayland did not start"; return 1; }
    wait_until 20 xwayland_started || { echo "KWin started no Xwayland"; return 1; }
    export DISPLAY
    DISPLAY=$(tr '\0' '\n' </proc/"$(xwayland_pid)"/cmdline | grep -m 1 '^:')
    # Services that the bus starts (kactivitymanagerd) are Wayland clients too.
    dbus-update-activation-environment WAYLAND_DISPLAY DISPLAY XDG_SESSION_TYPE \
        XDG_CURRENT_DESKTOP QT_QPA_PLATFORM=wayland
    QT_QPA_PLATFORM=wayland kded5 >"$tmp/kded.log" 2>&1 &
    pids+=($!)
    wait_until 30 on_bus org.kde.StatusNotifierWatcher || { echo "kded5 started no watcher"; return 1; }
    QT_QPA_PLATFORM=wayland plasmashell >"$tmp/plasmashell.log" 2>&1 &
    pids+=($!)
    wait_until 90 tray_host_ready || { echo "plasmashell's tray did not register as a host"; return 1; }
    wait_until 30 panel_strip >/dev/null || { echo "plasmashell shows no panel"; return 1; }
    start_wayland_input nsenter --user --target "$kwin_pid" || return 1
}

# The Xwayland that KWin started, among this run's processes.
xwayland_pid() {
    local pid
    for pid in $(pgrep -x Xwayland); do
        grep -qzxF "TALLYFIN_RUN=$tmp" /proc/"$pid"/environ 2>/dev/null && { echo "$pid"; return 0; }
    done
    return 1
}
xwayland_started() { xwayland_pid >/dev/null; }

# ScreenShot2 writes the raw picture into a pipe; Python passes the pipe's end over the bus.
screen_shot() {
    /usr/bin/python3 - "$tmp/screen.raw" >"$tmp/screen.size" <<'PYTHON' &&
import os, sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
read_end, write_end = os.pipe()
descriptors = Gio.UnixFDList.new()
index = descriptors.append(write_end)
os.close(write_end)
reply, _ = bus.call_with_unix_fd_list_sync(
    "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureActiveScreen",
    GLib.Variant("(a{sv}h)", ({"native-resolution": GLib.Variant("b", True)}, index)),
    GLib.VariantType("(a{sv})"), 0, 10000, descriptors, None)
descriptors = None
data = bytearray()
while chunk := os.read(read_end, 1 << 20):
    data += chunk
open(sys.argv[1], "wb").write(data)
meta = reply.unpack()[0]
print(f"{meta['width']}x{meta['height']}")
PYTHON
        convert -size "$(cat "$tmp/screen.size")" -depth 8 bgra:"$tmp/screen.raw" -alpha off "$1"
}

window_geometry() {
    kwin_windows | awk -F'|' -v title="$1" '$1 == title { print $2; found = 1; exit } END { exit !found }'
}
