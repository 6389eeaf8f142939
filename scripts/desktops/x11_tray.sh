# Sourced by check_desktop.sh: the app's own windows on an X server, where the app shows its icon
# in an X11 system tray or its strip: whether the tray embedded the icon, the app's menu and
# tooltip, and the task bar's view of a window.

# The app's windows, shown or not (Qt names its process's id on each).
app_windows() { xdotool search --pid "$app_pid" 2>/dev/null; }

# The window of the app's that a tray embedded: its parent is no longer the root window, and the
# top-level window that holds it is the tray program's (WM_CLASS names TRAY_CLASS).
embedded_icon() {
    local window root parent top
    root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    for window in $(app_windows); do
        parent=$(xwininfo -children -id "$window" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -n "$parent" ] && [ "$((parent))" -ne "$((root))" ] || continue
        top="$parent"
        while :; do
            local above
            above=$(xwininfo -children -id "$top" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
            [ -n "$above" ] && [ "$((above))" -ne "$((root))" ] || break
            top="$above"
        done
        if xprop -id "$top" WM_CLASS 2>/dev/null | grep -qi "\"$tray_class\"" ||
            xwininfo -tree -id "$top" 2>/dev/null | grep -Eqi "\(\"$tray_class\"|\"$tray_class\"\)"; then
            printf '%d\n' "$window"
            return 0
        fi
    done
    return 1
}
icon_docked() { embedded_icon >/dev/null; }

# Prints "X Y WIDTH HEIGHT" of WINDOW on screen. xdotool adds a window's place in its parent to
# its place on screen (an icon in i3bar's tray, a window in awesome's frame), so the X server's
# own word is read.
x11_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {if (w == "") exit 1; print x, y, w, h}'
}

# Prints "X Y WIDTH HEIGHT" of the embedded icon on screen.
icon_geometry() {
    local window
    window=$(embedded_icon) || return 1
    x11_geometry "$window"
}

# Prints "X Y WIDTH HEIGHT" of the shown strip on screen.
strip_geometry() {
    local window
    window=$(xdotool search --onlyvisible --name "^$expected_title\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && x11_geometry "$window"
}

# Whether one of the app's shown windows has the window type `_NET_WM_WINDOW_TYPE_$1`.
app_shows_type() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1\b" &&
            return 0
    done
    return 1
}
app_tooltip_shown() { app_shows_type TOOLTIP; }
app_menu_is_open() { xdotool search --onlyvisible --name '^Tallyfin menu$' >/dev/null 2>&1; }

# Whether a task bar or pager lists the shown window named NAME: it lacks the states that keep it
# out of both.
x11_task_listed() {
    local window state
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] || return 1
    state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null)
    ! { grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" && grep -q _NET_WM_STATE_SKIP_PAGER <<<"$state"; }
}
