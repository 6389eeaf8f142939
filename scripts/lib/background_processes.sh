# Sourced by the demo, the bench and the end-to-end test: a temporary folder and the background
# processes started into `pids`, all removed or stopped on exit, and polling with a deadline.
# Setting `keep_tmp` leaves the folder in place, for a failed test's screenshots and logs.

tmp=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    [ -n "${keep_tmp:-}" ] || rm -rf "$tmp"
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
