#!/usr/bin/env bash
# The installed app as a screen reader and a keyboard-only user meet it: under Xvfb with a private
# session bus and its own accessibility bus, against the loopback usage server. A real AT-SPI
# client reads the strip and the panel; xdotool drives the panel with keys alone.
# Usage: accessibility_test.sh BUILD_DIR SOURCE_DIR USAGE_SERVER
set -uo pipefail
# The app talks to a loopback server; a proxy named in the environment could not reach it.
unset http_proxy HTTP_PROXY https_proxy HTTPS_PROXY

build="$1"
source="$2"
server_binary="$3"
port=$(sed -n 's/^TALLYFIN_LOOPBACK_PORT:STRING=//p' "$build/CMakeCache.txt")
expected_title="Codex H73%/D15%/W56%"
# The system's Python, where python3-pyatspi installs; a python3 earlier on the PATH may lack it.
python=/usr/bin/python3

for tool in Xvfb xdotool dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIPPED: python3-pyatspi is not installed (scripts/setup.sh installs it)"
    exit 77
fi

source "$source/scripts/lib/background_processes.sh"
source "$source/scripts/lib/virtual_screen.sh"

fail() {
    echo "FAILED: $*"
    echo "--- the accessibility tree"
    tree
    for log in "$tmp"/*.log "$tmp"/*.out; do
        [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
    done
    exit 1
}

# One line per object on screen: role, name, description, value, states, tab-separated.
row() {
    local IFS=$'\t'
    printf '%s\n' "$*"
}
tree() { timeout 20 "$python" "$source/tests/app/accessibility_tree.py" Tallyfin 2>>"$tmp/atspi.log"; }
tree_has() { grep -qxF -- "$1" <<<"$(tree)"; }
tree_holds() { grep -qF -- "$1" <<<"$(tree)"; }
tree_lacks() { ! grep -qF -- "$1" <<<"$(tree)"; }
# The control that has the keyboard focus, as "role: name".
focused() { tree | awk -F'\t' '$5 ~ /focused/ && ($1 == "push button" || $1 == "check box") { print $1 ": " $2 }'; }
focused_is() { [ "$(focused)" = "$1" ]; }
visible_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not_visible_named() { ! visible_named "$1"; }
file_has() { grep -qxF -- "$2" "$1" 2>/dev/null; }
requests() { wc -l <"$tmp/requests.txt"; }
more_requests_than() { [ "$(requests)" -gt "$1" ]; }
key() { xdotool key --clearmodifiers "$@"; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" --component loopback >/dev/null ||
    fail "cmake --install of the loopback variant"

cp "$source/tools/usage_server/sample-usage.json" "$tmp/reply"
"$server_binary" --cert "$build/loopback-ca/server.pem" --key "$build/loopback-ca/server.key" \
    --port "$port" --port-file "$tmp/port" --reply-file "$tmp/reply" --log "$tmp/requests.txt" \
    >"$tmp/server.log" 2>&1 &
pids+=($!)
wait_until 10 test -s "$tmp/port" || fail "the usage server did not start on port $port"

start_virtual_screen 1280x800 || fail "Xvfb did not start"

# The session bus starts the accessibility bus on the first request for org.a11y.Bus; with its
# own runtime folder the bus's socket stays inside this test.
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"
dbus-daemon --session --nofork --nopidfile --print-address=6 6>"$tmp/bus" 2>>"$tmp/dbus.log" &
pids+=($!)
wait_until 10 test -s "$tmp/bus" || fail "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/bus")"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >"$tmp/a11y-bus.out" 2>&1 || fail "the session bus did not start the accessibility bus"

home="$tmp/home"
mkdir -p "$home/.codex"
printf '{"tokens": {"access_token": "%s"}}\n' "a11y-sample-token" >"$home/.codex/auth.json"
display_answers || fail "the display $DISPLAY stopped answering before the app started"
# Qt joins the accessibility bus at once, as it does when a screen reader runs.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    "$prefix/bin/tallyfin-loopback" >"$tmp/app.out" 2>&1 &
pids+=($!)

echo "== the strip"
# Its name stays the app's; the description carries the figures.
wait_until 30 tree_has "$(row filler Tallyfin "$expected_title" "" enabled)" ||
    fail "no strip named Tallyfin with the description '$expected_title'"

echo "== the panel, read"
strip=$(xdotool search --onlyvisible --name '^Codex H' 2>/dev/null | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$strip")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_until 10 visible_named '^Codex Usage$' || fail "a click on the strip did not open the panel"
# AT-SPI calls a top-level window a frame.
panel_window="$(row frame "Codex Usage" "" "" active,enabled)"
wait_until 10 tree_has "$panel_window" || fail "no active window named Codex Usage"
refresh_ready() { tree_has "$(row "push button" "Refresh Now" "" "" enabled)"; }
wait_until 30 refresh_ready || fail "Refresh Now is not there, or stays disabled"
for line in \
    "$(row "progress bar" "5-hour allowance" "60% of the window elapsed" 27 enabled)" \
    "$(row "progress bar" "Weekly allowance" "43% of the window elapsed" 44 enabled)" \
    "$(row "check box" "Launch at Login" "" "" enabled)" \
    "$(row "push button" About About "" enabled)" \
    "$(row "push button" Quit "" "" enabled)"; do
    # The reader learns of the panel's objects one by one, so a row may come a moment late.
    wait_until 10 tree_has "$line" || fail "the panel lacks: $line"
done

# The lines come in the order the panel shows them, the verdict in words after its header.
labels_in_order() {
    local labels text at previous=0
    labels=$(tree | awk -F'\t' '$1 == "label" { print $2 }')
    for text in "Codex Usage" "5-hour allowance" "27% used" "73% remaining" "Hourly rate: " \
        "Resets in " "Weekly allowance" "44% used" "56% remaining" "Weekly pace" "Near limit" \
        "Daily pace: " "Credits: 12.50" "Rate limit: Not reached" "Last checked: "; do
        at=$(printf '%s\n' "$labels" | grep -nF -- "$text" | head -n 1 | cut -d: -f1)
        [ -n "$at" ] && [ "$at" -gt "$previous" ] || return 1
        previous=$at
    done
}
wait_until 10 labels_in_order || fail "a line of the panel is missing or out of order"

echo "== the panel, by keyboard"
focused_is "" || fail "a control has the focus as the panel opens: $(focused)"
requests_before=$(requests)
key Tab
wait_until 10 focused_is "push button: Refresh Now" || fail "Tab did not reach Refresh Now: $(focused)"
key Return
wait_until 30 more_requests_than "$requests_before" || fail "Enter on Refresh Now sent no request"
wait_until 30 focused_is "push button: Refresh Now" ||
    fail "the focus did not come back to Refresh Now after the refresh: $(focused)"

for step in "Tab=check box: Launch at Login" "Tab=push button: About" "Tab=push button: Quit" \
    "Tab=push button: Refresh Now" "shift+Tab=push button: Quit" "shift+Tab=push button: About" \
    "shift+Tab=check box: Launch at Login"; do
    key "${step%%=*}"
    wait_until 10 focused_is "${step#*=}" ||
        fail "after ${step%%=*} the focus is on '$(focused)', not ${step#*=}"
done

key space
wait_until 10 tree_has "$(row "check box" "Launch at Login" "" "" checked,focused,enabled)" ||
    fail "Space did not switch Launch at Login on"
test -f "$home/.config/autostart/app.tallyfin.Tallyfin.desktop" ||
    fail "Launch at Login wrote no autostart entry"

# A screen reader hears of the window's new name as the About card opens.
"$python" "$source/tests/app/accessibility_tree.py" --renames >"$tmp/renames.out" 2>>"$tmp/atspi.log" &
pids+=($!)
wait_until 10 file_has "$tmp/renames.out" listening || fail "the rename listener did not start"
key Tab Return
wait_until 10 tree_has "$(row frame "About Tallyfin" "" "" active,enabled)" ||
    fail "Enter on About showed no About card"
wait_until 10 file_has "$tmp/renames.out" "$(row frame "About Tallyfin")" ||
    fail "no screen reader heard the window's new name"
for line in "$(row label "About Tallyfin")" "$(row label "Your Codex usage. At a glance.")" \
    "$(row "push button" Close)"; do
    wait_until 10 tree_holds "$line" || fail "the About card lacks: $line"
done
key Escape
wait_until 10 tree_has "$panel_window" || fail "Escape did not close the About card first"
wait_until 10 focused_is "push button: About" || fail "the focus did not go back to About: $(focused)"
key Escape
wait_until 10 not_visible_named '^Codex Usage$' || fail "Escape did not close the panel"
wait_until 10 tree_lacks "Codex Usage" || fail "the closed panel is still in the accessibility tree"

echo "PASSED"
