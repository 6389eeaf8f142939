# Sourced by gnome_x11_login_run.sh: GNOME Shell 43 as the X11 window manager and compositor on
# Xvfb, on software OpenGL.

source "$desktops/x11_screen.sh"
source "$desktops/gnome_session.sh"

# The screen and the buses, everything up to the shell itself.
prepare_gnome_x11() {
    start_virtual_screen "${screen_width}x${screen_height}" || { echo "Xvfb did not start"; return 1; }
    export LIBGL_ALWAYS_SOFTWARE=1 XDG_SESSION_TYPE=x11
    prepare_gnome
}

start_gnome_shell_x11() {
    (without_systemd_seats gnome-shell --x11 --replace) >"$tmp/gnome-shell.log" 2>&1 &
    pids+=($!)
}
