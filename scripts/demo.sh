#!/usr/bin/env bash
# Runs the app against a loopback usage server that answers with the sample reply, with a
# throw-away home folder holding a sample Codex sign-in. With a desktop session the app opens
# there and the server stops when it quits; without one, it runs under Xvfb and pictures of the
# title and the open panel are saved.
set -euo pipefail
# The app talks to a loopback server; a proxy named in the environment could not reach it.
unset http_proxy HTTP_PROXY https_proxy HTTPS_PROXY

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$source_dir/build/demo"

echo "demo: building the app and the loopback usage server in $build…"
# Two demos at once build the tree one after the other.
mkdir -p "$build"
flock "$build.lock" cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    >/dev/null
flock "$build.lock" cmake --build "$build" --target tallyfin-loopback tallyfin-usage-server

source "$source_dir/scripts/lib/background_processes.sh"
source "$source_dir/scripts/lib/virtual_screen.sh"

"$build/tools/usage_server/tallyfin-usage-server" \
    --cert "$build/loopback-ca/server.pem" --key "$build/loopback-ca/server.key" \
    --port 0 --port-file "$tmp/port" \
    --reply-file "$source_dir/tools/usage_server/sample-usage.json" --log "$tmp/requests.txt" \
    >"$tmp/server.log" 2>&1 &
pids+=($!)
wait_until 10 test -s "$tmp/port" || {
    echo "demo: the usage server did not start:" >&2
    cat "$tmp/server.log" >&2
    exit 1
}
# The server took a free port, so that two demos, or a demo beside the tests, never meet; the
# loopback app's helper learns it from its environment.
port=$(cat "$tmp/port")
export TALLYFIN_LOOPBACK_PORT="$port"

home="$tmp/home"
mkdir -p "$home/.codex"
printf '{"tokens": {"access_token": "demo-sample-token"}}\n' >"$home/.codex/auth.json"
app=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$build/src/app/tallyfin-loopback")

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "demo: Tallyfin runs against https://127.0.0.1:$port; quit it from its panel to end the demo."
    "${app[@]}"
    exit 0
fi

pictures="$build/pictures"
mkdir -p "$pictures"
start_virtual_screen 1280x800 || { echo "demo: Xvfb did not start" >&2; exit 1; }
dbus-daemon --session --nofork --nopidfile --print-address=6 6>"$tmp/bus" 2>/dev/null &
pids+=($!)
wait_until 10 test -s "$tmp/bus" || { echo "demo: dbus-daemon did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/bus")"

"${app[@]}" >"$tmp/app.log" 2>&1 &
pids+=($!)
titled() { xdotool search --onlyvisible --name '^Codex H[0-9]' >/dev/null 2>&1; }
wait_until 20 titled || { echo "demo: no title appeared" >&2; cat "$tmp/app.log" >&2; exit 1; }
strip=$(xdotool search --onlyvisible --name '^Codex H' 2>/dev/null | head -n 1)
# The pictures show neither the splash card (1.8 s) nor the digit sweep.
splash_gone() { ! xdotool search --onlyvisible --name '^Tallyfin$' >/dev/null 2>&1; }
wait_until 10 splash_gone || { echo "demo: the splash window did not go away" >&2; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$strip")"
import -window root -crop "$((WIDTH + 24))x$((HEIGHT + 24))+$((X - 12))+$((Y - 6))" \
    "$pictures/title.png"

xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
panel_open() { xdotool search --onlyvisible --name '^Codex Usage$' >/dev/null 2>&1; }
wait_until 10 panel_open || { echo "demo: the panel did not open" >&2; exit 1; }
sleep 0.5
import -window root "$pictures/panel.png"

echo "demo: title: $(xdotool getwindowname "$strip")"
echo "demo: pictures saved to $pictures/title.png and $pictures/panel.png"
