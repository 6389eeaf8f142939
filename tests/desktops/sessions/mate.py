"""MATE 1.26 under Xvfb: marco and mate-panel with its default layout, whose top panel holds the
notification area; its applet (a process of its own) is the status notifier watcher and host. It
shows the item's menu on a right click and activates it on a left click; the bottom panel's window
list lists the session's windows."""

from sessions.session import Session
from x11_windows import task_listed


class Mate(Session):
    programs = ("Xvfb", "marco", "mate-panel")
    has_task_manager = True
    # mate-panel draws any label, an empty one too, in place of the icon, so the item has none.
    item_has_label = False

    def start(self):
        self.start_screen()
        self.set_environment(XDG_SESSION_TYPE="x11", XDG_CURRENT_DESKTOP="MATE")
        self.start_session_bus()
        self.start_program("marco", ["marco", "--no-composite"])
        self.start_program("mate-panel", ["mate-panel"])
        self.wait_for_tray_host(60, "mate-panel's notification area")
        self.wait_for_panel(30, "mate-panel")

    def in_task_manager(self, title: str) -> bool:
        return task_listed(self.display, title)
