"""Fixtures of the pytest suites that meet the app as a user's desktop does (tests/app,
tests/desktops) and that check its package (tests/package): a private virtual screen, a private
session bus and the
accessibility bus it starts, the loopback usage server on a free port, the app installed into a
prefix of the test's own, stand-ins for the desktop's tray and notification services, and a
picture of the screen and every log when a test fails.

Each test gets its own folder (mktemp), display (Xvfb -displayfd), bus and port, so that two runs
on one machine never meet. Run through CTest, which passes --build-settings, the file the build
writes with the programs' paths (tests/app/CMakeLists.txt).
"""

import json
import os
import pathlib
import shutil
import signal
import tempfile
from dataclasses import dataclass

import pytest

from harness.bus import Bus, start_bus
from harness.processes import Processes
from harness.waiting import wait_until
from harness.x11 import Display, start_display

# A proxy named in the environment could not reach a loopback server.
PROXY_VARIABLES = ("http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                   "ALL_PROXY", "no_proxy", "NO_PROXY")
SESSION_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR",
                     "SWAYSOCK", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP")
APP_ID = "app.tallyfin.Tallyfin"


def pytest_addoption(parser):
    parser.addoption("--build-settings",
                     help="the JSON file the build writes for the suites")
    parser.addoption("--desktop", action="append", default=[],
                     help="a desktop that tests/desktops runs the app on (every one unless named)")
    parser.addoption("--pictures",
                     help="where tests/desktops saves its pictures (<build>/desktops unless given)")


@dataclass(frozen=True)
class Build:
    source: pathlib.Path
    folder: pathlib.Path
    version: str
    release_tree: pathlib.Path
    sanitized: bool
    programs: dict

    def program(self, name: str) -> pathlib.Path:
        return pathlib.Path(self.programs[name])


@pytest.fixture(scope="session")
def build(request) -> Build:
    settings = json.loads(pathlib.Path(request.config.getoption("--build-settings")).read_text())
    return Build(source=pathlib.Path(settings["source"]), folder=pathlib.Path(settings["build"]),
                 version=settings["version"], release_tree=pathlib.Path(settings["release_tree"]),
                 sanitized=settings["sanitized"], programs=settings["programs"])


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    setattr(item, f"report_{report.when}", report)


def failed(node) -> bool:
    return any(getattr(node, f"report_{when}", None) is not None
               and getattr(node, f"report_{when}").failed for when in ("setup", "call"))


@pytest.fixture
def processes(request):
    """The test's folder and environment, and the processes it starts, all stopped at its end.
    A failed test leaves a picture of its screen, prints its logs and keeps its folder."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="tallyfin-test-"))
    environment = {name: value for name, value in os.environ.items()
                   if name not in PROXY_VARIABLES + SESSION_VARIABLES}
    # A runtime folder of the test's own, for the sockets and locks of what it starts.
    runtime = folder / "runtime"
    runtime.mkdir(mode=0o700)
    environment["XDG_RUNTIME_DIR"] = str(runtime)
    running = Processes(folder, environment)
    yield running
    if failed(request.node) and "DISPLAY" in environment:
        picture = folder / "failure.png"
        if Display(environment["DISPLAY"], running).screenshot(picture):
            print(f"the screen at the failure: {picture}")
    running.stop_all()
    if failed(request.node):
        for log in sorted(folder.glob("*.log")):
            if log.stat().st_size:
                print(f"--- {log}\n{log.read_text(errors='replace')}")
        print(f"pictures and logs kept in {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)


@dataclass
class Home:
    path: pathlib.Path

    @property
    def autostart_entry(self) -> pathlib.Path:
        return self.path / ".config" / "autostart" / f"{APP_ID}.desktop"

    def sign_in(self, token: str):
        """A Codex sign-in holding `token`, as Codex writes it."""
        (self.path / ".codex").mkdir(parents=True, exist_ok=True)
        (self.path / ".codex" / "auth.json").write_text(
            json.dumps({"tokens": {"access_token": token}}) + "\n")


@pytest.fixture
def home(processes) -> Home:
    """A throw-away home, configuration and data folder for everything the test starts; set
    before any bus, which starts services with its own environment."""
    path = processes.folder / "home"
    path.mkdir()
    processes.environment.update(
        HOME=str(path), XDG_CONFIG_HOME=str(path / ".config"),
        XDG_DATA_HOME=str(path / ".local" / "share"), XDG_CACHE_HOME=str(path / ".cache"))
    return Home(path)


@pytest.fixture
def start_screen(processes):
    """Starts a private X server: start_screen("1280x800", *Xvfb options) -> Display."""
    def start(size: str = "1280x800", *options: str) -> Display:
        return start_display(processes, size, *options)
    return start


@pytest.fixture
def screen(start_screen) -> Display:
    return start_screen()


@pytest.fixture
def start_session_bus(processes, home):
    """Starts a private session bus: start_session_bus(socket=None) -> Bus."""
    def start(socket: pathlib.Path = None) -> Bus:
        return start_bus(processes, socket)
    return start


@pytest.fixture
def session_bus(start_session_bus) -> Bus:
    return start_session_bus()


@pytest.fixture
def accessibility_bus(processes, home, start_session_bus) -> Bus:
    """A session bus that has started the accessibility bus (on the first request for
    org.a11y.Bus), whose socket stays in the test's runtime folder."""
    bus = start_session_bus()
    assert bus.send("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"), \
        "the session bus did not start the accessibility bus"
    return bus


class UsageServer:
    """The loopback usage server of tools/usage_server on a port it took itself, with the
    certificates the build made in <build>/loopback-ca, whose authority the loopback app trusts.
    Its reply is a file the test may rewrite; it logs each request, the token masked."""

    def __init__(self, build: Build, processes: Processes, reply_name: str):
        self.samples = build.source / "tools" / "usage_server"
        self.reply = processes.folder / "reply"
        self.log = processes.folder / "requests.txt"
        self.use(reply_name)
        port_file = processes.folder / "port"
        ca = build.folder / "loopback-ca"
        self.process = processes.start("server", [
            build.program("usage_server"), "--cert", ca / "server.pem", "--key", ca / "server.key",
            "--port", "0", "--port-file", port_file, "--reply-file", self.reply,
            "--log", self.log])
        wait_until(lambda: port_file.exists() and port_file.read_text().strip(), 10,
                   "the usage server did not start")
        self.port = int(port_file.read_text())
        # The loopback app's helper asks the server on this port.
        processes.environment["TALLYFIN_LOOPBACK_PORT"] = str(self.port)

    def use(self, name: str):
        shutil.copyfile(self.samples / name, self.reply)

    def reply_with(self, text: str):
        self.reply.write_text(text)

    def sample(self, name: str = "sample-usage.json") -> str:
        return (self.samples / name).read_text()

    def requests(self) -> str:
        return self.log.read_text() if self.log.exists() else ""

    def request_count(self) -> int:
        return len(self.requests().splitlines())

    def pause(self):
        """Stops the server where it stands: connections are taken and then meet silence."""
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)


@pytest.fixture
def usage_server(build, processes) -> UsageServer:
    """The server with the sample reply (73 % of the 5-hour allowance left)."""
    server = UsageServer(build, processes, "sample-usage.json")
    yield server
    server.resume()


@pytest.fixture
def nearly_spent_server(build, processes) -> UsageServer:
    """The server with a reply that leaves 8 % of the 5-hour allowance in a calm week."""
    return UsageServer(build, processes, "nearly-spent-usage.json")


@dataclass(frozen=True)
class Prefix:
    path: pathlib.Path

    @property
    def app(self) -> pathlib.Path:
        return self.path / "bin" / "tallyfin"

    @property
    def loopback_app(self) -> pathlib.Path:
        return self.path / "bin" / "tallyfin-loopback"

    @property
    def loopback_helper(self) -> pathlib.Path:
        return self.path / "libexec" / "tallyfin" / "tallyfin-loopback-fetch"


@pytest.fixture
def installed(build, processes) -> Prefix:
    """The app installed from the build tree into a prefix of the test's own, with its desktop
    entry and icon, and the loopback variant beside it."""
    prefix = processes.folder / "prefix"
    for component in ([], ["--component", "loopback"]):
        done = processes.run(["cmake", "--install", build.folder, "--prefix", prefix, *component],
                             timeout=120)
        assert done.returncode == 0, f"cmake --install {' '.join(component)}: {done.stderr}"
    return Prefix(prefix)


@pytest.fixture
def start_app(processes, installed):
    """Starts the installed loopback app: start_app(name, launcher=(), **environment) -> Popen,
    its output in <name>.log."""
    def start(name: str, launcher=(), **environment):
        return processes.start(f"app-{name}", [*launcher, installed.loopback_app],
                               extra_environment=environment)
    return start


class StandIn:
    """A stand-in service of tests/app that prints "ready" once it holds its name on the bus,
    then a line for each call it takes."""

    def __init__(self, processes: Processes, name: str, command):
        self.log = processes.folder / f"{name}.log"
        self.process = processes.start(name, command)
        wait_until(lambda: self.says("ready"), 10, f"{name} did not start")

    def text(self) -> str:
        return self.log.read_text(errors="replace") if self.log.exists() else ""

    def says(self, text: str) -> bool:
        return text in self.text()

    def lines(self, prefix: str) -> list[str]:
        return [line for line in self.text().splitlines() if line.startswith(prefix)]

    def stop(self):
        Processes.stop(self.process)


@pytest.fixture
def start_watcher(build, processes):
    """Starts the status notifier watcher stub on the session bus: start_watcher(name,
    *options) -> StandIn, which logs "of process <pid>" for each item that registers."""
    def start(name: str, *options: str) -> StandIn:
        return StandIn(processes, name, [build.program("sni_watcher"), *options])
    return start


@pytest.fixture
def notification_server(build, processes) -> StandIn:
    """A stand-in for the desktop's notification server that logs each notice as a
    tab-separated "notify" line and clicks one when told to."""
    return StandIn(processes, "notifications", [build.program("notification_server")])

