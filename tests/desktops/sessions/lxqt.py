"""LXQt 1.2 under Xvfb: openbox and lxqt-panel with its default layout along the bottom, whose
status notifier plugin is the watcher and the host. The plugin shows the item's menu on a right
click and activates it on a left click; the panel's task bar lists the session's windows."""

from sessions.session import Session
from x11_windows import task_listed


class Lxqt(Session):
    programs = ("Xvfb", "openbox", "lxqt-panel")
    has_task_manager = True

    def start(self):
        self.start_screen()
        # As startlxqt sets them: LXQt's default settings, the panel's among them, are in
        # /usr/share.
        self.set_environment(XDG_SESSION_TYPE="x11", XDG_CURRENT_DESKTOP="LXQt",
                             XDG_CONFIG_DIRS="/etc:/etc/xdg:/usr/share")
        self.start_session_bus()
        self.start_program("openbox", ["openbox"])
        self.start_program("lxqt-panel", ["lxqt-panel"])
        self.wait_for_tray_host(60, "lxqt-panel's status notifier")
        self.wait_for_panel(30, "lxqt-panel")

    def in_task_manager(self, title: str) -> bool:
        return task_listed(self.display, title)
