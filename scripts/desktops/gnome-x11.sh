# GNOME Shell 43 as the X11 window manager and compositor on Xvfb, on software OpenGL.

source "$desktops/x11_screen.sh"
source "$source_dir/scripts/lib/xsettings.sh"
source "$desktops/gnome_session.sh"

start_desktop() {
    start_virtual_screen "${screen_width}x${screen_height}" || { echo "Xvfb did not start"; return 1; }
    export LIBGL_ALWAYS_SOFTWARE=1 XDG_SESSION_TYPE=x11
    prepare_gnome || return 1
    (without_systemd_seats gnome-shell --x11 --replace) >"$tmp/gnome-shell.log" 2>&1 &
    pids+=($!)
    gnome_ready || return 1
    # The session's XSETTINGS manager, which asks the shell for its scale and tells GTK and the
    # app.
    /usr/libexec/gsd-xsettings >"$tmp/gsd-xsettings.log" 2>&1 &
    pids+=($!)
    wait_until 20 xsettings_published || { echo "gsd-xsettings published no settings"; return 1; }
}
