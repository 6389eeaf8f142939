"""An X display as the suites look at it and use it: windows by name through xdotool, their
properties through xprop, clicks and keys, pixels and pictures through ImageMagick."""

import os
import re
import select
from dataclasses import dataclass

from harness.processes import Processes
from harness.waiting import wait_until


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    def __str__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"

    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def right(self):
        return self.x + self.width


class Display:
    def __init__(self, name: str, processes: Processes):
        self.name = name
        self.processes = processes

    def _output(self, *command) -> str:
        return self.processes.output(command)

    def answers(self) -> bool:
        return self.processes.run(["xdpyinfo"]).returncode == 0

    def windows(self, name: str, visible_only: bool = True) -> list[str]:
        """The windows whose name matches the regular expression `name`."""
        options = ["--onlyvisible"] if visible_only else []
        return self._output("xdotool", "search", *options, "--name", name).split()

    def windows_of(self, pid: int) -> list[str]:
        return self._output("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split()

    def windows_of_class(self, class_name: str) -> list[str]:
        return self._output("xdotool", "search", "--onlyvisible", "--classname", class_name).split()

    def window(self, name: str):
        found = self.windows(name)
        return found[0] if found else None

    def visible(self, name: str) -> bool:
        return bool(self.windows(name))

    def hidden(self, name: str) -> bool:
        return not self.visible(name)

    def name_of(self, window: str) -> str:
        return self._output("xdotool", "getwindowname", window).rstrip("\n")

    def title(self, name: str) -> str:
        """The name of the first shown window whose name matches `name`; empty for none."""
        window = self.window(name)
        return self.name_of(window) if window else ""

    def geometry(self, window: str) -> Rect:
        shell = self._output("xdotool", "getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in shell.split())
        return Rect(int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))

    def focused_name(self) -> str:
        return self._output("xdotool", "getwindowfocus", "getwindowname").rstrip("\n")

    def property(self, window: str, name: str) -> str:
        return self._output("xprop", "-id", window, name)

    def shaped(self, window: str) -> bool:
        return "Window shape extents" in self._output("xwininfo", "-shape", "-id", window)

    def move(self, x: int, y: int):
        self.processes.run(["xdotool", "mousemove", str(x), str(y)])

    def click(self, x: int, y: int, button: int = 1):
        self.processes.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)])

    def key(self, *keys: str):
        self.processes.run(["xdotool", "key", "--clearmodifiers", *keys])

    def pixel(self, x: int, y: int) -> str:
        """The colour of one pixel of the screen, as "r,g,b"."""
        text = self._output("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8",
                            "txt:-")
        found = re.search(r"^0,0: *\((\d+),(\d+),(\d+)", text, re.M)
        return ",".join(found.groups()) if found else ""

    def screenshot(self, path) -> bool:
        return self.processes.run(["import", "-window", "root", str(path)]).returncode == 0

    def settled_screenshot(self, path, seconds: float = 5) -> None:
        """A picture taken once two in a row hold the same pixels, so that nothing still fading
        (a tooltip, a panel's animation) is caught half-way."""
        last = [""]

        def same_as_the_one_before() -> bool:
            if not self.screenshot(path):
                return False
            signature = self._output("identify", "-format", "%#", str(path))
            unchanged = signature != "" and signature == last[0]
            last[0] = signature
            return unchanged

        wait_until(same_as_the_one_before, seconds, f"the screen kept changing: see {path}")


def start_display(processes: Processes, size: str, *options: str) -> Display:
    """A private X server of WIDTHxHEIGHT that picks a free display itself (-displayfd) and never
    resets, so that a client connecting just after another left is not refused. Counts as
    started once a client has been served on it; a server that does not answer is replaced."""
    for _ in range(3):
        reader, writer = os.pipe()
        server = processes.start(
            "xvfb", ["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{size}x24",
                     "-nolisten", "tcp", "-noreset", *options], pass_fds=(writer,))
        os.close(writer)
        number = _first_line(reader, 10)
        if number:
            display = Display(f":{number}", processes)
            processes.environment["DISPLAY"] = display.name
            try:
                wait_until(display.answers, 10, "no answer")
                return display
            except AssertionError:
                pass
        Processes.stop(server)
    raise AssertionError("Xvfb did not start")


def _first_line(descriptor: int, seconds: float) -> str:
    text = b""
    with os.fdopen(descriptor, "rb", buffering=0) as stream:
        while b"\n" not in text:
            ready, _, _ = select.select([stream], [], [], seconds)
            if not ready:
                return ""
            chunk = stream.read(64)
            if not chunk:
                break
            text += chunk
    return text.decode().strip()
