# Sourced by the headless Wayland desktops: wayland_input.c, built into the run's folder, as the
# session's mouse and keyboard, for the whole session.

# start_wayland_input [PREFIX...]: PREFIX runs the client (KWin lets only a client in its own
# user namespace use fake input).
start_wayland_input() {
    local protocol=/usr/share/plasma-wayland-protocols/fake-input.xml
    wayland-scanner client-header "$protocol" "$tmp/fake-input-client-protocol.h" &&
        wayland-scanner private-code "$protocol" "$tmp/fake-input-protocol.c" &&
        cc -O1 -I"$tmp" -o "$tmp/wayland_input" "$desktops/wayland_input.c" \
            "$tmp/fake-input-protocol.c" -lwayland-client 2>"$tmp/wayland-input-build.log" ||
        { echo "wayland_input.c did not build: see $tmp/wayland-input-build.log"; return 1; }
    coproc wayland_input { "$@" "$tmp/wayland_input" 2>"$tmp/wayland-input.log"; }
    pids+=($wayland_input_PID)
    wayland_input_reply || { echo "wayland_input: $(cat "$tmp/wayland-input.log")"; return 1; }
}

wayland_input_reply() {
    local reply
    read -r -t 20 reply <&"${wayland_input[0]}" || return 1
    [ "$reply" = ok ] || { echo "wayland_input: $reply" >>"$tmp/wayland-input.log"; return 1; }
}

wayland_input_command() {
    echo "$*" >&"${wayland_input[1]}" && wayland_input_reply
}

# screen_click X Y left|right COUNT; a count of 0 only moves the pointer there.
screen_click() {
    wayland_input_command move "$1" "$2" && wayland_input_command click "$3" "$4"
}

# Escape is evdev key 1.
screen_escape() { wayland_input_command key 1; }
