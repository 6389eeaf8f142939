#!/usr/bin/env bash
# Logs in to GNOME Shell on X11 (under Xvfb) again and again with every core busy, as a login on a
# loaded machine is, and counts how often the loopback app's item ends up drawn in the top bar, in
# the title's colour, answering clicks and still there afterwards. Each run starts the shell and
# the app afresh, on a screen, buses and home of its own (gnome_x11_login_run.sh), in one of the two
# orders a login may bring: the app first and the shell's watcher some seconds later, or the shell
# first and the app as soon as the watcher is on the bus. One busy loop per core runs from the
# first run to the last.
# Prints one line a run and the counts; pictures of the top bar go to OUT/run-NN-ORDER.png, the
# logs of a failed run to OUT/run-NN-ORDER/. Not part of CI: the desktop is large
# (scripts/setup-desktops.sh installs it), and a run takes about a minute.
# Usage: gnome-x11-login-loop.sh [--runs N] [--order alternate|app-first|shell-first]
#                                [--gap SECONDS] [--wait SECONDS] [--idle] [--build DIR] [--out DIR]
#   --runs   logins (20)
#   --order  start-up order of each run; alternate (the default) takes turns, app first first
#   --gap    seconds between the two starts (3 with the app first, 0 with the shell first)
#   --wait   seconds after the shell's start-up that the item has to be drawn and coloured (45)
#   --idle   without the busy loops
#   --build  the build tree with the loopback app and the usage server (build/debug)
#   --out    where pictures and logs go (build/desktops/gnome-x11-login-loop)
set -uo pipefail

desktops="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$desktops/../.." && pwd)"
build="$source_dir/build/debug"
runs=20
order=alternate
gap=""
wait_seconds=45
busy=yes
out="$source_dir/build/desktops/gnome-x11-login-loop"

usage() {
    sed -n '/^# Usage/,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
}

while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --order) order="$2"; shift 2 ;;
    --gap) gap="$2"; shift 2 ;;
    --wait) wait_seconds="$2"; shift 2 ;;
    --idle) busy=no; shift ;;
    --build) build="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) usage ;;
    esac
done
case "$order" in
alternate | app-first | shell-first) ;;
*) usage ;;
esac
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || usage

if ! command -v gnome-shell >/dev/null ||
    [ ! -d /usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com ]; then
    echo "gnome-x11-login-loop: GNOME Shell or its AppIndicator extension is missing:" \
        "run scripts/setup-desktops.sh" >&2
    exit 2
fi

source "$source_dir/scripts/lib/background_processes.sh"

order_of_run() {
    if [ "$order" != alternate ]; then
        echo "$order"
    elif [ $(($1 % 2)) -eq 1 ]; then
        echo app-first
    else
        echo shell-first
    fi
}

gap_for() {
    if [ -n "$gap" ]; then
        echo "$gap"
    elif [ "$1" = app-first ]; then
        echo 3
    else
        echo 0
    fi
}

mkdir -p "$out"
rm -rf "$out"/run-*

cores=$(nproc)
if [ "$busy" = yes ]; then
    for ((core = 0; core < cores; core++)); do
        (while :; do :; done) &
        pids+=($!)
    done
    echo "gnome-x11-login-loop: $cores busy loops, one a core"
fi

declare -A passed=([drawn]=0 [coloured]=0 [clickable]=0 [stays]=0)
declare -A passed_in_order=()
declare -A runs_in_order=()
for ((run = 1; run <= runs; run++)); do
    run_order=$(order_of_run "$run")
    name=$(printf 'run-%02d-%s' "$run" "$run_order")
    line=$(bash "$desktops/gnome_x11_login_run.sh" "$run_order" "$(gap_for "$run_order")" \
        "$wait_seconds" "$build" "$out" "$name")
    echo "$line"
    runs_in_order[$run_order]=$((${runs_in_order[$run_order]:-0} + 1))
    for check in drawn coloured clickable stays; do
        if grep -q "[:,] $check yes" <<<"$line"; then
            passed[$check]=$((passed[$check] + 1))
            passed_in_order[$run_order.$check]=$((${passed_in_order[$run_order.$check]:-0} + 1))
        fi
    done
done

counts() {
    local prefix="$1" total="$2" check text=""
    for check in drawn coloured clickable stays; do
        text+="${text:+, }$check ${passed_in_order[$prefix$check]:-0}/$total"
    done
    echo "$text"
}
for run_order in app-first shell-first; do
    [ -z "${runs_in_order[$run_order]:-}" ] ||
        echo "gnome-x11-login-loop: $run_order: $(counts "$run_order." "${runs_in_order[$run_order]}")"
done
for check in drawn coloured clickable stays; do
    passed_in_order[all.$check]=${passed[$check]}
done
echo "gnome-x11-login-loop: $(counts all. "$runs") (pictures and failed runs' logs in $out)"
for check in drawn coloured clickable stays; do
    [ "${passed[$check]}" -eq "$runs" ] || exit 1
done
