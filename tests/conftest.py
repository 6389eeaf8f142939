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

import pathlib
import shutil
from dataclasses import dataclass

import pytest

from harness.build import Build, read_build
from harness.bus import Bus, start_bus
from harness.home import Home, use_home
from harness.processes import Processes, in_a_folder_of_their_own
from harness.usage_server import UsageServer
from harness.waiting import wait_until
from harness.x11 import Display, start_display


def pytest_addoption(parser):
    parser.addoption("--build-settings",
                     help="the JSON file the build writes for the suites")
    parser.addoption("--desktop", action="append", default=[],
                     help="a desktop that tests/desktops runs the app on (every one unless named)")
    parser.addoption("--pictures",
                     help="where tests/desktops saves its pictures (<build>/desktops unless given)")


@pytest.fixture(scope="session")
def build(request) -> Build:
    return read_build(request.config.getoption("--build-settings"))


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
    running = in_a_folder_of_their_own()
    folder, environment = running.folder, running.environment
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


@pytest.fixture
def home(processes) -> Home:
    return use_home(processes)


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

