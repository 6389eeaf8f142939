"""i3 4.22 on Xvfb with i3bar, whose tray speaks only XEmbed, and no status notifier watcher. i3
sets no work area; the bar's band is what the focused workspace leaves of the screen. i3 puts dock
windows (the strip, where i3bar shows no tray) in a dock area across the screen's width and floats
the panel, a utility window. I3 has i3bar along the bottom edge, as i3's own configuration has it,
I3Top along the top; in both its tray holds the icon. I3NoTray has no tray: the app shows its
strip, which i3 docks at the top."""

import json

from harness.waiting import wait_until
from harness.x11 import Rect
from sessions.session import Session
from x11_windows import task_listed

# A clock only: i3status's own default shows the machine's load in red.
I3STATUS = """general {
    output_format = "i3bar"
    interval = 60
}
order += "tztime local"
tztime local {
    format = "%H:%M"
}
"""


class I3(Session):
    programs = ("Xvfb", "i3", "i3bar", "i3status")
    item_kind = "xembed"
    tray_class = "i3bar"
    has_task_manager = True
    bar_position = "bottom"
    # The output that shows the tray ("none" shows no tray; the screen's one output if empty).
    tray_output = ""

    def start(self):
        folder = self.context.folder
        self.start_screen()
        self.set_environment(XDG_SESSION_TYPE="x11", XDG_CURRENT_DESKTOP="i3")
        self.start_session_bus()
        (folder / "i3status.conf").write_text(I3STATUS)
        tray = f"    tray_output {self.tray_output}\n" if self.tray_output else ""
        (folder / "i3.conf").write_text(
            "# i3 config file (v4)\nfont pango:DejaVu Sans 9\nbar {\n"
            f"    position {self.bar_position}\n"
            f"    status_command i3status -c {folder / 'i3status.conf'}\n{tray}}}\n")
        self.start_program("i3", ["i3", "-c", folder / "i3.conf"])
        wait_until(self.panel_strip, 20, "i3 shows no bar")

    def panel_strip(self):
        text = self.processes.output(["i3-msg", "-t", "get_workspaces"])
        try:
            rect = next(w["rect"] for w in json.loads(text) if w["focused"])
        except (ValueError, StopIteration):
            return None
        if rect["y"] > 0:
            return Rect(0, 0, rect["width"], rect["y"])
        if rect["y"] + rect["height"] < self.height:
            return Rect(0, rect["y"] + rect["height"], rect["width"],
                        self.height - rect["y"] - rect["height"])
        return None

    def in_task_manager(self, title: str) -> bool:
        return task_listed(self.display, title)


class I3Top(I3):
    bar_position = "top"


class I3NoTray(I3):
    item_kind = "strip"
    tray_output = "none"
    closes_strip = True

    def close_strip(self):
        # i3's kill command asks the window to close.
        self.processes.run(["i3-msg", '[title="^Codex "] kill'])
