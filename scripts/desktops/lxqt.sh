# LXQt 1.2 under Xvfb: openbox and lxqt-panel with its default layout along the bottom, whose
# status notifier plugin is the watcher and the host. The plugin shows the item's menu on a right
# click and activates it on a left click; the panel's task bar lists the session's windows.

source "$desktops/x11_screen.sh"

menu_click=(right 1)
panel_click=(left 1)
in_task_manager() { x11_task_listed "$1"; }

start_desktop() {
    start_virtual_screen "${screen_width}x${screen_height}" || { echo "Xvfb did not start"; return 1; }
    # As startlxqt sets them: LXQt's default settings, the panel's among them, are in /usr/share.
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=LXQt XDG_CONFIG_DIRS=/etc:/etc/xdg:/usr/share
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    openbox >"$tmp/openbox.log" 2>&1 &
    pids+=($!)
    lxqt-panel >"$tmp/lxqt-panel.log" 2>&1 &
    pids+=($!)
    wait_until 60 tray_host_ready || { echo "lxqt-panel's status notifier did not register a host"; return 1; }
    wait_until 30 panel_strip >/dev/null || { echo "lxqt-panel reserves no panel"; return 1; }
}
