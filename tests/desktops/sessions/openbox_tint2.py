"""openbox with tint2 along the bottom of the screen under Xvfb: tint2's system tray speaks only
the freedesktop System Tray Protocol (XEmbed), and no status notifier watcher runs. tint2 lists
the windows of the session as tasks, which the panel must not be among. Its tray can go (the
strip stands in) and come back."""

from harness.processes import Processes
from harness.waiting import wait_until
from sessions.session import Session
from x11_windows import task_listed

# A task bar, a tray and a clock, 30 pixels high, in grey.
TINT2RC = """rounded = 0
border_width = 0
background_color = #303030 100
border_color = #303030 100
rounded = 2
border_width = 1
background_color = #505050 100
border_color = #707070 100
panel_background_id = 1
task_background_id = 2
task_font_color = #ffffff 100
time1_font_color = #ffffff 100
panel_items = TSC
panel_position = bottom center horizontal
panel_size = 100% 30
panel_dock = 0
strut_policy = follow_size
systray_padding = 4 2 4
systray_icon_size = 22
time1_format = %H:%M
"""


class OpenboxTint2(Session):
    programs = ("Xvfb", "openbox", "tint2")
    item_kind = "xembed"
    tray_class = "tint2"
    has_task_manager = True
    tray_comes_back = True

    def start(self):
        self.start_screen()
        self.set_environment(XDG_SESSION_TYPE="x11")
        self.start_session_bus()
        self.start_program("openbox", ["openbox"])
        wait_until(lambda: "window id" in self.processes.output(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]), 10, "openbox did not start")
        (self.context.folder / "tint2rc").write_text(TINT2RC)
        self.start_tray()
        self.wait_for_panel(10, "tint2")

    def start_tray(self):
        self.tint2 = self.start_program("tint2", ["tint2", "-c", self.context.folder / "tint2rc"])

    def stop_tray(self):
        Processes.stop(self.tint2)

    def in_task_manager(self, title: str) -> bool:
        return task_listed(self.display, title)
