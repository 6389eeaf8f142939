# openbox with tint2 along the bottom of the screen under Xvfb: tint2's system tray speaks only
# the freedesktop System Tray Protocol (XEmbed), and no status notifier watcher runs. tint2 lists
# the windows of the session as tasks, which the panel must not be among.

source "$desktops/x11_screen.sh"

item_kind=xembed
tray_class=tint2
menu_click=(right 1)
panel_click=(left 1)
in_task_manager() { x11_task_listed "$1"; }

start_desktop() {
    start_virtual_screen "${screen_width}x${screen_height}" || { echo "Xvfb did not start"; return 1; }
    export XDG_SESSION_TYPE=x11
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    openbox >"$tmp/openbox.log" 2>&1 &
    pids+=($!)
    wait_until 10 window_manager_running || { echo "openbox did not start"; return 1; }
    start_tint2
    wait_until 10 panel_strip >/dev/null || { echo "tint2 reserves no panel"; return 1; }
}

# A task bar, a tray and a clock, 30 pixels high, in grey.
start_tint2() {
    cat >"$tmp/tint2rc" <<CONFIG
rounded = 0
border_width = 0
background_color = #303030 100
border_color = #303030 100
rounded = 2
border_width = 1
background_color = #505050 100
border_color = #707070 100
panel_background_id = 1
task_background_id = 2
task_font_color = #ffffff 100
time1_font_color = #ffffff 100
panel_items = TSC
panel_position = bottom center horizontal
panel_size = 100% 30
panel_dock = 0
strut_policy = follow_size
systray_padding = 4 2 4
systray_icon_size = 22
time1_format = %H:%M
CONFIG
    tint2 -c "$tmp/tint2rc" >"$tmp/tint2.log" 2>&1 &
    tint2_pid=$!
    pids+=($tint2_pid)
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The tray goes (the strip stands in) and comes back (the icon is embedded in it again).
more_checks() {
    kill "$tint2_pid"
    wait "$tint2_pid" 2>/dev/null
    strip_shown() { window_geometry "$expected_title" >/dev/null; }
    check "without a tray the strip stands in" wait_until 10 strip_shown
    start_tint2
    check "a tray that comes back embeds the icon again" wait_until 10 icon_docked
    strip_gone() { ! strip_shown; }
    check "the strip goes once the tray is back" wait_until 5 strip_gone
}
