"""The app's command line as a user meets it: --help, --version, an unknown option and two
arguments, without a display and with one while an instance runs (under Xvfb, on a private
session bus watched by dbus-monitor). The answers never reach the running instance; a start
without arguments does, and opens its panel."""

import subprocess

import pytest

from harness.waiting import wait_until

PANEL = "^Codex Usage$"
USAGE_LINE = "Usage: tallyfin [--help | --version]"


@pytest.fixture
def running_instance(build, processes, screen, session_bus, home):
    """The built app running on the test's display and bus, and a log of every message sent to
    its name on the bus."""
    monitor = processes.folder / "to-instance.log"
    processes.start("to-instance", ["dbus-monitor", "--session",
                                    "destination='app.tallyfin.Tallyfin'"])
    wait_until(lambda: monitor.exists() and "NameAcquired" in monitor.read_text(), 10,
               "dbus-monitor did not start")
    instance = processes.start("instance", [build.program("app")])
    wait_until(lambda: screen.visible("^Codex"), 20, "the running instance showed no strip")
    return instance, monitor


def calls_to(monitor) -> list[str]:
    return [line for line in monitor.read_text().splitlines() if line.startswith("method call")]


# The arguments, whether a display is there, the status, what standard output holds (the usage,
# the version or nothing) and what standard error holds (nothing, a refusal or the missing
# session), each one line at most.
CASES = [
    ("--help", False, 0, "usage", "nothing"),
    ("--version", False, 0, "version", "nothing"),
    ("--bogus", False, 2, "nothing", "refusal"),
    ("one two", False, 2, "nothing", "refusal"),
    ("", False, 1, "nothing", "no session"),
    ("--help", True, 0, "usage", "nothing"),
    ("--version", True, 0, "version", "nothing"),
    ("--version --help", True, 0, "version", "nothing"),
    ("--bogus", True, 2, "nothing", "refusal"),
    ("--bogus-flag --help", True, 2, "nothing", "refusal"),
    ("one two", True, 2, "nothing", "refusal"),
]


@pytest.mark.parametrize("arguments, with_display, status, out, err", CASES,
                         ids=[f"{case[0] or 'none'}-{'with' if case[1] else 'without'}-display"
                              for case in CASES])
def test_the_command_line_answers_without_reaching_the_running_instance(
        build, processes, screen, session_bus, running_instance, arguments, with_display, status,
        out, err):
    instance, monitor = running_instance
    words = arguments.split()
    environment = dict(processes.environment)
    if not with_display:
        environment.pop("DISPLAY", None)
        environment.pop("WAYLAND_DISPLAY", None)

    done = subprocess.run([str(build.program("app")), *words], env=environment,
                          capture_output=True, text=True, timeout=20)

    assert done.returncode == status, done.stdout + done.stderr
    if out == "usage":
        assert done.stdout.splitlines()[0] == USAGE_LINE
        assert any(line.startswith("  --version ") for line in done.stdout.splitlines())
    elif out == "version":
        assert done.stdout == f"Tallyfin {build.version}\n"
    else:
        assert done.stdout == ""
    if err == "nothing":
        assert done.stderr == ""
    elif err == "refusal":
        assert len(done.stderr.splitlines()) == 1
        assert done.stderr.startswith("tallyfin: ") and f"'{words[0]}'" in done.stderr \
            and "'tallyfin --help'" in done.stderr, done.stderr
    else:
        assert len(done.stderr.splitlines()) == 1
        assert done.stderr.startswith("tallyfin: no graphical session"), done.stderr
    # The bus has passed on whatever the start sent by the time the monitor hears of a call made
    # after it.
    session_bus.round_trip()
    assert calls_to(monitor) == [], monitor.read_text()
    assert screen.hidden(PANEL), "the running instance opened its panel"
    assert instance.poll() is None, "the running instance ended"


def test_a_start_without_arguments_opens_the_running_instances_panel(
        build, processes, screen, running_instance):
    _, monitor = running_instance

    done = processes.run([build.program("app")], timeout=20)

    assert done.returncode == 0, done.stdout + done.stderr
    wait_until(lambda: screen.visible(PANEL), 10,
               "a second start did not open the running instance's panel")
    assert any(line.endswith("member=Activate") for line in monitor.read_text().splitlines())
