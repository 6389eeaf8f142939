#!/usr/bin/env bash
# The installed app in a German and an Arabic session, as a screen reader reads it: under Xvfb
# with a private session bus and its own accessibility bus, against the loopback usage server.
# Under LANG=de_DE.UTF-8 the panel holds no English text; under LANG=ar_EG.UTF-8 it is mirrored,
# Quit at the right and About at the left. The locales need not be generated: the app takes its
# language from the environment, as Qt reads it.
# Usage: language_test.sh BUILD_DIR SOURCE_DIR USAGE_SERVER
set -uo pipefail
unset http_proxy HTTP_PROXY https_proxy HTTPS_PROXY

build="$1"
source="$2"
server_binary="$3"
port=$(sed -n 's/^TALLYFIN_LOOPBACK_PORT:STRING=//p' "$build/CMakeCache.txt")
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
    echo "--- the panel's objects"
    places
    for log in "$tmp"/*.log "$tmp"/*.out; do
        [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
    done
    exit 1
}

places() { timeout 20 "$python" "$source/tests/app/language_tree.py" places 2>>"$tmp/atspi.log"; }
# The left edge of the first showing object of a role and name.
left_of() { places | awk -F'\t' -v role="$1" -v name="$2" '$1 == role && $2 == name { print $3; exit }'; }
has_object() { [ -n "$(left_of "$1" "$2")" ]; }
visible_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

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
printf '{"tokens": {"access_token": "%s"}}\n' "language-sample-token" >"$home/.codex/auth.json"

# open_panel LANG REFRESH_NOW: starts the app in that session and opens its panel, found by its
# Refresh Now button.
open_panel() {
    local strip X Y WIDTH HEIGHT SCREEN WINDOW
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_TIME LANG="$1" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        "$prefix/bin/tallyfin-loopback" >"$tmp/app-$1.out" 2>&1 &
    app=$!
    pids+=("$app")
    wait_until 30 visible_named '^Codex H' || fail "$1: no strip"
    strip=$(xdotool search --onlyvisible --name '^Codex H' 2>/dev/null | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$strip")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    wait_until 30 has_object "push button" "$2" || fail "$1: the panel has no button '$2'"
}

stop_app() {
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    wait_until 10 not_running || fail "the app did not end"
}
not_running() { ! xdotool search --onlyvisible --name '^Codex H' >/dev/null 2>&1; }

echo "== German: no English panel text"
open_panel de_DE.UTF-8 "Jetzt aktualisieren"
wait_until 10 has_object label "Wochenkontingent" || fail "German: no weekly allowance"
timeout 20 "$python" "$source/tests/app/language_tree.py" english \
    "$source/translations/tallyfin_de.ts" >"$tmp/english.out" 2>>"$tmp/atspi.log" ||
    fail "German: English text on the panel: $(cat "$tmp/english.out")"
quit_left=$(left_of "push button" "Beenden")
about_left=$(left_of "push button" "Über")
[ -n "$quit_left" ] && [ -n "$about_left" ] && [ "$quit_left" -lt "$about_left" ] ||
    fail "German: Quit ($quit_left) is not left of About ($about_left)"
stop_app

echo "== Arabic: the panel mirrored"
open_panel ar_EG.UTF-8 "تحديث الآن"
quit_left=$(left_of "push button" "إنهاء")
about_left=$(left_of "push button" "حول")
[ -n "$quit_left" ] && [ -n "$about_left" ] && [ "$quit_left" -gt "$about_left" ] ||
    fail "Arabic: Quit ($quit_left) is not right of About ($about_left)"
timeout 20 "$python" "$source/tests/app/language_tree.py" english \
    "$source/translations/tallyfin_ar.ts" >"$tmp/english.out" 2>>"$tmp/atspi.log" ||
    fail "Arabic: English text on the panel: $(cat "$tmp/english.out")"
stop_app

echo "PASSED"
