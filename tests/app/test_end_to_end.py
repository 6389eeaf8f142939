"""The installed app against the loopback usage server, under Xvfb with a private session bus: the
indicator strip without a status notifier watcher, the status notifier item with one, the session
bus restarting under it, large replies, the notices before the limit through a stand-in for the
desktop's notification server, and the fetch helper: what the app maps and holds, and what is
left of a fetch when the app ends."""

import os
import re
import signal
import subprocess

import pytest

from harness.processes import Processes, ended
from harness.waiting import wait_until
from harness.x11 import Rect

TOKEN = "e2e-sample-token-41d8cd98"
TITLE = "Codex H73%/D15%/W56%"
PANEL = "^Codex Usage$"
STRIP = "^Codex H"
SPLASH = "^Tallyfin$"
ITEM_PATH = "/StatusNotifierItem"
ITEM_INTERFACE = "org.kde.StatusNotifierItem"
NETWORK_LIBRARIES = re.compile(r"/lib(curl|ssl|crypto|gnutls|proxy)[^/]*\.so")
# Root may open any process's memory. Run without the capability that allows it, a process of
# root's meets the checks a user's process meets with another of the same user.
WITHOUT_TRACING = ("setpriv", "--bounding-set=-sys_ptrace") if os.getuid() == 0 else ()


@pytest.fixture
def signed_in(home):
    home.sign_in(TOKEN)
    return home


@pytest.fixture
def white_screen(start_screen):
    """A white root window: where a window without a compositor left its corners translucent,
    they would show black against it."""
    return start_screen("1280x800", "-wr")


def network_libraries_of(pid: int) -> set[str]:
    """The shared libraries of the TLS and HTTP stack that process `pid` maps."""
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        return {line.split()[-1] for line in maps if NETWORK_LIBRARIES.search(line)}


def mappings_holding(processes, build, pid: int, text: str):
    """How many readable mappings of process `pid` hold `text`; None when its memory cannot be
    read here."""
    done = processes.run([build.program("memory_search"), str(pid), text])
    return int(done.stdout) if done.returncode == 0 else None


def memory_open_to_others(pid: int) -> bool:
    """Whether another process of the user could open the memory of `pid`, as a debugger would."""
    done = subprocess.run([*WITHOUT_TRACING, "dd", f"if=/proc/{pid}/mem", "of=/dev/null", "bs=1",
                           "count=0"], capture_output=True)
    return done.returncode == 0


def helper_of(pid: int):
    """The app's fetch helper while one runs: its only child."""
    children = subprocess.run(["pgrep", "-P", str(pid)], capture_output=True, text=True).stdout
    return int(children.split()[0]) if children.split() else None


def second_start(processes, installed, home):
    """Starts the app again: it hands over to the running one and ends with status 0."""
    done = processes.run([installed.loopback_app], timeout=20)
    assert done.returncode == 0, f"a second start ended with status {done.returncode}"


def strip_of(screen) -> Rect:
    return screen.geometry(screen.window(STRIP))


def wait_for_strip_title(screen, title: str, seconds: float = 20):
    wait_until(lambda: screen.title(STRIP) == title, seconds,
               f"the strip's title is '{screen.title(STRIP)}', expected '{title}'")


def test_the_install_holds_the_app_its_helper_its_desktop_entry_and_icon(installed):
    for file in ("bin/tallyfin", "bin/tallyfin-loopback", "libexec/tallyfin/tallyfin-fetch",
                 "libexec/tallyfin/tallyfin-loopback-fetch",
                 "share/applications/app.tallyfin.Tallyfin.desktop",
                 "share/icons/hicolor/scalable/apps/app.tallyfin.Tallyfin.svg"):
        assert (installed.path / file).exists(), f"{file} is not installed"


def test_without_a_graphical_session_the_app_says_so_and_ends(processes, installed):
    done = processes.run([installed.app])

    assert done.returncode == 1
    assert len((done.stdout + done.stderr).splitlines()) == 1, done.stdout + done.stderr


def test_the_splash_card_then_the_strip_with_the_figures(
        build, processes, usage_server, white_screen, session_bus, signed_in, start_app):
    screen = white_screen
    app = start_app("strip")

    splash = wait_until(lambda: screen.window(SPLASH), 10, "the splash window did not appear")
    # Without a compositing manager the splash is the card alone, with no margin for a shadow.
    size = screen.geometry(splash)
    assert (size.width, size.height) == (360, 220), f"the splash window is {size}"
    wait_for_strip_title(screen, TITLE)
    wait_until(lambda: screen.hidden(SPLASH), 10, "the splash window did not go away")
    # The figures came through the helper; the app itself never mapped the TLS and HTTP stack.
    assert network_libraries_of(app.pid) == set()


def test_the_strip_is_a_small_panel_of_the_desktop_with_cut_corners(
        processes, usage_server, white_screen, session_bus, signed_in, start_app):
    screen = white_screen
    start_app("strip")
    wait_for_strip_title(screen, TITLE)
    strip_window = screen.window(STRIP)
    strip = screen.geometry(strip_window)

    # A dock on every workspace, out of task bars, with its band reserved so that maximized
    # windows sit below it.
    assert "_NET_WM_WINDOW_TYPE_DOCK" in screen.property(strip_window, "_NET_WM_WINDOW_TYPE")
    states = screen.property(strip_window, "_NET_WM_STATE")
    for state in ("_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"):
        assert state in states, f"the strip lacks {state}"
    assert screen.property(strip_window, "_NET_WM_DESKTOP").rstrip().endswith("= 4294967295")
    strut = screen.property(strip_window, "_NET_WM_STRUT_PARTIAL")
    assert int(strut.split("=")[1].split(",")[2]) == strip.bottom + 6, \
        f"the strip reserves no band down to its bottom edge: {strut}"

    # No compositing manager runs here, so the rounded ends are cut out, not black.
    assert screen.pixel(strip.x, strip.y) == "255,255,255", "the strip's corner is not the desktop"
    assert screen.pixel(strip.centre[0], strip.y + 1) != "255,255,255", "the pill is not drawn"
    # A compositing manager blends the corners instead; the cut outline follows it as it comes
    # and goes.
    compositor = processes.start("xcompmgr", ["xcompmgr"])
    wait_until(lambda: not screen.shaped(strip_window), 10,
               "the strip keeps its cut outline under a compositing manager")
    Processes.stop(compositor)
    wait_until(lambda: screen.shaped(strip_window), 10,
               "the strip did not cut its outline again when the compositor left")


def test_the_strip_shows_a_tooltip_and_opens_and_closes_the_panel(
        processes, installed, usage_server, white_screen, session_bus, signed_in, start_app):
    screen = white_screen
    app = start_app("strip")
    wait_for_strip_title(screen, TITLE)
    wait_until(lambda: screen.hidden(SPLASH), 10, "the splash window did not go away")
    strip = strip_of(screen)

    windows_before_hover = len(screen.windows_of(app.pid))
    # Entering the strip, then moving over it, as a pointer does.
    screen.move(strip.x + 4, strip.centre[1])
    screen.move(*strip.centre)
    wait_until(lambda: len(screen.windows_of(app.pid)) > windows_before_hover, 10,
               "no tooltip over the strip")
    screen.move(300, 500)

    screen.click(*strip.centre)
    panel = wait_until(lambda: screen.window(PANEL), 10, "a click on the strip did not open the panel")
    placed = screen.geometry(panel)
    assert placed.y >= strip.bottom, f"the panel opened at y={placed.y}, not below the strip"
    assert placed.width == 290
    # Without a window manager a click on the bare desktop moves no activation; it closes the
    # panel all the same.
    screen.click(300, 500)
    wait_until(lambda: screen.hidden(PANEL), 10, "a click on the desktop did not close the panel")
    screen.click(*strip.centre)
    wait_until(lambda: screen.visible(PANEL), 10, "the panel did not open after a desktop click")
    screen.click(*strip.centre)
    wait_until(lambda: screen.hidden(PANEL), 10, "a second click did not close the panel")

    # A second start hands over to the running app, which opens its panel.
    second_start(processes, installed, signed_in)
    wait_until(lambda: screen.visible(PANEL), 10,
               "a second start did not open the running app's panel")
    screen.click(*strip.centre)
    wait_until(lambda: screen.hidden(PANEL), 10, "a click on the strip did not close the panel")


def test_a_failed_refresh_through_refresh_now_leaves_the_figures_stale_and_no_token(
        build, processes, usage_server, white_screen, session_bus, signed_in, start_app):
    screen = white_screen
    app = start_app("strip")
    wait_for_strip_title(screen, TITLE)
    strip = strip_of(screen)

    # The panel reopened within a minute of the last attempt does not refresh by itself; it
    # opens with the keyboard's focus, and its first Tab reaches Refresh Now.
    usage_server.reply_with("503\n{}\n")
    screen.click(*strip.centre)
    wait_until(lambda: screen.visible(PANEL), 10, "the panel did not open")
    wait_until(lambda: screen.focused_name() == "Codex Usage", 10,
               "the panel opened without the keyboard's focus")
    screen.key("Tab", "Return")
    wait_for_strip_title(screen, f"{TITLE} ⚠ stale", 30)

    # Two fetches later, no copy of the token anywhere in the app's memory. The failure message
    # the binary carries shows that the search reads that memory.
    known = mappings_holding(processes, build, app.pid, "The latest refresh failed.")
    if known is None:
        print("SKIPPED one check: the app's memory may not be read here (run as root to search it)")
    else:
        assert known > 0, "the search of the app's memory does not find a text the app holds"
        assert mappings_holding(processes, build, app.pid, TOKEN) == 0, \
            "the app's memory holds the access token"
    assert network_libraries_of(app.pid) == set()
    Processes.stop(app)

    # One success and three failed attempts.
    request = (f"GET /backend-api/wham/usage HTTP/1.1\nHost: 127.0.0.1:{usage_server.port}\n"
               "Accept: application/json\nAuthorization: Bearer <token>\n")
    assert usage_server.requests() == (request + "\n") * 3 + request + "\n"
    for log in [*processes.folder.glob("app-*.log"), usage_server.log]:
        assert TOKEN not in log.read_text(errors="replace"), f"the access token is in {log.name}"


class Item:
    """The app's status notifier item on the bus, as a host sees it."""

    def __init__(self, bus, pid: int):
        self.bus = bus
        self.name = f"org.kde.StatusNotifierItem-{pid}-1"

    def property(self, name: str) -> str:
        return self.bus.get(self.name, ITEM_PATH, ITEM_INTERFACE, name)

    def activate(self, x: int = 640, y: int = 12):
        self.bus.call(self.name, ITEM_PATH, f"{ITEM_INTERFACE}.Activate", f"int32:{x}", f"int32:{y}")

    def menu_layout(self) -> str:
        done = self.bus.processes.run(["/usr/libexec/dbusmenu-dumper", f"--dbus-name={self.name}",
                                       "--dbus-object=/MenuBar"])
        return done.stdout + done.stderr

    def menu_event(self, entry: int):
        self.bus.call(self.name, "/MenuBar", "com.canonical.dbusmenu.Event", f"int32:{entry}",
                      "string:clicked", "variant:int32:0", "uint32:0")

    def menu_entry(self, label: str) -> str:
        compact = re.sub(r"[ \n]", "", self.menu_layout())
        found = re.search(r"\{\"id\":\d+,[^{}]*'" + re.escape(label.replace(" ", "")) + r"'[^{}]*\}",
                          compact)
        return found.group(0) if found else ""


def registered(watcher, pid: int) -> bool:
    return re.search(rf"of process {pid}$", watcher.text(), re.M) is not None


@pytest.fixture
def item_run(usage_server, screen, session_bus, signed_in, start_watcher, start_app):
    """The app as a status notifier item, registered with the watcher stub."""
    watcher = start_watcher("watcher")
    app = start_app("item")
    wait_until(lambda: registered(watcher, app.pid), 10, "the item did not register")
    item = Item(session_bus, app.pid)
    wait_until(lambda: f'string "{TITLE}"' in item.property("XAyatanaLabel"), 20,
               f"XAyatanaLabel: {item.property('XAyatanaLabel')}")
    return app, item, watcher


def test_the_item_exports_its_properties_and_hides_the_strip(item_run, screen):
    _, item, _ = item_run

    assert 'string "app.tallyfin.Tallyfin"' in item.property("Id")
    assert 'string "Tallyfin"' in item.property("Title")
    assert 'string "ApplicationStatus"' in item.property("Category")
    assert 'string "Active"' in item.property("Status")
    assert "Your Codex usage. At a glance." in item.property("ToolTip")
    sizes = re.findall(r"int32 (16|22|24|32|48)$", item.property("IconPixmap"), re.M)
    assert len(sizes) == 10, "IconPixmap does not hold the five sizes"
    assert screen.hidden(STRIP), "the strip shows although the item is registered"


def test_activate_and_a_second_start_open_the_panel_at_the_item(
        item_run, screen, processes, installed, signed_in):
    _, item, _ = item_run

    # Before the host has activated the item, a second start opens the panel where trays sit:
    # at the right end of the top of the screen (this one has no panel), not at its top left.
    second_start(processes, installed, signed_in)
    panel = screen.geometry(wait_until(lambda: screen.window(PANEL), 10,
                                       "a second start did not open the running app's panel"))
    assert panel.right >= 1260 and panel.y < 40, f"before any activation the panel is at {panel}"
    item.activate()
    wait_until(lambda: screen.hidden(PANEL), 10, "Activate did not close the panel")

    # The pointer where a click on an item at 640,12 leaves it: the app trusts the host's point
    # only near the pointer it sees.
    screen.move(640, 12)
    item.activate()
    wait_until(lambda: screen.visible(PANEL), 10, "Activate did not open the panel")
    item.activate()
    wait_until(lambda: screen.hidden(PANEL), 10, "a second Activate did not close the panel")
    # After an activation, a second start opens the panel where the host last said the item is.
    second_start(processes, installed, signed_in)
    panel = screen.geometry(wait_until(lambda: screen.window(PANEL), 10,
                                       "a second start did not open the running app's panel"))
    assert panel.x <= 640 <= panel.right and panel.y < 40, \
        f"after an Activate at 640,12 a second start opened the panel at {panel}"
    item.activate()
    wait_until(lambda: screen.hidden(PANEL), 10, "Activate did not close the panel")


def test_the_items_menu_refreshes_and_switches_launch_at_login(item_run, usage_server, signed_in):
    _, item, _ = item_run

    layout = item.menu_layout()
    for entry in (TITLE, "Show Usage", "Refresh Now", "Launch at Login", "About Tallyfin", "Quit"):
        assert f"\"label\": '{entry}'" in layout, f"the menu lacks \"{entry}\": {layout}"
    requests_before = usage_server.request_count()
    item.menu_event(4)
    wait_until(lambda: usage_server.request_count() > requests_before, 30,
               "Refresh Now in the menu sent no request")

    def toggle_state():
        found = re.search(r'"toggle-state":([01])', item.menu_entry("Launch at Login"))
        return found.group(1) if found else ""

    assert toggle_state() == "0", "Launch at Login starts checked"
    item.menu_event(5)
    wait_until(signed_in.autostart_entry.exists, 10,
               "Launch at Login in the menu wrote no autostart entry")
    wait_until(lambda: toggle_state() == "1", 10, "the menu's check mark did not follow")
    item.menu_event(5)
    wait_until(lambda: not signed_in.autostart_entry.exists(), 10,
               "Launch at Login in the menu did not remove the autostart entry")


def test_the_item_follows_watchers_that_come_and_go_and_the_strip_stands_in(
        item_run, screen, session_bus, start_watcher):
    app, _, watcher = item_run

    # A new host that takes the watcher's name straight from the old one hears of the item.
    next_watcher = start_watcher("watcher-next", "--replace")
    wait_until(lambda: registered(next_watcher, app.pid), 10,
               "the item did not register with the watcher that took over")
    watcher.stop()
    next_watcher.stop()
    wait_for_strip_title(screen, TITLE, 10)

    # The app keeps a face when its bus goes away.
    last_watcher = start_watcher("watcher-last", "--replace")
    wait_until(lambda: registered(last_watcher, app.pid), 10, "the item did not come back")
    wait_until(lambda: screen.hidden(STRIP), 10, "the strip stayed beside the item")
    session_bus.stop()
    wait_for_strip_title(screen, TITLE, 10)


def test_the_app_takes_its_name_back_when_the_bus_restarts_and_hands_over_to_a_newer_start(
        processes, installed, usage_server, screen, start_session_bus, signed_in, start_watcher,
        start_app):
    # At a fixed address, so that the test can take the bus away from the running app; a new one
    # takes the address once the one before has gone.
    socket = processes.folder / "bus-socket"
    bus = start_session_bus(socket)

    def one_item_of(pid: int, watcher) -> bool:
        items = [name for name in bus.names() if name.startswith("org.kde.StatusNotifierItem-")]
        return len(items) == 1 and registered(watcher, pid)

    def restart_bus_under(running, watcher_name: str):
        """The bus goes away and a new one, with a watcher, takes its address. Held still
        meanwhile, the running app meets the new bus only once the test lets it go on."""
        nonlocal bus
        if running:
            running.send_signal(signal.SIGSTOP)
        bus.stop()
        bus = start_session_bus(socket)
        return start_watcher(watcher_name)

    watcher = start_watcher("watcher-restart-1")
    running = start_app("restarted")
    wait_until(lambda: one_item_of(running.pid, watcher), 10, "the item did not register")

    # A second start while the running app waits to reconnect becomes the one app; the running
    # one finds it holding the name and hands over to it.
    watcher = restart_bus_under(running, "watcher-restart-2")
    second = start_app("second-during-restart")
    wait_until(lambda: one_item_of(second.pid, watcher), 10, "the second start put up no item")
    running.send_signal(signal.SIGCONT)
    assert running.wait(20) == 0, "the app that handed over did not end with status 0"
    assert bus.owner_pid("app.tallyfin.Tallyfin") == str(second.pid)
    wait_until(lambda: one_item_of(second.pid, watcher), 10, "more than one item after the hand-over")
    running = second

    # A second start that is gone again before the running app reconnects leaves the name to it.
    watcher = restart_bus_under(running, "watcher-restart-3")
    gone = start_app("second-gone")
    wait_until(lambda: bus.owner_pid("app.tallyfin.Tallyfin") == str(gone.pid), 10,
               "the second start did not take the name")
    Processes.stop(gone)
    running.send_signal(signal.SIGCONT)
    wait_until(lambda: bus.owner_pid("app.tallyfin.Tallyfin") == str(running.pid), 20,
               "the app did not take its name back")
    wait_until(lambda: one_item_of(running.pid, watcher), 10, "more than one item after reconnecting")

    # Reconnected first, the running app is the one a later start hands over to.
    watcher = restart_bus_under(None, "watcher-restart-4")
    wait_until(lambda: bus.owner_pid("app.tallyfin.Tallyfin") == str(running.pid), 20,
               "the app did not take its name on the new bus")
    second_start(processes, installed, signed_in)
    wait_until(lambda: screen.visible(PANEL), 10,
               "a start after the restart did not open the running app's panel")
    wait_until(lambda: one_item_of(running.pid, watcher), 10, "more than one item after a start")
    Item(bus, running.pid).activate()
    wait_until(lambda: screen.hidden(PANEL), 10, "Activate did not close the panel")


def test_replies_of_4_mib_one_after_another_leave_the_memory_as_it_was(build, item_run, usage_server):
    app, item, _ = item_run
    # A usage record with a member the app does not read, as large as a reply may be.
    status, body = usage_server.sample().split("\n", 1)
    body = body.rstrip().rstrip("}") + ', "padding": "'
    usage_server.reply_with(status + "\n" + body + "x" * (4_000_000 - len(body)) + '"}\n')

    def rss_kib() -> int:
        with open(f"/proc/{app.pid}/smaps_rollup", encoding="utf-8") as rollup:
            return next(int(line.split()[1]) for line in rollup if line.startswith("Rss:"))

    def refresh_once():
        # Refresh Now in the item's menu, and the refresh done: a request more, and the command
        # open again, as it is once the reply has been read.
        before = usage_server.request_count()
        item.menu_event(4)
        wait_until(lambda: usage_server.request_count() > before, 30, "Refresh Now sent no request")
        wait_until(lambda: (entry := item.menu_entry("Refresh Now")) and
                   '"enabled":false' not in entry, 30, "the refresh did not end")

    refresh_once()
    before = rss_kib()
    for _ in range(10):
        refresh_once()
    after = rss_kib()
    print(f"RSS around ten replies of 4 MiB: {before} KiB before, {after} KiB after")
    if build.sanitized:
        print("SKIPPED one check: AddressSanitizer holds freed memory back in its quarantine")
    else:
        # Generous: the app kept some 36 MB of them when it held on to what each reply needed.
        assert after - before < 8192, f"ten replies of 4 MiB raised the memory from {before} to {after} KiB"
    assert f'string "{TITLE}"' in item.property("XAyatanaLabel")


def test_a_notice_before_the_limit_at_it_and_after_its_reset(
        usage_server, screen, session_bus, signed_in, notification_server, start_app):
    sample = usage_server.sample()

    def reply_with(used: int, limit_reached: str, later: int):
        """The sample with the 5-hour allowance's used share and limit flag replaced, and its
        reset moved on by `later` seconds (a later window)."""
        usage_server.reply_with(
            sample.replace('"used_percent": 27,', f'"used_percent": {used},')
            .replace('"limit_reached": false,', f'"limit_reached": {limit_reached},')
            .replace("{{now+7140}}", f"{{{{now+{7140 + later}}}}}")
            .replace('"reset_after_seconds": 7140,', f'"reset_after_seconds": {7140 + later},'))

    def notices():
        return notification_server.lines("notify")

    def refresh_through_panel(strip: Rect):
        """Refresh Now, reached with the keyboard in the panel opened on the strip."""
        screen.click(*strip.centre)
        wait_until(lambda: screen.focused_name() == "Codex Usage", 10,
                   "the panel opened without the keyboard's focus")
        screen.key("Tab", "Return")

    def close_panel(strip: Rect):
        if screen.visible(PANEL):
            screen.click(*strip.centre)
        wait_until(lambda: screen.hidden(PANEL), 10, "a click on the strip did not close the panel")

    # 8 % of the 5-hour allowance left, 1 h 59 min before its reset (as the server counts).
    reply_with(92, "false", 0)
    start_app("notice")
    wait_for_strip_title(screen, "Codex H08%/D15%/W56%")
    strip = strip_of(screen)
    wait_until(notices, 10, "no notice reached the server")
    assert len(notices()) == 1, notices()
    assert re.fullmatch("notify\t1\t0\tTallyfin\tapp.tallyfin.Tallyfin\tapp.tallyfin.Tallyfin\t1\t"
                        "default,Show Usage\tCodex allowance running low\t"
                        "5-hour allowance: 8% left, resets in 1h 5[89]m", notices()[0]), notices()

    # A click on the notice opens the panel at the item, as the app keeps no other window.
    assert screen.hidden(PANEL), "the panel is open before the notice was clicked"
    session_bus.call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                     "app.tallyfin.Test.NotificationClicks.Click", "uint32:1", "string:default")
    panel = screen.geometry(wait_until(lambda: screen.window(PANEL), 10,
                                       "a click on the notice did not open the panel"))
    assert strip.bottom <= panel.y < strip.bottom + 40, \
        f"a click on the notice opened the panel at y={panel.y}, not below the strip"
    close_panel(strip)

    # The limit reached takes the place of the word before it, as a critical notice.
    reply_with(100, "true", 0)
    before = len(notices())
    refresh_through_panel(strip)
    wait_until(lambda: len(notices()) > before, 30, "no notice of the limit reached")
    assert re.fullmatch("notify\t1\t1\tTallyfin\t.*\t2\tdefault,Show Usage\t"
                        "Codex usage limit reached\t.*", notices()[-1]), notices()[-1]

    # The window resets: its notice takes the place of the limit's.
    reply_with(3, "false", 18000)
    before = len(notices())
    close_panel(strip)
    refresh_through_panel(strip)
    wait_until(lambda: len(notices()) > before, 30, "no notice of the reset")
    assert re.fullmatch("notify\t1\t1\tTallyfin\t.*\t1\tdefault,Show Usage\t"
                        "Your 5-hour allowance has reset.\t.*", notices()[-1]), notices()[-1]


@pytest.fixture
def silent_server_run(usage_server, screen, session_bus, signed_in, start_watcher):
    """A server that takes connections and then says nothing, so the first fetch stays under way."""
    watcher = start_watcher("watcher-end")
    usage_server.pause()
    return watcher


def test_the_fetch_helper_holds_the_token_closed_to_others_and_ends_with_the_app_that_quits(
        build, processes, installed, silent_server_run, session_bus, start_app):
    # As the probe of memory_open_to_others runs, so that the probe may open what the user's
    # processes may open.
    app = start_app("quit", launcher=WITHOUT_TRACING)
    wait_until(lambda: registered(silent_server_run, app.pid), 10, "the item did not register")
    helper = wait_until(lambda: helper_of(app.pid), 10, "no fetch helper runs while the server is silent")

    # Only root may look into the helper: it is closed to the user's other processes.
    try:
        program = os.readlink(f"/proc/{helper}/exe")
    except OSError:
        print("SKIPPED two checks: only root may see which program the helper runs and its maps")
    else:
        assert program == str(installed.loopback_helper), f"the app runs {program}"
        assert network_libraries_of(helper), "the helper maps no TLS stack"
    # The token is where it belongs: in the helper, for the length of one fetch.
    copies = mappings_holding(processes, build, helper, TOKEN)
    if copies is not None:
        assert copies > 0, "the search of the helper's memory does not find the token it sends"
    if memory_open_to_others(app.pid):
        assert not memory_open_to_others(helper), \
            "the helper's memory is open to the user's other processes"
    else:
        print("SKIPPED one check: no process may open another's memory here")

    Item(session_bus, app.pid).menu_event(7)
    app.wait(10)
    assert ended(helper), f"the fetch helper {helper} outlived the app that quit"


def test_the_fetch_helper_ends_with_the_app_that_was_killed(silent_server_run, start_app):
    app = start_app("killed")
    helper = wait_until(lambda: helper_of(app.pid), 10, "no fetch helper runs while the server is silent")

    Processes.stop(app, signal_number=signal.SIGKILL)

    wait_until(lambda: ended(helper), 5, f"the fetch helper {helper} outlived the app that was killed")
