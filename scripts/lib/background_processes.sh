# Sourced by the demo, the bench and the end-to-end test: a temporary folder and the background
# processes started into `pids`, all removed or stopped on exit, and polling with a deadline.
# Setting `keep_tmp` leaves the folder in place, for a failed test's screenshots and logs.

tmp=$(mktemp -d)
pids=()
# Stops the processes last started first (a desktop shell before the buses it talks to), and
# kills any that has not ended 10 seconds after being asked to. A child's id stays its own until
# it is waited for, so the kill cannot reach another process.
cleanup() {
    local index pid
    for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
        pid="${pids[index]}"
        kill "$pid" 2>/dev/null
        wait_until 10 process_ended "$pid" || kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null || true
    done
    [ -n "${keep_tmp:-}" ] || rm -rf "$tmp"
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
