"""Budgie 10.7 on X11 under Xvfb, on software OpenGL: budgie-wm (mutter inside) and budgie-panel
with its default layout along the bottom. The panel's System Tray applet speaks only the
freedesktop System Tray Protocol (XEmbed), and Budgie runs no status notifier watcher before
10.10. The panel's icon task list lists the session's windows. Like GNOME Shell, budgie-wm needs a
system bus and no systemd seats in sight. The panel can go (the strip stands in) and come back."""

import re

from harness.processes import Processes
from harness.waiting import wait_until
from sessions.session import Session
from sessions.system_services import start_system_bus, without_systemd_seats
from x11_windows import task_listed


class Budgie(Session):
    programs = ("Xvfb", "budgie-wm", "budgie-panel")
    item_kind = "xembed"
    tray_class = "budgie-panel"
    has_task_manager = True
    tray_comes_back = True
    # A new budgie-panel sets up its applets, the tray the last of them, on software OpenGL.
    tray_return_seconds = 60

    def start(self):
        self.start_screen()
        self.set_environment(LIBGL_ALWAYS_SOFTWARE="1", XDG_SESSION_TYPE="x11",
                             XDG_CURRENT_DESKTOP="Budgie:GNOME")
        start_system_bus(self)
        self.start_session_bus()
        self.start_program("budgie-wm", without_systemd_seats(["budgie-wm"]))
        wait_until(lambda: "window id" in self.processes.output(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]), 60, "budgie-wm did not start")
        self.start_tray()
        wait_until(self.tray_owned, 60, "budgie-panel's System Tray took no tray selection")
        self.wait_for_panel(30, "budgie-panel")

    def start_tray(self):
        self.panel = self.start_program("budgie-panel", ["budgie-panel"])

    def stop_tray(self):
        Processes.stop(self.panel)

    def tray_owned(self) -> bool:
        """The System Tray applet marks the window with which it takes the tray selection (a
        child of the root window) with the tray's orientation."""
        children = self.processes.output(["xwininfo", "-root", "-children"])
        for window in re.findall(r"^\s*(0x[0-9a-f]+) ", children, re.M):
            if self.processes.output(["xprop", "-id", window, "_NET_SYSTEM_TRAY_ORIENTATION"]
                                     ).startswith("_NET_SYSTEM_TRAY_ORIENTATION("):
                return True
        return False

    def in_task_manager(self, title: str) -> bool:
        return task_listed(self.display, title)
