# KDE Plasma 5 on X11 under Xvfb: kwin_x11 on software OpenGL, kded5 (whose module is the status
# notifier watcher) and plasmashell with its default layout, whose bottom panel holds the system
# tray. The tray shows the item's menu on a right click and activates it on a left click. The
# task manager's entries are read through KWin's scripting.

source "$desktops/x11_screen.sh"
source "$desktops/kwin_windows.sh"

menu_click=(right 1)
panel_click=(left 1)

start_desktop() {
    start_virtual_screen "${screen_width}x${screen_height}" || { echo "Xvfb did not start"; return 1; }
    export LIBGL_ALWAYS_SOFTWARE=1 XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=KDE \
        KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    kwin_x11 >"$tmp/kwin.log" 2>&1 &
    pids+=($!)
    kded5 >"$tmp/kded.log" 2>&1 &
    pids+=($!)
    wait_until 30 on_bus org.kde.StatusNotifierWatcher || { echo "kded5 started no watcher"; return 1; }
    plasmashell >"$tmp/plasmashell.log" 2>&1 &
    pids+=($!)
    wait_until 90 tray_host_ready || { echo "plasmashell's tray did not register as a host"; return 1; }
    wait_until 30 panel_strip >/dev/null || { echo "plasmashell shows no panel"; return 1; }
}
