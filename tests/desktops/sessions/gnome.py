"""GNOME Shell 43 with its AppIndicator extension, the status notifier watcher and host, which
opens the item's menu on a single click and activates the item on a double click; with what the
shell needs around it in a container without systemd.

GnomeX11 is the shell as the X11 window manager and compositor on Xvfb, on software OpenGL, with
gsd-xsettings telling GTK and the app the shell's scale. GnomeWayland is the shell as a headless
Wayland compositor with one virtual monitor, the app an X11 client of its XWayland; screenshots
and input go through the shell's own D-Bus services, by gnome_shell_remote.py, which runs for the
whole session."""

import os
import pathlib
import re

from harness.waiting import wait_until
from sessions.line_tool import LineTool
from sessions.session import Session
from sessions.system_services import start_system_bus, without_systemd_seats

EXTENSION = "ubuntu-appindicators@ubuntu.com"
SHELL = ("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell")


class Gnome(Session):
    menu_click = ("left", 1)
    panel_click = ("left", 2)
    has_task_manager = True

    def prepare(self):
        """The parts common to both sessions, up to the bus with the extension's settings."""
        self.set_environment(XDG_CURRENT_DESKTOP="GNOME")
        start_system_bus(self)
        self.start_session_bus()
        # The extension on, user extensions allowed, and no notification banners (the shell greets
        # a session of root with two) over the pictures.
        for schema, key, value in (("org.gnome.shell", "enabled-extensions", f"['{EXTENSION}']"),
                                   ("org.gnome.shell", "disable-user-extensions", "false"),
                                   ("org.gnome.desktop.notifications", "show-banners", "false"),
                                   ("org.gnome.desktop.interface", "scaling-factor",
                                    str(self.context.scale))):
            done = self.processes.run(["gsettings", "set", schema, key, value])
            assert done.returncode == 0, f"gsettings could not set {key}: {done.stderr}"

    def start_shell(self, *options, environment=None):
        self.start_program("gnome-shell", without_systemd_seats(["gnome-shell", *options]),
                           extra_environment=environment)

    def shell_log(self) -> str:
        path = self.context.folder / "gnome-shell.log"
        return path.read_text(errors="replace") if path.exists() else ""

    def shell_started(self) -> bool:
        return "GNOME Shell started at" in self.shell_log()

    def leave_overview(self) -> bool:
        """The shell shows the overview once it has started; the desktop with its windows is what
        a person works in. Whether the shell has left it."""
        self.bus.send(*SHELL[:2], "org.freedesktop.DBus.Properties.Set",
                      f"string:{SHELL[2]}", "string:OverviewActive", "variant:boolean:false")
        return "boolean false" in self.bus.get(*SHELL, "OverviewActive")

    def wait_for_shell(self):
        """The shell and its extension once it runs, out of the overview."""
        wait_until(self.shell_started, 60, "gnome-shell did not start")
        self.wait_for_tray_host(30, "the AppIndicator extension")
        wait_until(self.leave_overview, 20, "the shell stays in the overview")

    def in_task_manager(self, title: str) -> bool:
        """The shell's dash and window switcher list the windows that the shell, the X11 window
        manager, does not skip; it writes the states it keeps to _NET_WM_STATE."""
        window = self.display.window(f"^{re.escape(title)}$")
        return window is not None and \
            "_NET_WM_STATE_SKIP_TASKBAR" not in self.display.property(window, "_NET_WM_STATE")


class GnomeX11(Gnome):
    programs = ("Xvfb", "gnome-shell", "/usr/libexec/gsd-xsettings")

    def start(self):
        self.prepare_x11()
        self.start_shell_x11()
        self.wait_for_shell()
        # The session's XSETTINGS manager, which asks the shell for its scale.
        self.start_program("gsd-xsettings", ["/usr/libexec/gsd-xsettings"])
        wait_until(self.xsettings_published, 20, "gsd-xsettings published no settings")

    def prepare_x11(self):
        """The screen and the buses, everything up to the shell itself."""
        self.start_screen()
        self.set_environment(LIBGL_ALWAYS_SOFTWARE="1", XDG_SESSION_TYPE="x11")
        self.prepare()

    def start_shell_x11(self, environment=None):
        self.start_shell("--x11", "--replace", environment=environment)

    def xsettings_published(self) -> bool:
        tree = self.processes.output(["xwininfo", "-root", "-children"])
        return any(" = " in self.display.property(window, "_XSETTINGS_SETTINGS")
                   for window in re.findall(r"^\s*(0x[0-9a-f]+) ", tree, re.M))


class GnomeWayland(Gnome):
    programs = ("gnome-shell", "pipewire", "Xwayland")

    def start(self):
        environment = self.context.environment
        self.set_environment(XDG_SESSION_TYPE="wayland")
        self.prepare()
        # Mutter's screen cast streams, which its remote desktop input needs, are PipeWire streams.
        self.start_program("pipewire", ["pipewire"])
        runtime = pathlib.Path(environment["XDG_RUNTIME_DIR"])
        wait_until(lambda: (runtime / "pipewire-0").is_socket(), 10, "pipewire did not start")
        self.start_shell("--headless", "--wayland", "--wayland-display=wayland-tallyfin",
                         "--virtual-monitor", f"{self.width}x{self.height}")
        self.wait_for_shell()
        self.set_environment(WAYLAND_DISPLAY="wayland-tallyfin")
        display = re.search(r"Using public X11 display (:\d+)", self.shell_log())
        assert display, "the shell started no XWayland"
        authority = next(iter(runtime.glob(".mutter-Xwaylandauth.*")), None)
        assert authority, "XWayland has no authority file"
        self.set_environment(XAUTHORITY=str(authority))
        self.use_display(display.group(1))
        # Debian's Python, the one with python3-gi, whatever python3 comes first on the PATH.
        self.remote = LineTool(self.processes, "remote",
                               ["/usr/bin/python3",
                                pathlib.Path(__file__).with_name("gnome_shell_remote.py")])

    def screenshot(self, path) -> bool:
        return self.remote.command("screenshot", os.path.realpath(path))

    def click(self, x: int, y: int, button: str = "left", count: int = 1):
        self.remote.command("click", x, y, button, count)

    def escape(self):
        self.remote.command("key", 65307)
