# Sourced by gnome-x11.sh for the login loop: screenshots and input through the X server itself.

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
