# Sourced by the desktops that run on Xvfb: screenshots and input through the X server itself.

start_xvfb() {
    Xvfb -displayfd 5 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
        5>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    wait_until 10 test -s "$tmp/display" || return 1
    export DISPLAY=":$(head -n 1 "$tmp/display")"
}

screen_shot() { import -window root "$1"; }

# screen_click X Y left|right COUNT; a count of 0 only moves the pointer there.
screen_click() {
    local button=1
    [ "$3" = right ] && button=3
    xdotool mousemove "$1" "$2" || return 1
    if [ "$4" -gt 0 ]; then
        xdotool click --repeat "$4" --delay 60 "$button"
    fi
}

screen_escape() { xdotool key Escape; }
