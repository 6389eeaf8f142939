# GNOME Shell 43 as a headless Wayland compositor with one virtual monitor; the app is an X11
# client of its XWayland. Screenshots and input go through the shell's own D-Bus services, by
# gnome_shell_remote.py, which runs for the whole session.

source "$desktops/gnome_session.sh"

start_desktop() {
    export XDG_SESSION_TYPE=wayland
    prepare_gnome || return 1
    # Mutter's screen cast streams, which its remote desktop input needs, are PipeWire streams.
    pipewire >"$tmp/pipewire.log" 2>&1 &
    pids+=($!)
    wait_until 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" || { echo "pipewire did not start"; return 1; }
    (without_systemd_seats gnome-shell --headless --wayland --wayland-display=wayland-tallyfin \
        --virtual-monitor "${screen_width}x${screen_height}") >"$tmp/gnome-shell.log" 2>&1 &
    pids+=($!)
    gnome_ready || return 1
    export WAYLAND_DISPLAY=wayland-tallyfin
    local display
    display=$(sed -n 's/^.*Using public X11 display \(:[0-9]*\).*$/\1/p' "$tmp/gnome-shell.log" | head -n 1)
    [ -n "$display" ] || { echo "the shell started no XWayland"; return 1; }
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    [ -n "$XAUTHORITY" ] || { echo "XWayland has no authority file"; return 1; }
    export DISPLAY="$display" XAUTHORITY

    # Debian's Python, the one with python3-gi, whatever python3 comes first on the PATH.
    coproc remote_shell { /usr/bin/python3 "$desktops/gnome_shell_remote.py" 2>"$tmp/remote.log"; }
    pids+=($remote_shell_PID)
    remote_shell_reply || { echo "gnome_shell_remote.py did not start"; return 1; }
}

remote_shell_reply() {
    local reply
    read -r -t 20 reply <&"${remote_shell[0]}" || return 1
    [ "$reply" = ok ] || { echo "gnome_shell_remote.py: $reply" >>"$tmp/remote.log"; return 1; }
}

remote_shell_command() {
    echo "$*" >&"${remote_shell[1]}" && remote_shell_reply
}

screen_shot() { remote_shell_command screenshot "$(realpath -m "$1")"; }
screen_click() { remote_shell_command click "$@"; }
screen_escape() { remote_shell_command key 65307; }
