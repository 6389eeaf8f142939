"""Cinnamon 5.6 on X11 under Xvfb, on software OpenGL: the shell (muffin inside) with its default
panel along the bottom, and XApp's status notifier watcher, which hands each item to the panel's
XApp status applet. The applet shows the item's menu on a right click and activates it on a left
click; the watcher shows the menu as a GTK popup menu of its own and tells the item nothing of it.
The panel's window list lists the session's windows. Like GNOME Shell, the shell needs a system
bus and no systemd seats in sight."""

from harness.waiting import wait_until
from sessions.session import Session
from sessions.system_services import start_system_bus, without_systemd_seats
from x11_windows import task_listed

SN_WATCHER = "/usr/libexec/xapps/sn-watcher/xapp-sn-watcher"

# The default panel's applets, but for the notifications applet, which shows up with the first
# notification (the app's own, that the allowance runs low): left of the item rather than right
# of it, so the item stays where the check found it.
APPLETS = str([
    "panel1:left:0:menu@cinnamon.org", "panel1:left:1:separator@cinnamon.org",
    "panel1:left:2:grouped-window-list@cinnamon.org", "panel1:right:0:notifications@cinnamon.org",
    "panel1:right:1:systray@cinnamon.org", "panel1:right:2:xapp-status@cinnamon.org",
    "panel1:right:3:printers@cinnamon.org", "panel1:right:4:removable-drives@cinnamon.org",
    "panel1:right:5:keyboard@cinnamon.org", "panel1:right:6:favorites@cinnamon.org",
    "panel1:right:7:network@cinnamon.org", "panel1:right:8:sound@cinnamon.org",
    "panel1:right:9:power@cinnamon.org", "panel1:right:10:calendar@cinnamon.org",
    "panel1:right:11:cornerbar@cinnamon.org"])


class Cinnamon(Session):
    programs = ("Xvfb", "cinnamon", SN_WATCHER)
    has_task_manager = True
    menu_window_class = "xapp-sn-watcher"

    def start(self):
        self.start_screen()
        self.set_environment(LIBGL_ALWAYS_SOFTWARE="1", XDG_SESSION_TYPE="x11",
                             XDG_CURRENT_DESKTOP="X-Cinnamon")
        start_system_bus(self)
        self.start_session_bus()
        # No notification banners over the pictures, as on GNOME.
        for schema, key, value in (("org.cinnamon", "enabled-applets", APPLETS),
                                   ("org.cinnamon.desktop.notifications", "display-notifications",
                                    "false")):
            done = self.processes.run(["gsettings", "set", schema, key, value])
            assert done.returncode == 0, f"gsettings could not set {key}: {done.stderr}"
        self.start_program("cinnamon", without_systemd_seats(["cinnamon", "--replace"]))
        wait_until(lambda: self.bus.has_owner("org.Cinnamon"), 90, "cinnamon did not start")
        self.start_program("xapp-sn-watcher", [SN_WATCHER])
        self.wait_for_tray_host(60, "XApp's watcher")
        self.wait_for_panel(30, "cinnamon")

    def in_task_manager(self, title: str) -> bool:
        return task_listed(self.display, title)
