"""One login to GNOME Shell on X11 (under Xvfb), for login_loop.py: starts the shell and the
loopback app in the order given, some seconds apart, each on a screen, buses and home of this
run's own, then looks at the top bar as a person would: whether the item is drawn there at all,
whether its icon is in the title's colour, whether a click opens its menu or a double click its
panel, and whether it is still drawn after that.

Gives one line; saves the picture of the top bar at login as <out>/<name>.png, and keeps the run's
logs (the shell's, the app's, the bus traffic between them) and pictures in <out>/<name>/ when a
check failed, one of the clicks did nothing or the AppIndicator extension logged a warning or
error."""

import re
import shutil
import time
from dataclasses import dataclass, field

from app_on_desktop import AppOnDesktop
from harness.build import Build
from harness.bus import start_bus
from harness.home import use_home
from harness.processes import in_a_folder_of_their_own
from harness.screen_colour import colour_box, light_box
from harness.usage_server import UsageServer
from harness.waiting import comes_true
from harness.x11 import Rect, start_display
from sessions.gnome import GnomeX11
from sessions.session import WATCHER, SessionContext

ORDERS = ("app-first", "shell-first")
CHECKS = ("drawn", "coloured", "clickable", "stays")
# The sample reply's daily pace is near its budget, which colours the title orange.
TITLE_COLOUR = "#FF9F0A"
# The bus traffic between the app and the shell that tells what happened to the item: its
# registrations, the names it claimed and released, its signals, the host's calls to it and its
# menu, and every error reply.
BUS_TRAFFIC = ("type='method_call',interface='org.kde.StatusNotifierWatcher'",
               "type='signal',interface='org.kde.StatusNotifierWatcher'",
               "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged'",
               "type='method_call',interface='org.kde.StatusNotifierItem'",
               "type='signal',interface='org.kde.StatusNotifierItem'",
               "type='method_call',interface='com.canonical.dbusmenu'",
               "type='error'")
EXTENSION_WARNING = re.compile(r"Ubuntu-AppIndicators-(WARNING|CRITICAL)|JS (ERROR|WARNING)")
# What a failed run keeps of its folder.
KEPT_SUFFIXES = (".log", ".txt", ".png")


@dataclass
class LoginOutcome:
    order: str
    passed: dict = field(default_factory=lambda: dict.fromkeys(CHECKS, False))
    line: str = ""

    @property
    def failed(self) -> bool:
        return not all(self.passed.values())


class GivenUp(Exception):
    """What the remaining checks need failed; the run ends with what it has."""


class LoginRun:
    def __init__(self, build: Build, order: str, gap: float, wait_seconds: float, out, name: str):
        self.build = build
        self.order = order
        self.gap = gap
        self.wait_seconds = wait_seconds
        self.out = out
        self.name = name
        self.outcome = LoginOutcome(order)
        self.menu = self.panel = False
        self.drawn_after = self.coloured_after = None
        self.notes = []
        self.started_at = self.app_started_at = None
        self.app = None
        self.processes = in_a_folder_of_their_own("tallyfin-login-")
        self.folder = self.processes.folder
        self.session = GnomeX11(SessionContext(
            self.processes, lambda size: start_display(self.processes, size),
            lambda: start_bus(self.processes), 1))
        self.bar_height = 0
        self.item_box = self.colour_found = None

    def run(self) -> LoginOutcome:
        try:
            self._log_in_and_look()
        except GivenUp as reason:
            self.notes.append(str(reason))
        finally:
            self._report()
            self.processes.stop_all()
            shutil.rmtree(self.folder, ignore_errors=True)
        return self.outcome

    # The login.

    def _log_in_and_look(self):
        self._prepare()
        if self.order == "app-first":
            self._start_app()
            time.sleep(self.gap)
            self.started_at = time.monotonic()
            self._start_shell()
        else:
            self._start_shell()
            if not comes_true(lambda: self.session.bus.has_owner(WATCHER[0]), 120):
                raise GivenUp("the shell's status notifier watcher did not come")
            time.sleep(self.gap)
            self.started_at = time.monotonic()
            self._start_app()

        if not comes_true(self.session.shell_started, 180):
            raise GivenUp("gnome-shell did not start")
        shell_up_after = self._seconds_since(self.started_at)
        if not comes_true(self.session.leave_overview, 20):
            self.notes.append("the shell stayed in the overview")
        bar = self.session.panel_strip()
        if bar is None:
            raise GivenUp("no top bar in the work area")
        self.bar_height = bar.height

        login = self.folder / "login.png"
        comes_true(lambda: self._drawn_and_coloured(login), self.wait_seconds)
        if login.exists():
            shutil.copyfile(login, self.out / f"{self.name}.png")
        passed = self.outcome.passed
        passed["drawn"] = self.item_box is not None
        passed["coloured"] = self.colour_found is not None
        listed = self._items_listed()
        if listed > 1:
            self.notes.append(f"the watcher lists {listed} items of the app")
        self.notes.append(f"shell up after {shell_up_after:.1f} s")
        if not passed["drawn"]:
            return
        self._click(self.colour_found or self.item_box)
        passed["clickable"] = self.menu or self.panel

        # The last look comes after the clicks have settled, and no sooner than 30 seconds after
        # the app started: the app gives up on a registration that the watcher has not answered
        # in 25 seconds.
        self.app_on_desktop.click_desktop(0)
        comes_true(lambda: self._seconds_since(self.app_started_at) >= 30, 40)
        passed["stays"] = self._look_at_bar(self.folder / "after-clicks.png",
                                            settled=True)[0] is not None

    def _prepare(self):
        """A home with a sample sign-in, the usage server, the screen and the buses, and the bus
        traffic's record."""
        try:
            use_home(self.processes).sign_in("desktop-sample-token")
            UsageServer(self.build, self.processes, "sample-usage.json")
            self.session.prepare_x11()
        except AssertionError as failure:
            raise GivenUp(str(failure)) from failure
        self.host_calls = self.folder / "host-calls.log"
        self.processes.start("host-calls", ["dbus-monitor", "--session", *BUS_TRAFFIC])

    def _start_app(self):
        self.app_started_at = time.monotonic()
        program = self.build.program("app").with_name("tallyfin-loopback")
        self.app = self.processes.start("app", [program])
        self.app_on_desktop = AppOnDesktop(self.session, program, self.app, self.host_calls)

    def _start_shell(self):
        # The extension's own debug messages (items registered, names that come and go,
        # properties it could not read) go to the shell's log with its warnings and JavaScript
        # errors.
        self.session.start_shell_x11({"G_MESSAGES_DEBUG": "Ubuntu-AppIndicators"})

    # Looking at the top bar.

    def _item_area(self) -> Rect:
        """The extension puts items at the right of the top bar, between the clock with its
        notification symbol and the system menu, where the bar is otherwise empty."""
        area_x = self.session.width * 5 // 8
        return Rect(area_x, 0, self.session.width - 48 - area_x, self.bar_height)

    def _items_listed(self) -> int:
        """The watcher lists an item by the bus name it registered with, a well-known or the
        unique name of its connection, and the item's path after that name. How many of its
        items are the app's."""
        if self.app is None:
            return 0
        entries = re.findall(r'^\s*string "(.*)"$',
                             self.session.watcher_property("RegisteredStatusNotifierItems"), re.M)
        return sum(self.session.bus.owner_pid(re.split(r"[@/]", entry, 1)[0]) == str(self.app.pid)
                   for entry in entries)

    def _look_at_bar(self, picture, settled: bool = False):
        """Where the item is drawn (its label in the shell's white and its icon), and where its
        icon shows the title's colour; None for what is not seen."""
        taken = self.app_on_desktop.settled_picture(picture) if settled \
            else self.session.screenshot(picture)
        if not taken and not picture.exists():
            return None, None
        if self._items_listed() == 0:
            return None, None
        item_box = light_box(picture, self._item_area())
        if item_box is None:
            return None, None
        return item_box, colour_box(picture, self._item_area(), TITLE_COLOUR)

    def _drawn_and_coloured(self, picture) -> bool:
        """True once both are seen; notes when each was first seen."""
        self.item_box, self.colour_found = self._look_at_bar(picture)
        if self.item_box and self.drawn_after is None:
            self.drawn_after = self._seconds_since(self.started_at)
        if self.colour_found and self.coloured_after is None:
            self.coloured_after = self._seconds_since(self.started_at)
        return self.item_box is not None and self.colour_found is not None

    # The clicks.

    def _click(self, target: Rect):
        """A click on the item opens its menu, a double click its panel; each is closed again."""
        app, session = self.app_on_desktop, self.session
        x, y = target.centre
        session.click(x, y, "left", 1)
        self.menu = comes_true(app.menu_is_open, 5)
        # The shell draws the menu, and the app its panel, a moment after they are open.
        app.settled_picture(self.folder / "menu.png")
        self._close(app, 5)
        # Until the extension has seen Activate work, the first click of a double click opens
        # the menu.
        session.click(x, y, "left", 2)
        self.panel = comes_true(app.panel_is_open, 10)
        app.settled_picture(self.folder / "panel.png")
        self._close(app, 10)

    @staticmethod
    def _close(app: AppOnDesktop, seconds: float):
        app.close_menu()
        if app.panel_is_open():
            app.click_desktop()
            comes_true(app.panel_is_closed, seconds)

    # The report.

    def _report(self):
        passed = self.outcome.passed
        words = {check: "yes" if passed[check] else "no" for check in CHECKS}
        line = f"{self.name} {self.order}: drawn {words['drawn']}"
        if self.drawn_after is not None:
            line += f" ({self.drawn_after:.1f} s)"
        line += f", coloured {words['coloured']}"
        if self.coloured_after is not None:
            line += f" ({self.coloured_after:.1f} s)"
        line += (f", clickable {words['clickable']} (menu {'yes' if self.menu else 'no'}, "
                 f"panel {'yes' if self.panel else 'no'}), stays {words['stays']}")
        calls = self._text("host-calls.log")
        if self.app is not None and calls:
            registrations = re.findall(r"member=RegisterStatusNotifierItem$", calls, re.M)
            line += f"; registrations {len(registrations)}"
        warnings = self._extension_warnings()
        if self.session.shell_log():
            line += f", extension warnings {warnings}"
        if self.notes:
            line += "; " + ", ".join(self.notes)
        if self.outcome.failed or not (self.menu and self.panel) or warnings:
            kept = self.out / self.name
            kept.mkdir(parents=True, exist_ok=True)
            for path in self.folder.iterdir():
                if path.is_file() and path.suffix in KEPT_SUFFIXES:
                    shutil.copyfile(path, kept / path.name)
            line += f"; logs in {kept}"
        self.outcome.line = line

    def _extension_warnings(self) -> int:
        return sum(1 for line in self.session.shell_log().splitlines()
                   if EXTENSION_WARNING.search(line))

    def _text(self, name: str) -> str:
        path = self.folder / name
        return path.read_text(errors="replace") if path.exists() else ""

    @staticmethod
    def _seconds_since(moment: float) -> float:
        return time.monotonic() - moment
