# Sourced by the i3 desktops: i3 4.22 on Xvfb with i3bar, whose tray speaks only XEmbed, and no
# status notifier watcher. i3 sets no work area; the bar's band is what the focused workspace
# leaves of the screen. i3 puts dock windows (the strip, where i3bar shows no tray) in a dock area
# across the screen's width and floats the panel, a utility window.

source "$desktops/x11_screen.sh"

menu_click=(right 1)
panel_click=(left 1)
in_task_manager() { x11_task_listed "$1"; }

# start_i3 top|bottom [TRAY_OUTPUT]: i3bar at that edge, with its tray on TRAY_OUTPUT (the
# screen's one output unless told; "none" shows no tray).
start_i3() {
    local position="$1" tray="${2:-}"
    start_virtual_screen "${screen_width}x${screen_height}" || { echo "Xvfb did not start"; return 1; }
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=i3
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    # A clock only: i3status's own default shows the machine's load in red.
    cat >"$tmp/i3status.conf" <<CONFIG
general {
    output_format = "i3bar"
    interval = 60
}
order += "tztime local"
tztime local {
    format = "%H:%M"
}
CONFIG
    cat >"$tmp/i3.conf" <<CONFIG
# i3 config file (v4)
font pango:DejaVu Sans 9
bar {
    position $position
    status_command i3status -c $tmp/i3status.conf
    ${tray:+tray_output $tray}
}
CONFIG
    i3 -c "$tmp/i3.conf" >"$tmp/i3.log" 2>&1 &
    pids+=($!)
    wait_until 20 panel_strip >/dev/null || { echo "i3 shows no bar"; return 1; }
}

panel_strip() {
    i3-msg -t get_workspaces 2>/dev/null | /usr/bin/python3 2>/dev/null -c '
import json, sys
screen_height = int(sys.argv[1])
workspace = next(w for w in json.load(sys.stdin) if w["focused"])
rect = workspace["rect"]
if rect["y"] > 0:
    print(0, 0, rect["width"], rect["y"])
elif rect["y"] + rect["height"] < screen_height:
    print(0, rect["y"] + rect["height"], rect["width"], screen_height - rect["y"] - rect["height"])
else:
    sys.exit(1)' "$screen_height"
}
