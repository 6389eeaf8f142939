"""What every desktop session offers the desktop check: how it starts, how a person clicks, types
and takes pictures there, where its panel lies and where a window shows, and the few facts that
set the check's course (what kind of item its tray shows, which clicks open the item's menu and
its panel). A desktop is a subclass that sets those facts and starts its programs."""

import pathlib
import re
from dataclasses import dataclass

from harness.bus import Bus
from harness.processes import Processes
from harness.waiting import wait_until
from harness.x11 import Display, Rect

WATCHER = ("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher")


@dataclass
class SessionContext:
    processes: Processes
    start_screen: object
    start_session_bus: object
    scale: int

    @property
    def folder(self) -> pathlib.Path:
        return self.processes.folder

    @property
    def environment(self) -> dict:
        return self.processes.environment


class Session:
    # Programs that must be installed (scripts/setup-desktops.sh installs them).
    programs: tuple = ()
    # What the tray shows: a status notifier item ("sni"), the app's icon embedded in an X11
    # system tray ("xembed", in the window of the program of class `tray_class`), or nothing, where
    # the app shows its strip ("strip").
    item_kind = "sni"
    tray_class = ""
    # The clicks (button, count) that open the item's menu, None where the tray tells the item
    # nothing as it shows its menu (waybar), and that open the panel.
    menu_click = ("right", 1)
    panel_click = ("left", 1)
    # Whether the item carries the title as its label; a host that draws any label, an empty one
    # too, in place of the icon (mate-panel) gets none.
    item_has_label = True
    # The window class of the popup menu that the host shows itself for the item, telling the item
    # nothing of it (XApp's watcher); empty where the host tells the item (Event "opened", "closed").
    menu_window_class = ""
    # A command that the app runs under (to run it natively on Wayland).
    app_launcher: tuple = ()
    # Whether the session runs only in a user namespace (sway will not run as root).
    needs_user_namespace = False
    # Whether a task manager lists the session's windows (in_task_manager says whether one does).
    has_task_manager = False
    # Whether the window manager frames, stretches or closes the strip (close_strip closes it).
    closes_strip = False
    # The desktop's panel that the strip must sit below, clear of it, where the panel publishes
    # no work area (awesome's wibar); empty for none.
    strip_below = ""
    # Whether the check takes the tray away and brings it back (stop_tray, start_tray).
    tray_comes_back = False
    # How long a tray that comes back may take to embed the icon again.
    tray_return_seconds = 10

    def __init__(self, context: SessionContext):
        self.context = context
        self.processes = context.processes
        self.width = 1280 * context.scale
        self.height = 800 * context.scale
        self.bus: Bus = None
        self.display: Display = None

    def start(self):
        raise NotImplementedError

    def screenshot(self, path) -> bool:
        return self.display.screenshot(path)

    def click(self, x: int, y: int, button: str = "left", count: int = 1):
        """`count` clicks of `button` at x, y; a count of 0 only moves the pointer there."""
        self.processes.run(["xdotool", "mousemove", str(x), str(y)])
        if count > 0:
            self.processes.run(["xdotool", "click", "--repeat", str(count), "--delay", "60",
                                "3" if button == "right" else "1"])

    def escape(self):
        self.processes.run(["xdotool", "key", "Escape"])

    def panel_strip(self):
        """The band along the top or the bottom edge that the desktop's panel takes from the work
        area, or None."""
        area = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                         self.processes.output(["xprop", "-root", "_NET_WORKAREA"]))
        if not area:
            return None
        _, y, _, height = (int(value) for value in area.groups())
        if y > 0:
            return Rect(0, 0, self.width, y)
        if y + height < self.height:
            return Rect(0, y + height, self.width, self.height - y - height)
        return None

    def window_geometry(self, title: str):
        """Where the shown window named `title` is, or None."""
        window = self.display.window(f"^{re.escape(title)}$")
        if window is None:
            return None
        try:
            return self.display.geometry(window)
        except (KeyError, ValueError):
            return None

    def in_task_manager(self, title: str) -> bool:
        raise NotImplementedError

    # Shared steps of the sessions' start.

    def start_screen(self):
        self.display = self.context.start_screen(f"{self.width}x{self.height}")

    def use_display(self, name: str):
        self.context.environment["DISPLAY"] = name
        self.display = Display(name, self.processes)

    def start_session_bus(self):
        self.bus = self.context.start_session_bus()

    def set_environment(self, **variables):
        self.context.environment.update(variables)

    def start_program(self, name: str, command, **options):
        return self.processes.start(name, command, **options)

    def watcher_property(self, name: str) -> str:
        return self.bus.get(*WATCHER, name)

    def tray_host_ready(self) -> bool:
        """The desktop's tray is up once its host has registered with the watcher."""
        return "boolean true" in self.watcher_property("IsStatusNotifierHostRegistered")

    def wait_for_tray_host(self, seconds: float, who: str):
        wait_until(self.tray_host_ready, seconds, f"{who} registered no status notifier host")

    def wait_for_panel(self, seconds: float, who: str):
        wait_until(self.panel_strip, seconds, f"{who} reserves no panel along an edge")
