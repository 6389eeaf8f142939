"""wayland_input.c, built into the test's folder, as a headless Wayland session's mouse and
keyboard for the whole session."""

import pathlib

from harness.processes import Processes
from sessions.line_tool import LineTool

FAKE_INPUT = "/usr/share/plasma-wayland-protocols/fake-input.xml"


def start_wayland_input(processes: Processes, prefix=()) -> LineTool:
    """`prefix` runs the client (KWin lets only a client in its own user namespace use fake
    input)."""
    folder = processes.folder
    source = pathlib.Path(__file__).with_name("wayland_input.c")
    for step in (["wayland-scanner", "client-header", FAKE_INPUT,
                  folder / "fake-input-client-protocol.h"],
                 ["wayland-scanner", "private-code", FAKE_INPUT, folder / "fake-input-protocol.c"],
                 ["cc", "-O1", f"-I{folder}", "-o", folder / "wayland_input", source,
                  folder / "fake-input-protocol.c", "-lwayland-client"]):
        done = processes.run(step, timeout=120)
        assert done.returncode == 0, f"wayland_input.c did not build: {done.stderr}"
    return LineTool(processes, "wayland-input", [*prefix, folder / "wayland_input"])


class WaylandInput:
    """Clicks and keys through wayland_input.c, for a session that starts it as `self.input`."""

    def click(self, x: int, y: int, button: str = "left", count: int = 1):
        self.input.command("move", x, y) and self.input.command("click", button, count)

    def escape(self):
        # Escape is evdev key 1.
        self.input.command("key", 1)
