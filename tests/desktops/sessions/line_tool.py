"""A helper program that a session runs for as long as it lasts, driven one command a line on its
standard input and answering each with "ok" or with what went wrong (wayland_input.c,
gnome_shell_remote.py)."""

import select
import subprocess

from harness.processes import Processes


class LineTool:
    def __init__(self, processes: Processes, name: str, command):
        self.name = name
        self.process = processes.start(name, command, stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE,
                                       stderr=open(processes.folder / f"{name}.log", "ab"))
        reply = self._reply()
        assert reply == "ok", f"{name} did not start: {reply or 'no answer'} (see {name}.log)"

    def _reply(self, seconds: float = 20) -> str:
        ready, _, _ = select.select([self.process.stdout], [], [], seconds)
        if not ready:
            return ""
        return self.process.stdout.readline().decode(errors="replace").strip()

    def command(self, *words) -> bool:
        if self.process.poll() is not None:
            return False
        self.process.stdin.write((" ".join(str(word) for word in words) + "\n").encode())
        self.process.stdin.flush()
        return self._reply() == "ok"
