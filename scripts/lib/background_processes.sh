# Sourced by the demo and the bench: a temporary folder and the background processes started into
# `pids`, all removed or stopped on exit, and polling with a deadline.

tmp=$(mktemp -d)
pids=()
# Every process this run starts, directly or through a bus that activates a service, inherits
# this mark, so that the ones `pids` never heard of (a desktop's helpers, the accessibility bus)
# are stopped too and cannot live on into whatever runs next on this machine.
export TALLYFIN_RUN="$tmp"
# Stops the processes last started first (a desktop shell before the buses it talks to), and
# kills any that has not ended 10 seconds after being asked to. A child's id stays its own until
# it is waited for, so the kill cannot reach another process.
cleanup() {
    local index pid
    # Best effort to the end: a process that has already gone must not stop the rest under the
    # callers' `set -e`, nor change the status the script exits with.
    set +e
    for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
        pid="${pids[index]}"
        kill "$pid" 2>/dev/null
        wait_until 10 process_ended "$pid" || kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null || true
    done
    stop_marked_processes
    rm -rf "$tmp"
}

# The processes other than this shell whose environment holds this run's mark.
marked_processes() {
    grep -lzxF "TALLYFIN_RUN=$tmp" /proc/[0-9]*/environ 2>/dev/null |
        cut -d/ -f3 | grep -vx "$$"
}

no_marked_process_left() {
    local pid
    for pid in $(marked_processes); do
        process_ended "$pid" || return 1
    done
}

stop_marked_processes() {
    local marked
    marked=$(marked_processes)
    [ -n "$marked" ] || return 0
    kill $marked 2>/dev/null
    wait_until 10 no_marked_process_left || kill -KILL $(marked_processes) 2>/dev/null
    wait_until 5 no_marked_process_left
}

process_ended() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null)
    [ -z "$state" ] || [ "${state:0:1}" = Z ]
}
trap cleanup EXIT

# Polls `command...` every $poll_interval seconds (0.1 unless set) until it succeeds, or fails
# once `seconds` have passed.
wait_until() {
    local seconds="$1"
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            return 1
        fi
        sleep "${poll_interval:-0.1}"
    done
}
