#!/usr/bin/env bash
# Start-up time, memory and idle cost of the installed app against the loopback usage server,
# beside a minimal Qt Widgets window measured in the same run; the cost of one fetch in the
# fetch helper; the app's memory around big replies; what a PAC file that never returns costs a
# refresh; and a soak of the app, a refresh a minute through its panel, for SOAK_MINUTES (30).
# Prints figures only.
set -euo pipefail
# The app talks to a loopback server; a proxy named in the environment could not reach it.
unset http_proxy HTTP_PROXY https_proxy HTTPS_PROXY

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$source_dir/build/bench"
idle_seconds="${IDLE_SECONDS:-60}"
soak_minutes="${SOAK_MINUTES:-30}"

poll_interval=0.005
source "$source_dir/scripts/lib/background_processes.sh"
source "$source_dir/scripts/lib/virtual_screen.sh"

# The figures go to standard output; what the bench is doing meanwhile goes to standard error.
progress() { echo "bench: $*…" >&2; }

configure() {
    mkdir -p "$build"
    flock "$build.lock" cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=ON -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
}
build_or_fail() {
    if ! "$@" >"$tmp/build.log" 2>&1; then
        cat "$tmp/build.log" >&2
        exit 1
    fi
}

progress "building the Release app, the usage server and the benchmarks in $build (minutes the first time)"
build_or_fail configure
build_or_fail flock "$build.lock" cmake --build "$build" --target tallyfin-loopback tallyfin-usage-server \
    tallyfin_reference_window tallyfin_panel_bench tallyfin_usage_decoding_bench \
    tallyfin_fetch_bench tallyfin_reply_memory_bench tallyfin_pac_bench
# The server takes a free port, so that benches of other trees, and other runs of this one, can
# run beside this one; the loopback app's helper learns it from its environment.
"$build/tools/usage_server/tallyfin-usage-server" \
    --cert "$build/loopback-ca/server.pem" --key "$build/loopback-ca/server.key" \
    --port 0 --port-file "$tmp/port" --log "$tmp/requests.txt" \
    --reply-file "$source_dir/tools/usage_server/sample-usage.json" >/dev/null 2>&1 &
pids+=($!)
wait_until 10 test -s "$tmp/port"
port=$(cat "$tmp/port")
export TALLYFIN_LOOPBACK_PORT="$port"

now_ms() { date +%s%3N; }
pss_kb() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup"; }
rss_kb() { awk '/^Rss:/ {print $2}' "/proc/$1/smaps_rollup"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }
# utime + stime of all threads, ended ones included, in clock ticks.
cpu_ticks() { awk '{sub(/^.*\) /, ""); print $12 + $13}' "/proc/$1/stat"; }
# "tid switches" for every thread, voluntary and involuntary together.
switches_by_thread() {
    for status in /proc/"$1"/task/*/status; do
        awk '/^Pid:/ {tid = $2} /^(voluntary|nonvoluntary)_ctxt_switches:/ {sum += $2}
             END {print tid, sum}' "$status" 2>/dev/null || true
    done
}
# Switches since the snapshot `before`, over the threads alive now (a thread that ended in
# between takes its count with it).
switches_since() {
    switches_by_thread "$1" | awk 'NR == FNR {before[$1] = $2; next} {sum += $2 - before[$1]} END {print sum + 0}' "$2" -
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
hidden() { ! visible "$1"; }

progress "starting Xvfb and a session bus"
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" --component loopback >/dev/null

start_virtual_screen 1280x800 || { echo "bench: Xvfb did not start" >&2; exit 1; }
dbus-daemon --session --nofork --nopidfile --print-address=6 6>"$tmp/bus" 2>/dev/null &
pids+=($!)
wait_until 10 test -s "$tmp/bus"
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/bus")"

home="$tmp/home"
mkdir -p "$home/.codex"
printf '{"tokens": {"access_token": "bench-sample-token"}}\n' >"$home/.codex/auth.json"

progress "measuring start-up and memory of the app and of a minimal Qt window"
start=$(now_ms)
"$build/bench/tallyfin_reference_window" >/dev/null 2>&1 &
reference=$!
pids+=($reference)
wait_until 20 visible '^Tallyfin reference window$'
reference_start_ms=$(($(now_ms) - start))

start=$(now_ms)
HOME="$home" XDG_CONFIG_HOME="$home/.config" "$prefix/bin/tallyfin-loopback" >/dev/null 2>&1 &
app=$!
pids+=($app)
wait_until 20 visible '^Codex H'
app_title_ms=$(($(now_ms) - start))
wait_until 20 visible '^Codex H[0-9]'
app_figures_ms=$(($(now_ms) - start))
# Past the splash (1.8 s) and the digit sweep.
wait_until 20 hidden '^Tallyfin$'
sleep 1
app_pss_refreshed=$(pss_kb "$app")
app_rss_refreshed=$(rss_kb "$app")
reference_pss=$(pss_kb "$reference")
reference_rss=$(rss_kb "$reference")

strip=$(xdotool search --onlyvisible --name '^Codex H' 2>/dev/null | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$strip")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_until 10 visible '^Codex Usage$'
sleep 0.5
xdotool click 1
wait_until 10 hidden '^Codex Usage$'
xdotool mousemove 10 790
sleep 1
app_pss_panel=$(pss_kb "$app")
app_rss_panel=$(rss_kb "$app")
reference_pss_panel=$(pss_kb "$reference")
reference_rss_panel=$(rss_kb "$reference")
app_network_libraries=$(awk '{print $6}' "/proc/$app/maps" |
    grep -cE '/lib(curl|ssl|crypto|gnutls|proxy)[^/]*\.so' || true)

progress "idling for ${idle_seconds} s to count CPU time and wake-ups"
app_ticks=$(cpu_ticks "$app")
reference_ticks=$(cpu_ticks "$reference")
switches_by_thread "$app" >"$tmp/app-switches"
switches_by_thread "$reference" >"$tmp/reference-switches"
sleep "$idle_seconds"
app_ticks=$(($(cpu_ticks "$app") - app_ticks))
reference_ticks=$(($(cpu_ticks "$reference") - reference_ticks))
app_switches=$(switches_since "$app" "$tmp/app-switches")
reference_switches=$(switches_since "$reference" "$tmp/reference-switches")

printf '%-52s %10s %12s\n' "figure" "tallyfin" "reference"
printf '%-52s %10s %12s\n' "start to first window on screen (ms)" "$app_title_ms" "$reference_start_ms"
printf '%-52s %10s %12s\n' "start to title with figures (ms)" "$app_figures_ms" "-"
printf '%-52s %10s %12s\n' "RSS after the first refresh (KiB)" "$app_rss_refreshed" "$reference_rss"
printf '%-52s %10s %12s\n' "PSS after the first refresh (KiB)" "$app_pss_refreshed" "$reference_pss"
printf '%-52s %10s %12s\n' "RSS after the panel was opened and closed (KiB)" "$app_rss_panel" "$reference_rss_panel"
printf '%-52s %10s %12s\n' "PSS after the panel was opened and closed (KiB)" "$app_pss_panel" "$reference_pss_panel"
printf '%-52s %10s %12s\n' "RSS of the app to the window's, panel opened and closed" \
    "$(ratio "$app_rss_panel" "$reference_rss_panel")" "-"
printf '%-52s %10s %12s\n' "TLS, HTTP and proxy libraries mapped" "$app_network_libraries" "-"
printf '%-52s %10s %12s\n' "CPU ticks over ${idle_seconds} s idle (1 tick = 1/$(getconf CLK_TCK) s)" "$app_ticks" "$reference_ticks"
printf '%-52s %10s %12s\n' "context switches over ${idle_seconds} s idle" "$app_switches" "$reference_switches"

echo
progress "timing fetches in process and through the fetch helper"
HOME="$home" "$build/bench/tallyfin_fetch_bench" "https://127.0.0.1:$port" "$build/loopback-ca/ca.pem" \
    "$prefix/libexec/tallyfin/tallyfin-loopback-fetch"
echo
progress "timing rebuilds and paints of the full panel"
QT_QPA_PLATFORM=offscreen "$build/bench/tallyfin_panel_bench"
echo
progress "decoding hostile usage replies"
"$build/bench/tallyfin_usage_decoding_bench"
echo
progress "reading 30 usage replies of 4 MiB and 4 floods of a helper's output"
"$build/bench/tallyfin_reply_memory_bench" "$build/tests/state/tallyfin-test-fetch-helper-stand-in"
echo
progress "running one refresh of the fetch helper through each of three PAC files (about 2 minutes)"
HOME="$home" "$build/bench/tallyfin_pac_bench" "$prefix/libexec/tallyfin/tallyfin-loopback-fetch"

echo
progress "soaking the app for ${soak_minutes} min: the panel opened a minute apart, each time a refresh"
fds_of() { find "/proc/$1/fd" -mindepth 1 -maxdepth 1 | wc -l; }
threads_of() { awk '/^Threads:/ {print $2}' "/proc/$1/status"; }
children_of() { pgrep -P "$1" | wc -l || true; }
requests() { grep -c '^GET ' "$tmp/requests.txt" || true; }
soak_row() { printf '%-8s %10s %6s %8s %9s %9s\n' "$@"; }
soak_sample() {
    soak_row "$1" "$(rss_kb "$app")" "$(fds_of "$app")" "$(threads_of "$app")" \
        "$(children_of "$app")" "$(requests)"
}
# Sampled a second after each closing, the first sample once the first round has set up what
# the panel and the refresh keep.
soak_row "minute" "RSS KiB" "fds" "threads" "children" "requests" >"$tmp/soak"
soak_failed() {
    echo "bench: the soak stopped in minute $minute: $*" >&2
    exit 1
}
for minute in $(seq 1 "$soak_minutes"); do
    # More than a minute after the last attempt on the boot clock, the panel refreshes as it
    # opens; unless the five-minute loop refreshed within that minute.
    sleep 61
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    wait_until 10 visible '^Codex Usage$' || soak_failed "the panel did not open"
    sleep 3
    xdotool click 1
    wait_until 10 hidden '^Codex Usage$' || soak_failed "the panel did not close"
    xdotool mousemove 10 790
    sleep 1
    soak_sample "$minute" >>"$tmp/soak"
done
awk 'NR == 1 || $1 == 1 || $1 % 5 == 0 || NR == total' total="$(wc -l <"$tmp/soak")" "$tmp/soak" |
    uniq
awk 'NR == 2 {for (i = 2; i <= 6; i++) first[i] = $i}
     NR > 2 {
         for (i = 2; i <= 5; i++) {
             if (NR == 3 || $i > most[i]) most[i] = $i
             if (NR == 3 || $i < least[i]) least[i] = $i
             last[i] = $i
         }
     }
     END {
         printf "%-8s %+10d %+6d %+8d %+9d\n", "change", last[2] - first[2], last[3] - first[3],
             last[4] - first[4], last[5] - first[5]
         printf "%-8s %10d %6d %8d %9d\n", "lowest", least[2], least[3], least[4], least[5]
         printf "%-8s %10d %6d %8d %9d\n", "highest", most[2], most[3], most[4], most[5]
     }' "$tmp/soak"
