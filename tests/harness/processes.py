"""The background processes of one test: started with the test's environment and a log file of
their own, and stopped last-started-first when the test ends, with every process that inherited
the test's mark (a desktop's helpers, the accessibility bus), so that none lives on into the next
test."""

import os
import pathlib
import signal
import subprocess
import tempfile
import time

MARK = "TALLYFIN_RUN"
# A proxy named in the environment could not reach a loopback server.
PROXY_VARIABLES = ("http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                   "ALL_PROXY", "no_proxy", "NO_PROXY")
SESSION_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR",
                     "SWAYSOCK", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP")


def ended(pid: int) -> bool:
    """Gone, or a zombie not yet reaped by whoever took it over."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return True


class Processes:
    def __init__(self, folder: pathlib.Path, environment: dict):
        self.folder = folder
        self.environment = environment
        self.started: list[subprocess.Popen] = []
        environment[MARK] = str(folder)

    def start(self, name: str, command, extra_environment=None, **options) -> subprocess.Popen:
        """Starts `command` in the background, its output in <folder>/<name>.log."""
        environment = dict(self.environment, **(extra_environment or {}))
        log = open(self.folder / f"{name}.log", "ab")
        options.setdefault("stdout", log)
        options.setdefault("stderr", subprocess.STDOUT)
        options.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen([str(part) for part in command], env=environment, **options)
        log.close()
        self.started.append(process)
        return process

    def run(self, command, timeout: float = 30, extra_environment=None, **options):
        """Runs `command` to its end with the test's environment; returns its CompletedProcess."""
        environment = dict(self.environment, **(extra_environment or {}))
        return subprocess.run([str(part) for part in command], env=environment,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=timeout, **options)

    def output(self, command, timeout: float = 30) -> str:
        """Standard output of `command`, empty when it failed."""
        try:
            done = self.run(command, timeout=timeout)
        except subprocess.TimeoutExpired:
            return ""
        return done.stdout if done.returncode == 0 else ""

    @staticmethod
    def stop(process: subprocess.Popen, signal_number=signal.SIGTERM, patience: float = 10):
        """Ends `process` and reaps it; SIGKILL when it outlives `patience`. Its exit status."""
        if process.poll() is None:
            process.send_signal(signal_number)
            try:
                process.wait(patience)
            except subprocess.TimeoutExpired:
                process.kill()
        return process.wait()

    def marked(self) -> list[int]:
        """The processes other than this one whose environment holds this test's mark."""
        wanted = f"{MARK}={self.folder}".encode()
        found = []
        for entry in pathlib.Path("/proc").iterdir():
            if not entry.name.isdigit() or int(entry.name) == os.getpid():
                continue
            try:
                if wanted in (entry / "environ").read_bytes().split(b"\0"):
                    found.append(int(entry.name))
            except OSError:
                continue
        return found

    def stop_all(self):
        for process in reversed(self.started):
            self.stop(process)
        marked = [pid for pid in self.marked() if not ended(pid)]
        for pid in marked:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 10
        while any(not ended(pid) for pid in marked) and time.monotonic() < deadline:
            time.sleep(0.1)
        for pid in marked:
            if not ended(pid):
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass


def in_a_folder_of_their_own(prefix: str = "tallyfin-test-") -> Processes:
    """Processes with a new folder (mktemp) and this process's environment without its proxy and
    desktop session, and with a runtime folder of their own for the sockets and locks of what
    they start."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix=prefix))
    environment = {name: value for name, value in os.environ.items()
                   if name not in PROXY_VARIABLES + SESSION_VARIABLES}
    runtime = folder / "runtime"
    runtime.mkdir(mode=0o700)
    environment["XDG_RUNTIME_DIR"] = str(runtime)
    return Processes(folder, environment)
