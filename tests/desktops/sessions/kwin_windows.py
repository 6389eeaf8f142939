"""The windows as KWin knows them, read through its scripting on the session bus, and the task
manager's entries, which follow KWin's word; for the Plasma sessions."""

import tempfile
from dataclasses import dataclass

from harness.waiting import wait_until
from harness.x11 import Rect

SCRIPT = """workspace.clientList().forEach(function (window) {
    const frame = window.frameGeometry;
    print("NAME|" + window.caption + "|" + frame.x + " " + frame.y + " " + frame.width + " " +
          frame.height + "|" + window.skipTaskbar);
});
print("NAME|end");
"""


@dataclass(frozen=True)
class KWinWindow:
    caption: str
    frame: Rect
    skips_taskbar: bool


class KWinWindows:
    """For a Plasma session whose KWin logs to kwin.log: KWin prints what a script prints into its
    log. Each query is a script of its own name, which KWin keeps for a while after it is
    unloaded."""

    def kwin_windows(self) -> list:
        folder = self.context.folder
        script = tempfile.NamedTemporaryFile("w", dir=folder, prefix="tallyfin-query-",
                                             suffix=".js", delete=False)
        name = script.name.rsplit("/", 1)[1].removesuffix(".js")
        script.write(SCRIPT.replace("NAME", name))
        script.close()
        log = folder / "kwin.log"
        if not (self._kwin("loadScript", f"string:{script.name}", f"string:{name}")
                and self._kwin("start")):
            return []
        try:
            wait_until(lambda: f"{name}|end" in log.read_text(errors="replace"), 5, "")
        except AssertionError:
            return []
        self._kwin("unloadScript", f"string:{name}")
        windows = []
        for line in log.read_text(errors="replace").splitlines():
            fields = line.split(f"{name}|", 1)[-1].split("|") if f"{name}|" in line else []
            if len(fields) == 3:
                frame = Rect(*(int(float(value)) for value in fields[1].split()))
                windows.append(KWinWindow(fields[0], frame, fields[2] == "true"))
        return windows

    def _kwin(self, method: str, *arguments) -> bool:
        return bool(self.bus.send("org.kde.KWin", "/Scripting",
                                  f"org.kde.kwin.Scripting.{method}", *arguments))

    def kwin_window_geometry(self, title: str):
        return next((window.frame for window in self.kwin_windows() if window.caption == title),
                    None)

    def in_task_manager(self, title: str) -> bool:
        """The task manager lists every window that KWin does not keep off it."""
        return any(window.caption == title and not window.skips_taskbar
                   for window in self.kwin_windows())
