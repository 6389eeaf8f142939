"""The loopback app running on a desktop session, as the desktop check meets it: its status
notifier item's properties, whether its menu and its panel are open, pictures of the screen once
it has settled, and the way back to a quiet desktop."""

import re
import shutil

from harness.waiting import comes_true
from sessions.session import WATCHER
from x11_windows import app_menu_is_open, popup_menu_shown

PANEL = "Codex Usage"
ITEM = ("/StatusNotifierItem", "org.kde.StatusNotifierItem")


class AppOnDesktop:
    def __init__(self, session, program, app, host_calls):
        self.session = session
        self.program = program
        self.app = app
        self.host_calls = host_calls
        self.item = f"org.kde.StatusNotifierItem-{app.pid}-1"
        # Where a click reaches the desktop itself, away from every panel.
        self.desktop_x = session.width // 4
        self.desktop_y = session.height // 2

    # The status notifier item.

    def item_property(self, name: str) -> str:
        return self.session.bus.get(self.item, *ITEM, name)

    def registered(self) -> bool:
        """The item registers by its object path, so watchers list it by its connection's unique
        name."""
        connection = self.session.bus.owner(self.item)
        items = self.session.bus.get(*WATCHER, "RegisteredStatusNotifierItems")
        return bool(connection) and re.search(f'"{re.escape(connection)}[/@]', items) is not None

    def label(self) -> str:
        found = re.search(r'string "(.*)"', self.item_property("XAyatanaLabel"))
        return found.group(1) if found else None

    def has_no_label(self) -> bool:
        """The item answers with its properties, and the label is not among them."""
        properties = self.session.bus.get_all(self.item, *ITEM)
        return '"IconPixmap"' in properties and '"XAyatanaLabel"' not in properties

    def tooltip_title(self) -> str:
        """The ToolTip property is (icon name, icon pixmaps, title, text); its title is the second
        string."""
        strings = re.findall(r'^\s*string "(.*)"$', self.item_property("ToolTip"), re.M)
        return strings[1] if len(strings) > 1 else None

    def asks_for_attention(self) -> bool:
        return 'string "NeedsAttention"' in self.item_property("Status")

    def activations(self) -> int:
        return len(re.findall(r"member=Activate$", self._host_calls(), re.M))

    def activate(self):
        self.session.bus.call(self.item, ITEM[0], f"{ITEM[1]}.Activate", "int32:0", "int32:0")

    def _host_calls(self) -> str:
        return self.host_calls.read_text(errors="replace") if self.host_calls.exists() else ""

    # The menu and the panel.

    def menu_is_open(self) -> bool:
        """A host tells the item's menu when it shows and hides it (Event "opened", "closed"),
        unless it shows the menu as a popup window of its own; where no host draws the menu, the
        app shows its own."""
        if self.session.item_kind != "sni":
            return app_menu_is_open(self.session.display)
        if self.session.menu_window_class:
            return popup_menu_shown(self.session.display, self.session.menu_window_class)
        events = re.findall(r'^\s*string "(opened|closed)"', self._host_calls(), re.M)
        return bool(events) and events[-1] == "opened"

    def menu_is_closed(self) -> bool:
        return not self.menu_is_open()

    def panel(self):
        return self.session.window_geometry(PANEL)

    def panel_is_open(self) -> bool:
        return self.panel() is not None

    def panel_is_closed(self) -> bool:
        return not self.panel_is_open()

    def close_menu(self):
        if self.menu_is_open():
            self.session.escape()
            comes_true(self.menu_is_closed, 5)

    def click_desktop(self, count: int = 1):
        self.session.click(self.desktop_x, self.desktop_y, "left", count)

    def start_again(self):
        """A second start of the app, which hands over to the running one."""
        return self.session.processes.start("app-second", [*self.session.app_launcher, self.program])

    # Pictures.

    def settled_picture(self, path, seconds: float = 5, ready=None) -> bool:
        """A picture taken once two in a row hold the same pixels, so that nothing still fading in
        (a menu, a tooltip) is caught half-way; the last one taken when the screen keeps changing
        (a clock). With `ready`, only pictures it finds ready count (a compositor under load may
        paint a mapped window a while later). Whether the picture settled."""
        last = [""]

        def same_as_the_one_before() -> bool:
            if not self.session.screenshot(path) or (ready and not ready(path)):
                last[0] = ""
                return False
            signature = self.session.processes.output(["identify", "-format", "%#", str(path)])
            unchanged = signature != "" and signature == last[0]
            last[0] = signature
            return unchanged

        return comes_true(same_as_the_one_before, seconds)

    @staticmethod
    def keep(picture, pictures, name: str):
        shutil.copyfile(picture, pictures / name)

