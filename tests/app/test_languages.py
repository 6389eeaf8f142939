"""The installed app in a German and an Arabic session, as a screen reader reads it: under Xvfb
with a private session bus and its own accessibility bus, against the loopback usage server. The
locales need not be generated: the app takes its language from the environment, as Qt reads it."""

import pathlib

import pytest

from harness.waiting import wait_until

TREE = pathlib.Path(__file__).with_name("language_tree.py")
# The system's Python, where python3-pyatspi installs; a python3 earlier on the PATH may lack it.
PYTHON = "/usr/bin/python3"
# What would choose a language before LANG does.
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME")


class Reader:
    """The app's showing objects on the accessibility bus, as role, name and horizontal place."""

    def __init__(self, processes):
        self.processes = processes

    def places(self) -> list[list[str]]:
        lines = self.processes.output([PYTHON, TREE, "places"], timeout=20).splitlines()
        return [line.split("\t") for line in lines]

    def left_of(self, role: str, name: str):
        """The left edge of the first showing object of that role and name, or None."""
        for fields in self.places():
            if fields[:2] == [role, name]:
                return int(fields[2])
        return None

    def english_on_the_panel(self, catalogue: pathlib.Path) -> str:
        """The names and descriptions on screen that hold an English source text of the
        catalogue's panel texts; empty when there is none."""
        done = self.processes.run([PYTHON, TREE, "english", catalogue], timeout=20)
        return done.stdout if done.returncode != 0 else ""


@pytest.fixture
def reader(processes, accessibility_bus):
    if processes.run([PYTHON, "-c", "import pyatspi"]).returncode != 0:
        pytest.skip("python3-pyatspi is not installed (scripts/setup.sh installs it)")
    return Reader(processes)


@pytest.mark.parametrize("lang, language, refresh_now, weekly, quit_, about, quit_at_left", [
    pytest.param("de_DE.UTF-8", "de", "Jetzt aktualisieren", "Wochenkontingent", "Beenden",
                 "Über", True, id="german"),
    pytest.param("ar_EG.UTF-8", "ar", "تحديث الآن", "الحصة الأسبوعية", "إنهاء", "حول", False,
                 id="arabic"),
])
def test_the_panel_speaks_the_sessions_language_and_mirrors_for_arabic(
        build, processes, usage_server, screen, home, reader, start_app, lang, language,
        refresh_now, weekly, quit_, about, quit_at_left):
    for name in LANGUAGE_VARIABLES:
        processes.environment.pop(name, None)
    home.sign_in("language-sample-token")
    start_app(language, LANG=lang, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    strip = screen.geometry(wait_until(lambda: screen.window("^Codex H"), 30, "no strip"))
    screen.click(*strip.centre)
    wait_until(lambda: reader.left_of("push button", refresh_now) is not None, 30,
               f"the panel has no button '{refresh_now}'")
    wait_until(lambda: reader.left_of("label", weekly) is not None, 10,
               f"the panel shows no '{weekly}'")

    english = reader.english_on_the_panel(build.source / "translations" / f"tallyfin_{language}.ts")
    assert english == "", f"English text on the panel:\n{english}"
    # Quit and About share the panel's last row: Quit leads it, at the right under Arabic.
    quit_left = reader.left_of("push button", quit_)
    about_left = reader.left_of("push button", about)
    assert quit_left is not None and about_left is not None, reader.places()
    assert (quit_left < about_left) == quit_at_left, reader.places()
