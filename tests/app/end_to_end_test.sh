#!/usr/bin/env bash
# The installed app against a loopback usage server, under Xvfb with a private session bus:
# the indicator strip without a status notifier watcher, the status notifier item with one, and
# the notice before the limit through a stand-in for the desktop's notification server, and the
# fetch helper: what the app maps and holds, and what is left of a fetch when the app ends.
# Usage: end_to_end_test.sh BUILD_DIR SOURCE_DIR USAGE_SERVER WATCHER_STUB NOTIFICATION_SERVER
#        MEMORY_SEARCH
set -uo pipefail
# The app talks to a loopback server; a proxy named in the environment could not reach it.
unset http_proxy HTTP_PROXY https_proxy HTTPS_PROXY

build="$1"
source="$2"
server_binary="$3"
watcher_binary="$4"
notification_server_binary="$5"
memory_search="$6"
port=$(sed -n 's/^TALLYFIN_LOOPBACK_PORT:STRING=//p' "$build/CMakeCache.txt")
token="e2e-sample-token-41d8cd98"
expected_title="Codex H73%/D15%/W56%"

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed (scripts/setup.sh installs it)"
    exit 77
fi

source "$source/scripts/lib/background_processes.sh"
source "$source/scripts/lib/virtual_screen.sh"

fail() {
    echo "FAILED: $*"
    [ -n "${server_pid:-}" ] && kill -CONT "$server_pid" 2>/dev/null
    if [ -n "${DISPLAY:-}" ] && import -window root "$build/end-to-end-failure.png" 2>/dev/null; then
        echo "the screen at the failure: $build/end-to-end-failure.png"
    fi
    for log in "$tmp"/*.log "$tmp"/*.out; do
        [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
    done
    exit 1
}

visible_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
app_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
# The colour of one pixel of the screen, as "r,g,b".
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
not_visible_named() { ! visible_named "$1"; }
strip_title() { xdotool search --onlyvisible --name '^Codex H' getwindowname 2>/dev/null | head -n 1; }
strip_title_is() { [ "$(strip_title)" = "$1" ]; }
file_has() { grep -q -- "$2" "$1" 2>/dev/null; }
# The app's fetch helper while one runs: its only child.
helper_of_app() { pgrep -P "$app_pid" | head -n 1; }
helper_running() { [ -n "$(helper_of_app)" ]; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }
# Ended, though perhaps not yet reaped by whoever took it over.
process_dead() { process_gone "$1" || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
# Shared libraries of the TLS and HTTP stack that process $1 maps.
network_libraries_of() {
    awk '{print $6}' "/proc/$1/maps" | grep -E '/lib(curl|ssl|crypto|gnutls|proxy)[^/]*\.so' | sort -u
}
# Root may open any process's memory. Run without the capability that allows it, a process of
# root's meets the checks a user's process meets with another of the same user.
if [ "$(id -u)" -eq 0 ]; then
    without_tracing=(setpriv --bounding-set=-sys_ptrace)
else
    without_tracing=()
fi
# Whether another process of the user could open the memory of process $1, as a debugger would.
memory_open_to_others() {
    "${without_tracing[@]}" dd if="/proc/$1/mem" of=/dev/null bs=1 count=0 2>/dev/null
}
# How many readable mappings of process $1 hold the text $2; fails when its memory cannot be read.
mappings_holding() { "$memory_search" "$1" "$2"; }

# Install: the app with its desktop entry and icon, and the loopback variant beside it.
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
cmake --install "$build" --prefix "$prefix" --component loopback >/dev/null ||
    fail "cmake --install of the loopback variant"
for file in bin/tallyfin bin/tallyfin-loopback libexec/tallyfin/tallyfin-fetch \
    libexec/tallyfin/tallyfin-loopback-fetch share/applications/app.tallyfin.Tallyfin.desktop \
    share/icons/hicolor/scalable/apps/app.tallyfin.Tallyfin.svg; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
app="$prefix/bin/tallyfin-loopback"

# Without a graphical session the app says so and ends.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tallyfin" 2>&1)
[ $? -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] ||
    fail "without a graphical session: expected one line and status 1, got: $out"

# The server, with the certificates the build made in <build>/loopback-ca, whose authority the
# loopback variant trusts.
reply="$tmp/reply"
cp "$source/tools/usage_server/sample-usage.json" "$reply"
"$server_binary" --cert "$build/loopback-ca/server.pem" --key "$build/loopback-ca/server.key" \
    --port "$port" --port-file "$tmp/port" --reply-file "$reply" --log "$tmp/requests.txt" \
    >"$tmp/server.log" 2>&1 &
server_pid=$!
pids+=($server_pid)
wait_until 10 test -s "$tmp/port" || fail "the usage server did not start on port $port"

# A white root window: where a window without a compositor left its corners translucent, they
# would show black against it.
start_virtual_screen 1280x800 -wr || fail "Xvfb did not start"

# At a fixed address, so that the test can take the bus away from the running app; a new one
# takes the address only once the one before has gone.
start_bus() {
    [ -z "${bus_pid:-}" ] || wait "$bus_pid" 2>/dev/null
    rm -f "$tmp/bus"
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$tmp/bus-socket" \
        --print-address=6 6>"$tmp/bus" 2>>"$tmp/dbus.log" &
    bus_pid=$!
    pids+=($bus_pid)
    wait_until 10 test -s "$tmp/bus" || fail "dbus-daemon did not start"
    # As a systemd user session names its bus: the path alone, which a new bus at it answers
    # too (the printed address adds the old bus's guid, which a new one does not match).
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/bus-socket"
}
start_bus

home="$tmp/home"
mkdir -p "$home/.codex"
printf '{"tokens": {"access_token": "%s"}}\n' "$token" >"$home/.codex/auth.json"

launcher=()
start_app() {
    HOME="$home" XDG_CONFIG_HOME="$home/.config" "${launcher[@]}" "$app" >"$tmp/app-$1.out" 2>&1 &
    app_pid=$!
    pids+=($app_pid)
}

stop_app() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
}

echo "== the indicator strip (no status notifier watcher on the bus)"
start_app strip
wait_until 10 visible_named '^Tallyfin$' || fail "the splash window did not appear"
splash_shown=$SECONDS
# Without a compositing manager the splash is the card alone, with no margin for a shadow.
splash=$(xdotool search --onlyvisible --name '^Tallyfin$' 2>/dev/null | head -n 1)
splash_size=$(xdotool getwindowgeometry "$splash" 2>/dev/null | sed -n 's/.*Geometry: //p')
[ "$splash_size" = "360x220" ] || fail "the splash window is $splash_size, not the 360x220 card"
wait_until 20 strip_title_is "$expected_title" || fail "title '$(strip_title)', expected '$expected_title'"
wait_until 10 not_visible_named '^Tallyfin$' || fail "the splash window did not go away"
echo "splash gone within $((SECONDS - splash_shown)) s of appearing"

# The figures came through the helper; the app itself never mapped the TLS and HTTP stack.
mapped=$(network_libraries_of "$app_pid")
[ -z "$mapped" ] || fail "the app maps $mapped"

strip=$(xdotool search --onlyvisible --name '^Codex H' 2>/dev/null | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$strip")"
strip_x=$X strip_y=$Y strip_width=$WIDTH strip_height=$HEIGHT
click_strip() { xdotool mousemove $((strip_x + strip_width / 2)) $((strip_y + strip_height / 2)) click 1; }

# A small panel of the desktop: a dock on every workspace, out of task bars, with its band
# reserved so that maximized windows sit below it.
xprop -id "$strip" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK || fail "the strip is no dock window"
for state in _NET_WM_STATE_STICKY _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    xprop -id "$strip" _NET_WM_STATE | grep -q "$state" || fail "the strip lacks $state"
done
xprop -id "$strip" _NET_WM_DESKTOP | grep -q '= 4294967295$' || fail "the strip is not on every workspace"
strut=$(xprop -id "$strip" _NET_WM_STRUT_PARTIAL)
[ "$(printf '%s' "$strut" | awk -F'[=,]' '{ print $4 + 0 }')" -eq $((strip_y + strip_height + 6)) ] ||
    fail "the strip reserves no band down to its bottom edge: $strut"

# No compositing manager runs here, so the rounded ends are cut out, not black.
[ "$(pixel_at "$strip_x" "$strip_y")" = "255,255,255" ] ||
    fail "the strip's corner is $(pixel_at "$strip_x" "$strip_y"), not the white desktop behind it"
[ "$(pixel_at $((strip_x + strip_width / 2)) $((strip_y + 1)))" != "255,255,255" ] ||
    fail "the strip's pill is not drawn"
# A compositing manager blends the corners instead; the cut outline follows it as it comes and goes.
shaped() { xwininfo -shape -id "$strip" | grep -q 'Window shape extents'; }
unshaped() { ! shaped; }
xcompmgr >"$tmp/xcompmgr.log" 2>&1 &
compositor_pid=$!
pids+=($compositor_pid)
wait_until 10 unshaped || fail "the strip keeps its cut outline under a compositing manager"
kill "$compositor_pid"
wait_until 10 shaped || fail "the strip did not cut its outline again when the compositor left"

windows_before_hover=$(app_windows)
# Entering the strip, then moving over it, as a pointer does.
xdotool mousemove $((strip_x + 4)) $((strip_y + strip_height / 2))
xdotool mousemove $((strip_x + strip_width / 2)) $((strip_y + strip_height / 2))
more_windows_than() { [ "$(app_windows)" -gt "$1" ]; }
wait_until 10 more_windows_than "$windows_before_hover" || fail "no tooltip over the strip"
xdotool mousemove 300 500

click_strip
wait_until 10 visible_named '^Codex Usage$' || fail "a click on the strip did not open the panel"
panel=$(xdotool search --onlyvisible --name '^Codex Usage$' 2>/dev/null | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$panel")"
[ "$Y" -ge $((strip_y + strip_height)) ] || fail "the panel opened at y=$Y, not below the strip"
[ "$WIDTH" -eq 290 ] || fail "the panel is $WIDTH wide, not 290"
# Without a window manager a click on the bare desktop moves no activation; it closes the panel
# all the same.
xdotool mousemove 300 500 click 1
wait_until 10 not_visible_named '^Codex Usage$' || fail "a click on the desktop did not close the panel"
click_strip
wait_until 10 visible_named '^Codex Usage$' || fail "the panel did not open after a click on the desktop"
click_strip
wait_until 10 not_visible_named '^Codex Usage$' || fail "a second click did not close the panel"

# A second start hands over to the running app, which opens its panel.
HOME="$home" XDG_CONFIG_HOME="$home/.config" timeout 20 "$app" >"$tmp/app-second.out" 2>&1
[ $? -eq 0 ] || fail "a second start ended with status $?"
wait_until 10 visible_named '^Codex Usage$' || fail "a second start did not open the running app's panel"
click_strip
wait_until 10 not_visible_named '^Codex Usage$' || fail "a click on the strip did not close the panel"

# A failing server, and a refresh through the panel's Refresh Now. The panel reopened within a
# minute of the last attempt does not refresh by itself; it opens with the keyboard's focus, and
# its first Tab reaches Refresh Now.
printf '503\n{}\n' >"$reply"
click_strip
wait_until 10 visible_named '^Codex Usage$' || fail "the panel did not open again"
panel_has_focus() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Codex Usage" ]; }
wait_until 10 panel_has_focus || fail "the panel opened without the keyboard's focus"
xdotool key --clearmodifiers Tab Return
wait_until 30 strip_title_is "$expected_title ⚠ stale" ||
    fail "after a failed refresh the title is '$(strip_title)'"

# Two fetches later, no copy of the token anywhere in the app's memory. The failure message the
# binary carries shows that the search reads that memory.
if ! known=$(mappings_holding "$app_pid" "The latest refresh failed."); then
    echo "SKIPPED one check: the app's memory may not be read here (run as root to search it for the token)"
else
    [ "$known" -gt 0 ] || fail "the search of the app's memory does not find a text the app holds"
    copies=$(mappings_holding "$app_pid" "$token")
    [ "$copies" -eq 0 ] || fail "$copies mappings of the app's memory hold the access token"
fi
[ -z "$(network_libraries_of "$app_pid")" ] || fail "the app maps $(network_libraries_of "$app_pid")"
stop_app

expected_request="GET /backend-api/wham/usage HTTP/1.1
Host: 127.0.0.1:$port
Accept: application/json
Authorization: Bearer <token>
"
expected_log=$(printf '%s\n' "$expected_request" "$expected_request" "$expected_request" "$expected_request")
[ "$(cat "$tmp/requests.txt")" = "$expected_log" ] ||
    fail "the server saw other requests than one success and three failed attempts:
$(cat "$tmp/requests.txt")"
if grep -q -- "$token" "$tmp"/app-*.out "$tmp/requests.txt"; then
    fail "the access token appears in the output"
fi

echo "== the status notifier item (a watcher on the bus)"
cp "$source/tools/usage_server/sample-usage.json" "$reply"
"$watcher_binary" >"$tmp/watcher.out" 2>&1 &
watcher_pid=$!
pids+=($watcher_pid)
wait_until 10 file_has "$tmp/watcher.out" ready || fail "the watcher stub did not start"
start_app item
item="org.kde.StatusNotifierItem-$app_pid-1"
wait_until 10 file_has "$tmp/watcher.out" "of process $app_pid" || fail "the item did not register"

property() {
    dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem "string:$1" 2>/dev/null
}
label_is() { property XAyatanaLabel | grep -q "string \"$1\""; }
wait_until 20 label_is "$expected_title" || fail "XAyatanaLabel: $(property XAyatanaLabel)"
property Id | grep -q 'string "app.tallyfin.Tallyfin"' || fail "Id: $(property Id)"
property Title | grep -q 'string "Tallyfin"' || fail "Title: $(property Title)"
property Category | grep -q 'string "ApplicationStatus"' || fail "Category: $(property Category)"
property Status | grep -q 'string "Active"' || fail "Status: $(property Status)"
property ToolTip | grep -q 'Your Codex usage. At a glance.' || fail "ToolTip: $(property ToolTip)"
[ "$(property IconPixmap | grep -c 'int32 \(16\|22\|24\|32\|48\)$')" -eq 10 ] ||
    fail "IconPixmap does not hold the five sizes"
not_visible_named '^Codex H' || fail "the strip shows although the item is registered"

activate() {
    dbus-send --session --type=method_call --dest="$item" /StatusNotifierItem \
        org.kde.StatusNotifierItem.Activate int32:640 int32:12
}
# "X Y WIDTH HEIGHT" of the open panel.
panel_geometry() {
    local window
    window=$(xdotool search --onlyvisible --name '^Codex Usage$' 2>/dev/null | head -n 1)
    xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | tr '\n' ' '
}
second_start() {
    HOME="$home" XDG_CONFIG_HOME="$home/.config" timeout 20 "$app" >"$tmp/app-second.out" 2>&1
    [ $? -eq 0 ] || fail "a second start ended with status $?"
    wait_until 10 visible_named '^Codex Usage$' || fail "a second start did not open the running app's panel"
}

# Before the host has activated the item, a second start opens the panel where trays sit: at the
# right end of the top of the screen (this one has no panel), not at its top left corner.
second_start
read -r panel_x panel_y panel_width _ <<<"$(panel_geometry)"
[ $((panel_x + panel_width)) -ge 1260 ] && [ "$panel_y" -lt 40 ] ||
    fail "before any activation the panel opened at $panel_x,$panel_y, not at the top right"
activate
wait_until 10 not_visible_named '^Codex Usage$' || fail "Activate did not close the panel"

# The pointer where a click on an item at 640,12 leaves it: the app trusts the host's point only
# near the pointer it sees.
xdotool mousemove 640 12
activate
wait_until 10 visible_named '^Codex Usage$' || fail "Activate did not open the panel"
activate
wait_until 10 not_visible_named '^Codex Usage$' || fail "a second Activate did not close the panel"
# After an activation, a second start opens the panel where the host last said the item is.
second_start
read -r panel_x panel_y panel_width _ <<<"$(panel_geometry)"
[ "$panel_x" -le 640 ] && [ $((panel_x + panel_width)) -ge 640 ] && [ "$panel_y" -lt 40 ] ||
    fail "after an Activate at 640,12 a second start opened the panel at $panel_x,$panel_y"
activate
wait_until 10 not_visible_named '^Codex Usage$' || fail "Activate did not close the panel"

# The menu, read by an independent client.
menu_layout() { /usr/libexec/dbusmenu-dumper --dbus-name="$item" --dbus-object=/MenuBar 2>&1; }
layout=$(menu_layout)
for entry in "$expected_title" "Show Usage" "Refresh Now" "Launch at Login" "About Tallyfin" "Quit"; do
    printf '%s\n' "$layout" | grep -qF "\"label\": '$entry'" || fail "the menu lacks \"$entry\": $layout"
done
menu_event() {
    dbus-send --session --type=method_call --dest="$item" /MenuBar com.canonical.dbusmenu.Event \
        "int32:$1" string:clicked variant:int32:0 uint32:0
}
requests_before=$(wc -l <"$tmp/requests.txt")
menu_event 4
more_requests_than() { [ "$(wc -l <"$tmp/requests.txt")" -gt "$1" ]; }
wait_until 30 more_requests_than "$requests_before" ||
    fail "Refresh Now in the menu sent no request"
toggle_state() { menu_layout | tr -d ' \n' | grep -o "\"label\":'LaunchatLogin'[^}]*" | grep -o '"toggle-state":[01]'; }
[ "$(toggle_state)" = '"toggle-state":0' ] || fail "Launch at Login starts checked: $(toggle_state)"
menu_event 5
wait_until 10 test -f "$home/.config/autostart/app.tallyfin.Tallyfin.desktop" ||
    fail "Launch at Login in the menu wrote no autostart entry"
launch_at_login_checked() { [ "$(toggle_state)" = '"toggle-state":1' ]; }
wait_until 10 launch_at_login_checked || fail "the menu's check mark did not follow"
menu_event 5
wait_until 10 test ! -e "$home/.config/autostart/app.tallyfin.Tallyfin.desktop" ||
    fail "Launch at Login in the menu did not remove the autostart entry"

# A new host that takes the watcher's name straight from the old one hears of the item.
"$watcher_binary" --replace >"$tmp/watcher-next.out" 2>&1 &
next_watcher_pid=$!
pids+=($next_watcher_pid)
wait_until 10 file_has "$tmp/watcher-next.out" "of process $app_pid" ||
    fail "the item did not register with the watcher that took over"

kill "$watcher_pid" "$next_watcher_pid"
wait_until 10 strip_title_is "$expected_title" || fail "no strip after the watcher went away"

# The app keeps a face when its bus goes away.
"$watcher_binary" --replace >"$tmp/watcher-last.out" 2>&1 &
pids+=($!)
wait_until 10 file_has "$tmp/watcher-last.out" "of process $app_pid" || fail "the item did not come back"
wait_until 10 not_visible_named '^Codex H' || fail "the strip stayed beside the item"
kill "$bus_pid"
wait_until 10 strip_title_is "$expected_title" || fail "no strip after the session bus went away"
stop_app

echo "== the bus restarts under the running app, and the app is started again meanwhile"
start_watcher() {
    "$watcher_binary" >"$tmp/$1.out" 2>&1 &
    pids+=($!)
    wait_until 10 file_has "$tmp/$1.out" ready || fail "the watcher stub did not start"
}
# The process that holds the app's name on the bus, and how many items the bus has.
name_owner_pid() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:app.tallyfin.Tallyfin 2>/dev/null |
        awk '/uint32/ {print $2}'
}
name_owner_is() { [ "$(name_owner_pid)" = "$1" ]; }
items_on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames 2>/dev/null | grep -c 'org\.kde\.StatusNotifierItem-'
}
one_item_of() { [ "$(items_on_bus)" -eq 1 ] && file_has "$2" "of process $1"; }
# The bus goes away and a new one, with a watcher, takes its address. Held still meanwhile (-STOP),
# the running app meets the new bus only once the test lets it go on (-CONT).
restart_bus_under() {
    [ -z "$1" ] || kill -STOP "$1"
    kill "$bus_pid"
    start_bus
    start_watcher "$2"
}
start_bus
start_watcher watcher-restart-1
start_app restarted
running=$app_pid
wait_until 10 one_item_of "$running" "$tmp/watcher-restart-1.out" || fail "the item did not register"

# A second start while the running app waits to reconnect becomes the one app; the running one
# finds it holding the name and hands over to it.
restart_bus_under "$running" watcher-restart-2
start_app second-during-restart
second=$app_pid
wait_until 10 one_item_of "$second" "$tmp/watcher-restart-2.out" || fail "the second start put up no item"
kill -CONT "$running"
wait_until 20 process_dead "$running" || fail "the app did not hand over to the start that holds the name"
wait "$running"
[ $? -eq 0 ] || fail "the app that handed over ended with status $?"
name_owner_is "$second" || fail "the name is held by $(name_owner_pid), not by $second"
wait_until 10 one_item_of "$second" "$tmp/watcher-restart-2.out" || fail "$(items_on_bus) items after the hand-over"
running=$second

# A second start that is gone again before the running app reconnects leaves the name to it.
restart_bus_under "$running" watcher-restart-3
start_app second-gone
gone=$app_pid
wait_until 10 name_owner_is "$gone" || fail "the second start did not take the name"
kill "$gone"
wait "$gone" 2>/dev/null
kill -CONT "$running"
wait_until 20 name_owner_is "$running" || fail "the app did not take its name back: $(name_owner_pid)"
wait_until 10 one_item_of "$running" "$tmp/watcher-restart-3.out" || fail "$(items_on_bus) items after the reconnection"

# Reconnected first, the running app is the one a later start hands over to.
restart_bus_under "" watcher-restart-4
wait_until 20 name_owner_is "$running" || fail "the app did not take its name on the new bus"
HOME="$home" XDG_CONFIG_HOME="$home/.config" timeout 20 "$app" >"$tmp/app-after-restart.out" 2>&1
[ $? -eq 0 ] || fail "a start after the restart ended with status $?"
wait_until 10 visible_named '^Codex Usage$' || fail "a start after the restart did not open the running app's panel"
wait_until 10 one_item_of "$running" "$tmp/watcher-restart-4.out" || fail "$(items_on_bus) items after a start"
app_pid=$running
item="org.kde.StatusNotifierItem-$running-1"
activate
wait_until 10 not_visible_named '^Codex Usage$' || fail "Activate did not close the panel"

echo "== replies of 4 MiB, one after another"
# A usage record with a member the app does not read, as large as a reply may be.
python3 - "$source/tools/usage_server/sample-usage.json" "$reply" <<'PYTHON'
import sys
sample = open(sys.argv[1]).read()
status, body = sample.split("\n", 1)
body = body.rstrip().rstrip("}") + ', "padding": "'
open(sys.argv[2], "w").write(status + "\n" + body + "x" * (4_000_000 - len(body)) + '"}\n')
PYTHON
rss_kib() { awk '/^Rss:/ {print $2}' "/proc/$1/smaps_rollup"; }
# Refresh Now in the item's menu, and the refresh done: a request more, and the command open
# again, as it is once the reply has been read.
refresh_now_open() {
    local entry
    entry=$(menu_layout | tr -d ' \n' | grep -o "{\"id\":[0-9]*,[^{}]*'RefreshNow'[^{}]*}")
    [ -n "$entry" ] && [ "${entry#*\"enabled\":false}" = "$entry" ]
}
refresh_once() {
    local before
    before=$(wc -l <"$tmp/requests.txt")
    menu_event 4
    wait_until 30 more_requests_than "$before" || fail "Refresh Now sent no request"
    wait_until 30 refresh_now_open || fail "the refresh did not end: $(menu_layout)"
}
refresh_once
rss_before=$(rss_kib "$running")
for round in 1 2 3 4 5 6 7 8 9 10; do
    refresh_once
done
rss_after=$(rss_kib "$running")
echo "RSS around ten replies of 4 MiB: $rss_before KiB before, $rss_after KiB after"
if grep -q '^CMAKE_CXX_FLAGS:.*-fsanitize=address' "$build/CMakeCache.txt"; then
    echo "SKIPPED one check: AddressSanitizer holds freed memory back in its quarantine"
else
    # Generous: the app kept some 36 MB of them when it held on to what each reply needed.
    [ $((rss_after - rss_before)) -lt 8192 ] ||
        fail "ten replies of 4 MiB raised the app's memory from $rss_before to $rss_after KiB"
fi
label_is "$expected_title" || fail "after the large replies XAyatanaLabel: $(property XAyatanaLabel)"
stop_app
kill "$bus_pid"
cp "$source/tools/usage_server/sample-usage.json" "$reply"

echo "== a word before the limit, at it and after it (a notification server on the bus)"
start_bus
"$notification_server_binary" >"$tmp/notifications.out" 2>&1 &
pids+=($!)
wait_until 10 file_has "$tmp/notifications.out" ready || fail "the notification server did not start"
notice_count() { grep -c '^notify' "$tmp/notifications.out"; }
more_notices_than() { [ "$(notice_count)" -gt "$1" ]; }
last_notice() { grep '^notify' "$tmp/notifications.out" | tail -n 1; }
# The reply with the 5-hour allowance's used share and limit flag replaced, and its reset moved
# on by the given seconds (a later window).
reply_with() {
    sed -e "s/\"used_percent\": 27,/\"used_percent\": $1,/" \
        -e "s/\"limit_reached\": false,/\"limit_reached\": $2,/" \
        -e "s/{{now+7140}}/{{now+$((7140 + $3))}}/; s/\"reset_after_seconds\": 7140,/\"reset_after_seconds\": $((7140 + $3)),/" \
        "$source/tools/usage_server/sample-usage.json" >"$reply"
}
close_panel() {
    visible_named '^Codex Usage$' && click_strip
    wait_until 10 not_visible_named '^Codex Usage$' || fail "a click on the strip did not close the panel"
}
# Refresh Now, reached with the keyboard in the panel opened on the strip.
refresh_through_panel() {
    click_strip
    wait_until 10 panel_has_focus || fail "the panel opened without the keyboard's focus"
    xdotool key --clearmodifiers Tab Return
}
# 8 % of the 5-hour allowance left, 1 h 59 min before its reset (as the server counts).
reply_with 92 false 0
start_app notice
wait_until 20 strip_title_is "Codex H08%/D15%/W56%" || fail "with 8 % left the title is '$(strip_title)'"
wait_until 10 file_has "$tmp/notifications.out" '^notify' || fail "no notice reached the server"
notices=$(grep '^notify' "$tmp/notifications.out")
expected_notice=$(printf 'notify\t1\t0\tTallyfin\tapp.tallyfin.Tallyfin\tapp.tallyfin.Tallyfin\t1\tdefault,Show Usage\tCodex allowance running low\t5-hour allowance: 8%% left, resets in 1h 5[89]m')
printf '%s\n' "$notices" | grep -qx -- "$expected_notice" && [ "$(printf '%s\n' "$notices" | wc -l)" -eq 1 ] ||
    fail "the notification server got other than one notice of 8 % left: $notices"

# A click on the notice opens the panel at the item, as the app keeps no other window.
not_visible_named '^Codex Usage$' || fail "the panel is open before the notice was clicked"
dbus-send --session --type=method_call --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications app.tallyfin.Test.NotificationClicks.Click uint32:1 string:default
wait_until 10 visible_named '^Codex Usage$' || fail "a click on the notice did not open the panel"
panel=$(xdotool search --onlyvisible --name '^Codex Usage$' 2>/dev/null | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$panel")"
# The strip stands where it stood in the first run, on the same screen.
[ "$Y" -ge $((strip_y + strip_height)) ] && [ "$Y" -lt $((strip_y + strip_height + 40)) ] ||
    fail "a click on the notice opened the panel at y=$Y, not below the strip"
close_panel

# The limit reached takes the place of the word before it, as a critical notice.
reply_with 100 true 0
notices_before=$(notice_count)
refresh_through_panel
wait_until 30 more_notices_than "$notices_before" || fail "no notice of the limit reached"
last_notice | grep -qx -- "$(printf 'notify\t1\t1\tTallyfin\t.*\t2\tdefault,Show Usage\tCodex usage limit reached\t.*')" ||
    fail "the limit's notice is not a critical one in the place of the first: $(last_notice)"

# The window resets: its notice takes the place of the limit's.
reply_with 3 false 18000
notices_before=$(notice_count)
close_panel
refresh_through_panel
wait_until 30 more_notices_than "$notices_before" || fail "no notice of the reset"
last_notice | grep -qx -- "$(printf 'notify\t1\t1\tTallyfin\t.*\t1\tdefault,Show Usage\tYour 5-hour allowance has reset.\t.*')" ||
    fail "the reset's notice does not take the limit's place: $(last_notice)"
stop_app
kill "$bus_pid"
cp "$source/tools/usage_server/sample-usage.json" "$reply"

echo "== a fetch under way when the app ends"
start_bus
"$watcher_binary" >"$tmp/watcher-end.out" 2>&1 &
pids+=($!)
wait_until 10 file_has "$tmp/watcher-end.out" ready || fail "the watcher stub did not start"
# A server that accepts connections and then says nothing, so the first fetch stays under way.
kill -STOP "$server_pid"
# As the probe of memory_open_to_others runs, so that the probe may open what the user's
# processes may open.
launcher=("${without_tracing[@]}")

start_app quit
item="org.kde.StatusNotifierItem-$app_pid-1"
wait_until 10 file_has "$tmp/watcher-end.out" "of process $app_pid" || fail "the item did not register"
wait_until 10 helper_running || fail "no fetch helper runs while the server is silent"
helper=$(helper_of_app)
# Only root may look into the helper: it is closed to the user's other processes.
if helper_program=$(readlink "/proc/$helper/exe" 2>/dev/null); then
    [ "$helper_program" = "$prefix/libexec/tallyfin/tallyfin-loopback-fetch" ] ||
        fail "the app runs $helper_program, not its own fetch helper"
    [ -n "$(network_libraries_of "$helper")" ] || fail "the helper maps no TLS stack"
else
    echo "SKIPPED two checks: only root may see which program the helper runs and what it maps"
fi
# The token is where it belongs: in the helper, for the length of one fetch.
if copies=$(mappings_holding "$helper" "$token"); then
    [ "$copies" -gt 0 ] || fail "the search of the helper's memory does not find the token it sends"
fi
if memory_open_to_others "$app_pid"; then
    ! memory_open_to_others "$helper" || fail "the helper's memory is open to the user's other processes"
else
    echo "SKIPPED one check: no process may open another's memory here, so the helper's refusal tells nothing"
fi
menu_event 7
wait_until 10 process_gone "$app_pid" || fail "Quit did not end the app"
wait "$app_pid" 2>/dev/null
process_gone "$helper" || fail "the fetch helper $helper outlived the app that quit"

start_app killed
wait_until 10 helper_running || fail "no fetch helper runs while the server is silent"
helper=$(helper_of_app)
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null
wait_until 5 process_dead "$helper" || fail "the fetch helper $helper outlived the app that was killed"
kill -CONT "$server_pid"

echo "PASSED"
