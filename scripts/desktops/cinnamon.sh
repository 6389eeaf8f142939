# Cinnamon 5.6 on X11 under Xvfb, on software OpenGL: the shell (muffin inside) with its default
# panel along the bottom, and XApp's status notifier watcher, which hands each item to the panel's
# XApp status applet. The applet shows the item's menu on a right click and activates it on a left
# click; the panel's window list lists the session's windows.

source "$desktops/x11_screen.sh"
# The system bus stand-in and the seats that muffin, like mutter, waits for.
source "$desktops/gnome_session.sh"

menu_click=(right 1)
panel_click=(left 1)
in_task_manager() { x11_task_listed "$1"; }

# The default panel's applets, but for the notifications applet, which shows up with the first
# notification (the app's own, that the allowance runs low): left of the item rather than right
# of it, so the item stays where the check found it.
applets="['panel1:left:0:menu@cinnamon.org', 'panel1:left:1:separator@cinnamon.org',
 'panel1:left:2:grouped-window-list@cinnamon.org', 'panel1:right:0:notifications@cinnamon.org',
 'panel1:right:1:systray@cinnamon.org', 'panel1:right:2:xapp-status@cinnamon.org',
 'panel1:right:3:printers@cinnamon.org', 'panel1:right:4:removable-drives@cinnamon.org',
 'panel1:right:5:keyboard@cinnamon.org', 'panel1:right:6:favorites@cinnamon.org',
 'panel1:right:7:network@cinnamon.org', 'panel1:right:8:sound@cinnamon.org',
 'panel1:right:9:power@cinnamon.org', 'panel1:right:10:calendar@cinnamon.org',
 'panel1:right:11:cornerbar@cinnamon.org']"

start_desktop() {
    start_virtual_screen "${screen_width}x${screen_height}" || { echo "Xvfb did not start"; return 1; }
    export LIBGL_ALWAYS_SOFTWARE=1 XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=X-Cinnamon
    start_system_bus || { echo "the system bus stand-in did not start"; return 1; }
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    # No notification banners over the pictures, as on GNOME.
    gsettings set org.cinnamon enabled-applets "$applets" &&
        gsettings set org.cinnamon.desktop.notifications display-notifications false ||
        { echo "gsettings could not set up the panel"; return 1; }
    (without_systemd_seats cinnamon --replace) >"$tmp/cinnamon.log" 2>&1 &
    pids+=($!)
    wait_until 90 on_bus org.Cinnamon || { echo "cinnamon did not start"; return 1; }
    /usr/libexec/xapps/sn-watcher/xapp-sn-watcher >"$tmp/xapp-sn-watcher.log" 2>&1 &
    pids+=($!)
    wait_until 60 tray_host_ready || { echo "XApp's watcher did not register a host"; return 1; }
    wait_until 30 panel_strip >/dev/null || { echo "cinnamon reserves no panel"; return 1; }
}

# XApp's watcher shows the item's menu itself, as a GTK menu of its own, and tells the item
# nothing of it.
menu_is_open() {
    local window
    for window in $(xdotool search --onlyvisible --classname '^xapp-sn-watcher$' 2>/dev/null); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU &&
            return 0
    done
    return 1
}
menu_is_closed() { ! menu_is_open; }
