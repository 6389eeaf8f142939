"""awesome 4.3 on Xvfb with its own default configuration, whose wibar along the top holds a
system tray that speaks only XEmbed, and no status notifier watcher. awesome sets no work area;
its wibar's place is asked through awesome-client. Its rules give normal windows and dialogs a
title bar with a close button and list the session's windows as tasks in the wibar. Awesome's
wibar tray holds the icon; AwesomeNoTray has the wibar without its tray, and the app shows its
strip, which awesome must neither frame nor lose."""

import re

from harness.waiting import wait_until
from harness.x11 import Rect
from sessions.session import Session

RC = "/etc/xdg/awesome/rc.lua"


class Awesome(Session):
    programs = ("Xvfb", "awesome", "awesome-client")
    item_kind = "xembed"
    tray_class = "awesome"
    has_task_manager = True
    with_tray = True

    def start(self):
        rc = self.context.folder / "rc.lua"
        self.start_screen()
        self.set_environment(XDG_SESSION_TYPE="x11", XDG_CURRENT_DESKTOP="awesome")
        self.start_session_bus()
        lines = open(RC, encoding="utf-8").read().splitlines(keepends=True)
        rc.write_text("".join(line for line in lines
                              if self.with_tray or "wibox.widget.systray()" not in line))
        self.start_program("awesome", ["awesome", "-c", rc])
        wait_until(self.panel_strip, 20, "awesome shows no wibar")

    def lua(self, code: str) -> str:
        return self.processes.output(["awesome-client", code])

    def panel_strip(self):
        box = re.search(r'string "(-?\d+) (-?\d+) (\d+) (\d+)"', self.lua(
            'local g = screen.primary.mywibox:geometry() '
            'return g.x .. " " .. g.y .. " " .. g.width .. " " .. g.height'))
        return Rect(*(int(value) for value in box.groups())) if box else None

    def in_task_manager(self, title: str) -> bool:
        # awesome keeps its own word on the task list, and drops the pager state it does not know.
        return "listed" in self.lua(
            f"for _, c in ipairs(client.get()) do if c.name == '{title}' and not c.skip_taskbar "
            "then return 'listed' end end")


class AwesomeNoTray(Awesome):
    item_kind = "strip"
    with_tray = False
    closes_strip = True
    strip_below = "wibar"

    def close_strip(self):
        # awesome's close button asks the window to close.
        self.lua('for _, c in ipairs(client.get()) do '
                 'if c.name and c.name:match("^Codex ") then c:kill() end end')
