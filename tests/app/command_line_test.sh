#!/usr/bin/env bash
# The app's command line as a user meets it: --help, --version, an unknown option and two
# arguments, without a display and with one while an instance runs (under Xvfb, on a private
# session bus watched by dbus-monitor). The answers never reach the running instance; a start
# without arguments does, and opens its panel.
# Usage: command_line_test.sh SOURCE_DIR APP VERSION
set -uo pipefail

source="$1"
app="$2"
version="$3"

for tool in Xvfb xdotool dbus-daemon dbus-monitor; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

source "$source/scripts/lib/background_processes.sh"
source "$source/scripts/lib/virtual_screen.sh"

fail() {
    echo "FAILED: $*"
    for log in "$tmp"/*.log; do
        [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
    done
    exit 1
}

visible_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not_visible_named() { ! visible_named "$1"; }
file_has() { grep -q -- "$2" "$1" 2>/dev/null; }
lines() { [ -s "$1" ] && wc -l <"$1" || echo 0; }

start_virtual_screen 1280x800 || fail "Xvfb did not start"
display="$DISPLAY"
dbus-daemon --session --nofork --nopidfile --print-address=6 6>"$tmp/bus" 2>"$tmp/dbus.log" &
pids+=($!)
wait_until 10 test -s "$tmp/bus" || fail "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/bus")"
# Every message sent to the running instance's name.
dbus-monitor --session "destination='app.tallyfin.Tallyfin'" >"$tmp/to-instance.log" 2>&1 &
pids+=($!)
wait_until 10 file_has "$tmp/to-instance.log" 'NameAcquired' || fail "dbus-monitor did not start"
monitor_lines() { grep -c '^method call' "$tmp/to-instance.log"; }

home="$tmp/home"
mkdir -p "$home"
HOME="$home" XDG_CONFIG_HOME="$home/.config" "$app" >"$tmp/instance.log" 2>&1 &
instance=$!
pids+=($instance)
strip_shown() { xdotool search --onlyvisible --name '^Codex' >/dev/null 2>&1; }
wait_until 20 strip_shown || fail "the running instance showed no strip"

# ARGUMENTS (split at spaces), DISPLAY (with or without), the status, what standard output holds
# (usage, version or nothing) and what standard error holds (nothing, a refusal or the missing
# session), each one line at most.
cases=(
    "--help|without|0|usage|nothing"
    "--version|without|0|version|nothing"
    "--bogus|without|2|nothing|refusal"
    "one two|without|2|nothing|refusal"
    "|without|1|nothing|no session"
    "--help|with|0|usage|nothing"
    "--version|with|0|version|nothing"
    "--version --help|with|0|version|nothing"
    "--bogus|with|2|nothing|refusal"
    "--bogus-flag --help|with|2|nothing|refusal"
    "one two|with|2|nothing|refusal"
)
for row in "${cases[@]}"; do
    IFS='|' read -r arguments with_display status out err <<<"$row"
    read -r -a words <<<"$arguments"
    echo "== tallyfin $arguments ($with_display a display)"
    if [ "$with_display" = with ]; then
        environment=(env DISPLAY="$display")
    else
        environment=(env -u DISPLAY -u WAYLAND_DISPLAY)
    fi
    HOME="$home" XDG_CONFIG_HOME="$home/.config" timeout 20 "${environment[@]}" "$app" "${words[@]}" \
        >"$tmp/out" 2>"$tmp/err"
    actual=$?
    [ "$actual" -eq "$status" ] || fail "ended with status $actual, not $status: $(cat "$tmp/out" "$tmp/err")"
    case "$out" in
        usage) [ "$(head -n 1 "$tmp/out")" = "Usage: tallyfin [--help | --version]" ] &&
            grep -q '^  --version ' "$tmp/out" || fail "no usage text: $(cat "$tmp/out")" ;;
        version) [ "$(cat "$tmp/out")" = "Tallyfin $version" ] || fail "printed '$(cat "$tmp/out")'" ;;
        nothing) [ ! -s "$tmp/out" ] || fail "printed '$(cat "$tmp/out")'" ;;
    esac
    case "$err" in
        nothing) [ ! -s "$tmp/err" ] || fail "wrote to standard error: $(cat "$tmp/err")" ;;
        refusal) [ "$(lines "$tmp/err")" -eq 1 ] && grep -q "^tallyfin: .*'${words[0]}'.*'tallyfin --help'" "$tmp/err" ||
            fail "the refusal is not one line naming '${words[0]}': $(cat "$tmp/err")" ;;
        "no session") [ "$(lines "$tmp/err")" -eq 1 ] && grep -q '^tallyfin: no graphical session' "$tmp/err" ||
            fail "no one line about the missing session: $(cat "$tmp/err")" ;;
    esac
    # The bus has passed on whatever the start sent by the time the monitor hears of a call made
    # after it.
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetId >/dev/null
    [ "$(monitor_lines)" -eq 0 ] || fail "the running instance was reached: $(cat "$tmp/to-instance.log")"
    not_visible_named '^Codex Usage$' || fail "the running instance opened its panel"
    kill -0 "$instance" 2>/dev/null || fail "the running instance ended"
done

echo "== tallyfin (with a display): the running instance opens its panel"
HOME="$home" XDG_CONFIG_HOME="$home/.config" timeout 20 "$app" >"$tmp/out" 2>"$tmp/err"
actual=$?
[ "$actual" -eq 0 ] || fail "a second start ended with status $actual: $(cat "$tmp/out" "$tmp/err")"
wait_until 10 visible_named '^Codex Usage$' || fail "a second start did not open the running instance's panel"
grep -q 'member=Activate$' "$tmp/to-instance.log" || fail "the monitor saw no Activate: $(cat "$tmp/to-instance.log")"

echo "PASSED"
