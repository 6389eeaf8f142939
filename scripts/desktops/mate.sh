# MATE 1.26 under Xvfb: marco and mate-panel with its default layout, whose top panel holds the
# notification area; its applet (a process of its own) is the status notifier watcher and host.
# It shows the item's menu on a right click and activates it on a left click; the bottom panel's
# window list lists the session's windows.

source "$desktops/x11_screen.sh"

menu_click=(right 1)
panel_click=(left 1)
in_task_manager() { x11_task_listed "$1"; }
# mate-panel draws any label, an empty one too, in place of the icon, so the item has none there.
item_label=none

start_desktop() {
    start_virtual_screen "${screen_width}x${screen_height}" || { echo "Xvfb did not start"; return 1; }
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=MATE
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    marco --no-composite >"$tmp/marco.log" 2>&1 &
    pids+=($!)
    mate-panel >"$tmp/mate-panel.log" 2>&1 &
    pids+=($!)
    wait_until 60 tray_host_ready || { echo "mate-panel's notification area did not register as a host"; return 1; }
    wait_until 30 panel_strip >/dev/null || { echo "mate-panel reserves no panel"; return 1; }
}
