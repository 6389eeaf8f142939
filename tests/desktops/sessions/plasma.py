"""KDE Plasma 5 with kded5 (whose module is the status notifier watcher) and plasmashell with its
default layout, whose bottom panel holds the system tray. The tray shows the item's menu on a
right click and activates it on a left click. The task manager's entries are read through KWin's
scripting.

Plasma is kwin_x11 on software OpenGL under Xvfb. PlasmaWayland is kwin_wayland headless (its
virtual backend) with its Xwayland, plasmashell a Wayland client and the app an X11 client of
KWin's Xwayland (PlasmaWaylandNative runs it on Wayland itself). kwin_wayland carries a file
capability that this container may not grant, so it runs as root of a user namespace, where none
is granted; fake input (clicks and keys from wayland_input.c) and screenshots (ScreenShot2 on the
bus) are open to the run's clients, and windows are read through KWin's scripting."""

import pathlib

from harness.waiting import wait_until
from sessions.kwin_windows import KWinWindows
from sessions.session import Session
from sessions.wayland_input import WaylandInput, start_wayland_input

KDE = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true", "KDE_SESSION_VERSION": "5",
       "LIBGL_ALWAYS_SOFTWARE": "1"}

# ScreenShot2 writes the raw picture into a pipe; Python passes the pipe's end over the bus.
SCREENSHOT = """import os, sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
read_end, write_end = os.pipe()
descriptors = Gio.UnixFDList.new()
index = descriptors.append(write_end)
os.close(write_end)
reply, _ = bus.call_with_unix_fd_list_sync(
    "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureActiveScreen",
    GLib.Variant("(a{sv}h)", ({"native-resolution": GLib.Variant("b", True)}, index)),
    GLib.VariantType("(a{sv})"), 0, 10000, descriptors, None)
descriptors = None
data = bytearray()
while chunk := os.read(read_end, 1 << 20):
    data += chunk
open(sys.argv[1], "wb").write(data)
meta = reply.unpack()[0]
print(f"{meta['width']}x{meta['height']}")
"""


class Plasma(KWinWindows, Session):
    programs = ("Xvfb", "kwin_x11", "kded5", "plasmashell")
    has_task_manager = True

    def start(self):
        self.start_screen()
        self.set_environment(XDG_SESSION_TYPE="x11", **KDE)
        self.start_session_bus()
        self.start_program("kwin", ["kwin_x11"])
        self.start_kded_and_shell()

    def start_kded_and_shell(self, **environment):
        self.start_program("kded", ["kded5"], extra_environment=environment)
        wait_until(lambda: self.bus.has_owner("org.kde.StatusNotifierWatcher"), 30,
                   "kded5 started no watcher")
        self.start_program("plasmashell", ["plasmashell"], extra_environment=environment)
        self.wait_for_tray_host(90, "plasmashell's tray")
        self.wait_for_panel(30, "plasmashell")


class PlasmaWayland(WaylandInput, Plasma):
    programs = ("kwin_wayland", "Xwayland", "kded5", "plasmashell", "wayland-scanner", "cc")

    def start(self):
        self.set_environment(XDG_SESSION_TYPE="wayland", WAYLAND_DISPLAY="wayland-tallyfin", **KDE)
        self.start_session_bus()
        kwin = self.start_program(
            "kwin", ["unshare", "--user", "--map-root-user", "kwin_wayland", "--virtual",
                     "--width", self.width, "--height", self.height, "--xwayland",
                     "--no-lockscreen", "--socket", "wayland-tallyfin"],
            extra_environment={"KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1",
                               "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1"})
        wait_until(lambda: self.bus.has_owner("org.kde.KWin"), 30, "kwin_wayland did not start")
        xwayland = wait_until(self.xwayland_pid, 20, "KWin started no Xwayland")
        display = next(argument for argument in
                       pathlib.Path(f"/proc/{xwayland}/cmdline").read_bytes().decode().split("\0")
                       if argument.startswith(":"))
        self.use_display(display)
        # Services that the bus starts (kactivitymanagerd) are Wayland clients too.
        self.processes.run(["dbus-update-activation-environment", "WAYLAND_DISPLAY", "DISPLAY",
                            "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM=wayland"])
        self.start_kded_and_shell(QT_QPA_PLATFORM="wayland")
        self.input = start_wayland_input(self.processes, ["nsenter", "--user", "--target", kwin.pid])

    def xwayland_pid(self):
        """The Xwayland that KWin started, among this test's processes."""
        for pid in self.processes.marked():
            try:
                if pathlib.Path(f"/proc/{pid}/comm").read_text().strip() == "Xwayland":
                    return pid
            except OSError:
                continue
        return None

    def screenshot(self, path) -> bool:
        raw = self.context.folder / "screen.raw"
        done = self.processes.run(["/usr/bin/python3", "-c", SCREENSHOT, raw])
        if done.returncode != 0:
            return False
        return self.processes.run(["convert", "-size", done.stdout.strip(), "-depth", "8",
                                   f"bgra:{raw}", "-alpha", "off", str(path)]).returncode == 0

    def window_geometry(self, title: str):
        return self.kwin_window_geometry(title)


class PlasmaWaylandNative(PlasmaWayland):
    app_launcher = ("env", "-u", "DISPLAY", "QT_QPA_PLATFORM=wayland")
