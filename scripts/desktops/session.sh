# Sourced by gnome_x11_login_run.sh: the session bus, the status notifier watcher, the top bar's
# band and whether the item's menu and panel are open.

# Starts a private session bus. The bus starts services (dconf, kded's helpers) with its own
# environment, so the throw-away home folders are set before it.
start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=6 6>"$tmp/bus" 2>"$tmp/dbus.log" &
    pids+=($!)
    wait_until 10 test -s "$tmp/bus" || return 1
    export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/bus")"
}

on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

watcher_property() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher "string:$1" 2>/dev/null
}

# Prints "X Y WIDTH HEIGHT" of the screen's edge that the desktop's panel takes from the work area
# (the desktops here have one panel, along the top or the bottom edge).
panel_strip() {
    local area x y width height
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^.* = //p' | cut -d, -f1-4 | tr -d ' ')
    IFS=, read -r x y width height <<<"$area"
    [ -n "$height" ] || return 1
    if [ "$y" -gt 0 ]; then
        echo "0 0 $screen_width $y"
    elif [ $((y + height)) -lt "$screen_height" ]; then
        echo "0 $((y + height)) $screen_width $((screen_height - y - height))"
    else
        return 1
    fi
}

# The host tells the item's menu when it shows and hides it (Event "opened" and "closed"), as
# dbus-monitor records the host's calls in $tmp/host-calls.txt.
menu_is_open() {
    local last
    last=$(grep -o '^ *string "\(opened\|closed\)"' "$tmp/host-calls.txt" | tail -n 1)
    [ "${last##* }" = '"opened"' ]
}
menu_is_closed() { ! menu_is_open; }

visible_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
panel_is_open() { visible_named '^Codex Usage$'; }
panel_is_closed() { ! panel_is_open; }
