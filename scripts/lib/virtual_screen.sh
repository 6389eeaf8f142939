# Sourced after background_processes.sh: a private X server for the demo or the bench. Xvfb picks a
# free display itself and writes its number once it listens; the display counts as started only
# when a client has been served on it, and a server that dies or does not answer is replaced. The
# server never resets: by default an X server starts afresh each time its last client leaves, and
# a client connecting during that reset (the app, right after a probe or the accessibility bus's
# launcher has come and gone) is refused.

# start_virtual_screen WIDTHxHEIGHT [Xvfb option...]: exports DISPLAY, or fails after three
# servers. Xvfb's messages, and why a server was replaced, go to $tmp/xvfb.log.
start_virtual_screen() {
    local size="$1" attempt pid display
    shift
    for attempt in 1 2 3; do
        rm -f "$tmp/display"
        Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp -noreset "$@" \
            5>"$tmp/display" >>"$tmp/xvfb.log" 2>&1 &
        pid=$!
        pids+=("$pid")
        if wait_until 10 test -s "$tmp/display"; then
            display=":$(head -n 1 "$tmp/display")"
            if DISPLAY="$display" wait_until 10 display_answers; then
                export DISPLAY="$display"
                return 0
            fi
            echo "virtual screen: $display did not answer (attempt $attempt)" >>"$tmp/xvfb.log"
        else
            echo "virtual screen: Xvfb named no display (attempt $attempt)" >>"$tmp/xvfb.log"
        fi
        kill "$pid" 2>/dev/null
    done
    return 1
}

display_answers() { xdpyinfo >/dev/null 2>&1; }
