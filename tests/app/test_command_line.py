"""The app's command line as a user meets it: --help, --version, an unknown option and two
arguments, without a display and with one while an instance runs (under Xvfb, on a private
session bus watched by dbus-monitor). The answers never reach the running instance; a start
without arguments does, and opens its panel."""

import subprocess

import pytest

from harness.waiting import wait_until

PANEL = "^Codex Usage$"
# What would choose a language before LANG does.
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES")
# Per session language: the usage's first line, how a refusal ends and how the missing session
# begins. C is the English the app has always printed.
TEXTS = {
    "C": ("Usage: tallyfin [--help | --version]", "; try 'tallyfin --help'",
          "tallyfin: no graphical session"),
    "de_DE.UTF-8": ("Aufruf: tallyfin [--help | --version]", "; siehe 'tallyfin --help'",
                    "tallyfin: keine grafische Sitzung"),
}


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


# The arguments, whether a display is there, the session's language (LANG), the status, what
# standard output holds (the usage, the version or nothing) and what standard error holds
# (nothing, a refusal or the missing session), each one line at most.
CASES = [
    ("--help", False, "C", 0, "usage", "nothing"),
    ("--version", False, "C", 0, "version", "nothing"),
    ("--bogus", False, "C", 2, "nothing", "refusal"),
    ("one two", False, "C", 2, "nothing", "refusal"),
    ("", False, "C", 1, "nothing", "no session"),
    ("--help", True, "C", 0, "usage", "nothing"),
    ("--version", True, "C", 0, "version", "nothing"),
    ("--version --help", True, "C", 0, "version", "nothing"),
    ("--bogus", True, "C", 2, "nothing", "refusal"),
    ("--bogus-flag --help", True, "C", 2, "nothing", "refusal"),
    ("one two", True, "C", 2, "nothing", "refusal"),
    ("--help", False, "de_DE.UTF-8", 0, "usage", "nothing"),
    ("--version", False, "de_DE.UTF-8", 0, "version", "nothing"),
    ("--bogus", False, "de_DE.UTF-8", 2, "nothing", "refusal"),
    ("one two", True, "de_DE.UTF-8", 2, "nothing", "refusal"),
    ("", False, "de_DE.UTF-8", 1, "nothing", "no session"),
]


@pytest.mark.parametrize("arguments, with_display, lang, status, out, err", CASES,
                         ids=[f"{case[0] or 'none'}-{'with' if case[1] else 'without'}-display-"
                              f"{case[2].split('.')[0]}" for case in CASES])
def test_the_command_line_answers_without_reaching_the_running_instance(
        build, processes, screen, session_bus, running_instance, arguments, with_display, lang,
        status, out, err):
    instance, monitor = running_instance
    words = arguments.split()
    usage_line, refusal_end, no_session = TEXTS[lang]
    environment = dict(processes.environment)
    for name in LANGUAGE_VARIABLES:
        environment.pop(name, None)
    environment["LANG"] = lang
    if not with_display:
        environment.pop("DISPLAY", None)
        environment.pop("WAYLAND_DISPLAY", None)

    done = subprocess.run([str(build.program("app")), *words], env=environment,
                          capture_output=True, encoding="utf-8", timeout=20)

    assert done.returncode == status, done.stdout + done.stderr
    if out == "usage":
        assert done.stdout.splitlines()[0] == usage_line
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
            and done.stderr.endswith(refusal_end + "\n"), done.stderr
    else:
        assert len(done.stderr.splitlines()) == 1
        assert done.stderr.startswith(no_session), done.stderr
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
