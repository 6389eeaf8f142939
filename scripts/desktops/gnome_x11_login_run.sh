#!/usr/bin/env bash
# One login to GNOME Shell on X11 (under Xvfb), for gnome-x11-login-loop.sh: starts the shell and
# the loopback app in the order given, GAP seconds apart, each on a screen, buses and home of this
# run's own, then looks at the top bar as a person would: whether the item is drawn there at all,
# whether its icon is in the title's colour, whether a click opens its menu or a double click its
# panel, and whether it is still drawn after that.
# Prints one line; saves the picture of the top bar at login as OUT/NAME.png, and keeps the run's
# logs (the shell's, the app's, the bus traffic between them) and pictures in OUT/NAME/ when a
# check failed, one of the clicks did nothing or the AppIndicator extension logged a warning or
# error. Exits non-zero when a check failed.
# Usage: gnome_x11_login_run.sh app-first|shell-first GAP WAIT BUILD_DIR OUT_DIR NAME
#   GAP    seconds between the first start and the second (in shell-first order, counted from
#          the moment the shell's status notifier watcher is on the bus)
#   WAIT   seconds, from the shell's start-up on, that the item has to be drawn and coloured
set -uo pipefail

order="$1"
gap="$2"
wait_seconds="$3"
build="$4"
out="$5"
name="$6"
desktops="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$desktops/../.." && pwd)"
screen_width=1280
screen_height=800

source "$source_dir/scripts/lib/background_processes.sh"
source "$source_dir/scripts/lib/virtual_screen.sh"
source "$source_dir/scripts/lib/screen_colour.sh"
source "$desktops/sample_app.sh"
source "$desktops/session.sh"
source "$desktops/gnome-x11.sh"

drawn=no coloured=no menu=no panel=no stays=no
drawn_after="" coloured_after=""
notes=""

started_at=""
app_started_at=""
seconds_since() { awk -v now="$EPOCHREALTIME" -v then="$1" 'BEGIN { printf "%.1f", now - then }'; }
seconds_since_start() { seconds_since "$started_at"; }

app_pid=""
# The watcher lists an item by the bus name it registered with, a well-known or the unique name of
# its connection, and the item's path after that name. Prints how many of its items are the app's.
items_listed() {
    local entry connection pid count=0
    while read -r entry; do
        connection="${entry%%[@/]*}"
        pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$connection" 2>/dev/null |
            sed -n 's/^ *uint32 //p')
        [ "$pid" != "$app_pid" ] || count=$((count + 1))
    done < <(watcher_property RegisteredStatusNotifierItems | sed -n 's/^ *string "\(.*\)"$/\1/p')
    echo "$count"
}
listed_by_watcher() { [ "$(items_listed)" -gt 0 ]; }

# The extension puts items at the right of the top bar, between the clock with its notification
# symbol and the system menu, where the bar is otherwise empty.
item_area() {
    local area_x=$((screen_width * 5 / 8))
    echo "$((screen_width - 48 - area_x))x${bar_height}+${area_x}+0"
}

# Looks at the top bar once: sets item_box to where the item is drawn (its label in the shell's
# white and its icon), colour_found when its icon has the title's colour.
look_at_bar() {
    local picture="$1"
    item_box="" colour_found=""
    screen_shot "$picture" || return 1
    listed_by_watcher || return 0
    item_box=$(light_box "$picture" "$(item_area)") || item_box=""
    [ -n "$item_box" ] || return 0
    colour_found=$(colour_box "$picture" "$(item_area)" "$title_colour") || colour_found=""
}

# True once both are seen; notes when each was first seen.
drawn_and_coloured() {
    look_at_bar "$tmp/bar.png"
    if [ -n "$item_box" ] && [ -z "$drawn_after" ]; then
        drawn_after=$(seconds_since_start)
    fi
    if [ -n "$colour_found" ] && [ -z "$coloured_after" ]; then
        coloured_after=$(seconds_since_start)
    fi
    [ -n "$item_box" ] && [ -n "$colour_found" ]
}

start_app() {
    app_started_at=$EPOCHREALTIME
    "$app" >"$tmp/app.out" 2>&1 &
    app_pid=$!
    pids+=($app_pid)
}

# The extension's own debug messages (items registered, names that come and go, properties it
# could not read) go to the shell's log with its warnings and JavaScript errors.
start_shell() {
    G_MESSAGES_DEBUG=Ubuntu-AppIndicators start_gnome_shell_x11
}

# The bus traffic between the app and the shell that tells what happened to the item: its
# registrations, the names it claimed and released, its signals, the host's calls to it and its
# menu, and every error reply.
start_bus_monitor() {
    dbus-monitor --session \
        "type='method_call',interface='org.kde.StatusNotifierWatcher'" \
        "type='signal',interface='org.kde.StatusNotifierWatcher'" \
        "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged'" \
        "type='method_call',interface='org.kde.StatusNotifierItem'" \
        "type='signal',interface='org.kde.StatusNotifierItem'" \
        "type='method_call',interface='com.canonical.dbusmenu'" \
        "type='error'" >"$tmp/host-calls.txt" 2>&1 &
    pids+=($!)
}

registrations() { grep -c 'member=RegisterStatusNotifierItem$' "$tmp/host-calls.txt"; }
extension_warnings() {
    grep -cE 'Ubuntu-AppIndicators-(WARNING|CRITICAL)|JS (ERROR|WARNING)' "$tmp/gnome-shell.log"
}

report() {
    local line="$name $order: drawn $drawn${drawn_after:+ (${drawn_after} s)}"
    line+=", coloured $coloured${coloured_after:+ (${coloured_after} s)}"
    line+=", clickable $clickable (menu $menu, panel $panel), stays $stays"
    if [ -n "$app_pid" ] && [ -s "$tmp/host-calls.txt" ]; then
        line+="; registrations $(registrations)"
    fi
    if [ -s "$tmp/gnome-shell.log" ]; then
        line+=", extension warnings $(extension_warnings)"
    fi
    [ -z "$notes" ] || line+="; $notes"
    local failed=0
    [ "$drawn$coloured$clickable$stays" = yesyesyesyes ] || failed=1
    if [ "$failed" -eq 1 ] || [ "$menu$panel" != yesyes ] ||
        [ "$(extension_warnings 2>/dev/null)" != 0 ]; then
        mkdir -p "$out/$name"
        cp "$tmp"/*.log "$tmp"/*.txt "$tmp"/*.out "$tmp"/*.png "$out/$name/" 2>/dev/null
        line+="; logs in $out/$name"
    fi
    echo "$line"
    exit "$failed"
}

clickable=no
# Ends the run early when what the remaining checks need failed.
give_up() {
    notes+="${notes:+, }$*"
    report
}

mkdir -p "$out"
missing=$(sample_app_missing) && give_up "$missing"
use_sample_home
start_sample_server >"$tmp/server-start.txt" || give_up "$(cat "$tmp/server-start.txt")"
prepare_gnome_x11 >"$tmp/desktop-start.txt" || give_up "$(tail -n 1 "$tmp/desktop-start.txt")"
start_bus_monitor

case "$order" in
app-first)
    start_app
    sleep "$gap"
    started_at=$EPOCHREALTIME
    start_shell
    ;;
shell-first)
    start_shell
    wait_until 120 on_bus org.kde.StatusNotifierWatcher ||
        give_up "the shell's status notifier watcher did not come"
    sleep "$gap"
    started_at=$EPOCHREALTIME
    start_app
    ;;
*)
    give_up "no start-up order named $order"
    ;;
esac

wait_until 180 shell_started || give_up "gnome-shell did not start"
shell_up_after=$(seconds_since_start)
wait_until 20 leave_overview || notes+="${notes:+, }the shell stayed in the overview"
read -r _ _ _ bar_height < <(panel_strip) || give_up "no top bar in the work area"

wait_until "$wait_seconds" drawn_and_coloured
cp "$tmp/bar.png" "$out/$name.png"
cp "$tmp/bar.png" "$tmp/login.png"
[ -n "$item_box" ] && drawn=yes
[ -n "$colour_found" ] && coloured=yes
listed=$(items_listed)
[ "$listed" -le 1 ] || notes+="${notes:+, }the watcher lists $listed items of the app"
notes+="${notes:+, }shell up after $shell_up_after s"
[ "$drawn" = yes ] || report

# A click on the coloured icon where there is one, else on the drawn item.
read -r item_x item_y item_width item_height <<<"${colour_found:-$item_box}"
item_centre_x=$((item_x + item_width / 2))
item_centre_y=$((item_y + item_height / 2))
desktop_x=$((screen_width / 4))
desktop_y=$((screen_height / 2))

screen_click "$item_centre_x" "$item_centre_y" left 1
wait_until 5 menu_is_open && menu=yes
# The shell draws the menu, and the app its panel, a moment after they are open.
sleep 1.5
screen_shot "$tmp/menu.png"
if menu_is_open; then
    screen_escape
    wait_until 5 menu_is_closed
fi
if panel_is_open; then
    screen_click "$desktop_x" "$desktop_y" left 1
    wait_until 5 panel_is_closed
fi

# Until the extension has seen Activate work, the first click of a double click opens the menu.
screen_click "$item_centre_x" "$item_centre_y" left 2
wait_until 10 panel_is_open && panel=yes
sleep 1.5
screen_shot "$tmp/panel.png"
if menu_is_open; then
    screen_escape
    wait_until 5 menu_is_closed
fi
if panel_is_open; then
    screen_click "$desktop_x" "$desktop_y" left 1
    wait_until 10 panel_is_closed
fi
[ "$menu" = yes ] || [ "$panel" = yes ] && clickable=yes

# The last look comes after the clicks have settled, and no sooner than 30 seconds after the app
# started: the app gives up on a registration that the watcher has not answered in 25 seconds.
screen_click "$desktop_x" "$desktop_y" left 0
sleep 2
app_age() { awk -v age="$(seconds_since "$app_started_at")" 'BEGIN { exit !(age >= 30) }'; }
wait_until 40 app_age
look_at_bar "$tmp/after-clicks.png"
[ -n "$item_box" ] && stays=yes
report
