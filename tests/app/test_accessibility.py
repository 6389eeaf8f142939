"""The installed app as a screen reader and a keyboard-only user meet it: under Xvfb with a
private session bus and its own accessibility bus, against the loopback usage server. A real
AT-SPI client (accessibility_tree.py, through python3-pyatspi) reads the strip and the panel;
xdotool drives the panel with keys alone."""

import pathlib

import pytest

from harness.waiting import wait_until

TITLE = "Codex H73%/D15%/W56%"
PANEL = "^Codex Usage$"
TREE = pathlib.Path(__file__).with_name("accessibility_tree.py")
# The system's Python, where python3-pyatspi installs; a python3 earlier on the PATH may lack it.
PYTHON = "/usr/bin/python3"


def row(*fields: str) -> str:
    """One object as accessibility_tree.py prints it: role, name, description, value, states."""
    return "\t".join(fields)


class Reader:
    """What a screen reader finds of the app on the accessibility bus."""

    def __init__(self, processes):
        self.processes = processes

    def tree(self) -> list[str]:
        return self.processes.output([PYTHON, TREE, "Tallyfin"], timeout=20).splitlines()

    def has(self, line: str) -> bool:
        return line in self.tree()

    def holds(self, text: str) -> bool:
        return any(text in line for line in self.tree())

    def lacks(self, text: str) -> bool:
        return not any(text in line for line in self.tree())

    def focused(self) -> str:
        """The control that has the keyboard focus, as "role: name"."""
        for line in self.tree():
            fields = line.split("\t")
            if fields[0] in ("push button", "check box") and "focused" in fields[4]:
                return f"{fields[0]}: {fields[1]}"
        return ""

    def labels(self) -> list[str]:
        return [line.split("\t")[1] for line in self.tree() if line.startswith("label\t")]


@pytest.fixture
def reader(processes, accessibility_bus):
    if processes.run([PYTHON, "-c", "import pyatspi"]).returncode != 0:
        pytest.skip("python3-pyatspi is not installed (scripts/setup.sh installs it)")
    return Reader(processes)


@pytest.fixture
def panel_open(usage_server, screen, accessibility_bus, home, reader, start_app):
    """The app, joined to the accessibility bus at once as it does when a screen reader runs,
    with its panel opened by a click on the strip."""
    home.sign_in("a11y-sample-token")
    start_app("a11y", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Its name stays the app's; the description carries the figures.
    wait_until(lambda: reader.has(row("filler", "Tallyfin", TITLE, "", "enabled")), 30,
               f"no strip named Tallyfin with the description '{TITLE}'")
    strip = screen.geometry(screen.window("^Codex H"))
    screen.click(*strip.centre)
    wait_until(lambda: screen.visible(PANEL), 10, "a click on the strip did not open the panel")
    # AT-SPI calls a top-level window a frame.
    wait_until(lambda: reader.has(row("frame", "Codex Usage", "", "", "active,enabled")), 10,
               "no active window named Codex Usage")
    wait_until(lambda: reader.has(row("push button", "Refresh Now", "", "", "enabled")), 30,
               "Refresh Now is not there, or stays disabled")
    return reader


def test_a_screen_reader_reads_the_panel_in_order(panel_open):
    reader = panel_open

    for line in (row("progress bar", "5-hour allowance", "60% of the window elapsed", "27", "enabled"),
                 row("progress bar", "Weekly allowance", "43% of the window elapsed", "44", "enabled"),
                 row("check box", "Launch at Login", "", "", "enabled"),
                 row("push button", "About", "About", "", "enabled"),
                 row("push button", "Quit", "", "", "enabled")):
        # The reader learns of the panel's objects one by one, so a row may come a moment late.
        wait_until(lambda: reader.has(line), 10, f"the panel lacks: {line}")

    # The lines come in the order the panel shows them, the verdict in words after its header.
    def in_order() -> bool:
        labels = reader.labels()
        previous = -1
        for text in ("Codex Usage", "5-hour allowance", "27% used", "73% remaining",
                     "Hourly rate: ", "Resets in ", "Weekly allowance", "44% used",
                     "56% remaining", "Weekly pace", "Near limit", "Daily pace: ",
                     "Credits: 12.50", "Rate limit: Not reached", "Last checked: "):
            at = next((index for index, label in enumerate(labels) if text in label), None)
            if at is None or at <= previous:
                return False
            previous = at
        return True

    wait_until(in_order, 10, "a line of the panel is missing or out of order")


def test_the_panel_works_with_the_keyboard_alone(processes, screen, usage_server, home, panel_open):
    reader = panel_open

    assert reader.focused() == "", "a control has the focus as the panel opens"
    requests_before = usage_server.request_count()
    screen.key("Tab")
    wait_until(lambda: reader.focused() == "push button: Refresh Now", 10,
               f"Tab did not reach Refresh Now: {reader.focused()}")
    screen.key("Return")
    wait_until(lambda: usage_server.request_count() > requests_before, 30,
               "Enter on Refresh Now sent no request")
    wait_until(lambda: reader.focused() == "push button: Refresh Now", 30,
               "the focus did not come back to Refresh Now after the refresh")

    for key, control in (("Tab", "check box: Launch at Login"), ("Tab", "push button: About"),
                         ("Tab", "push button: Quit"), ("Tab", "push button: Refresh Now"),
                         ("shift+Tab", "push button: Quit"), ("shift+Tab", "push button: About"),
                         ("shift+Tab", "check box: Launch at Login")):
        screen.key(key)
        wait_until(lambda: reader.focused() == control, 10,
                   f"after {key} the focus is on '{reader.focused()}', not {control}")

    screen.key("space")
    wait_until(lambda: reader.has(row("check box", "Launch at Login", "", "", "checked,focused,enabled")),
               10, "Space did not switch Launch at Login on")
    assert home.autostart_entry.exists(), "Launch at Login wrote no autostart entry"

    # A screen reader hears of the window's new name as the About card opens.
    renames = processes.folder / "renames.log"
    processes.start("renames", [PYTHON, TREE, "--renames"])
    wait_until(lambda: renames.exists() and "listening" in renames.read_text(), 10,
               "the rename listener did not start")
    screen.key("Tab", "Return")
    wait_until(lambda: reader.has(row("frame", "About Tallyfin", "", "", "active,enabled")), 10,
               "Enter on About showed no About card")
    wait_until(lambda: row("frame", "About Tallyfin") in renames.read_text().splitlines(), 10,
               "no screen reader heard the window's new name")
    for line in (row("label", "About Tallyfin"), row("label", "Your Codex usage. At a glance."),
                 row("push button", "Close")):
        wait_until(lambda: reader.holds(line), 10, f"the About card lacks: {line}")
    screen.key("Escape")
    wait_until(lambda: reader.has(row("frame", "Codex Usage", "", "", "active,enabled")), 10,
               "Escape did not close the About card first")
    wait_until(lambda: reader.focused() == "push button: About", 10,
               f"the focus did not go back to About: {reader.focused()}")
    screen.key("Escape")
    wait_until(lambda: screen.hidden(PANEL), 10, "Escape did not close the panel")
    wait_until(lambda: reader.lacks("Codex Usage"), 10,
               "the closed panel is still in the accessibility tree")
