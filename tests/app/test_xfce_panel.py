"""The installed app in a real Xfce session: xfce4-panel with its status tray plugin (the status
notifier watcher and host) and a clock, the xfwm4 window manager, the xfdesktop desktop and the
xfsettingsd settings manager under Xvfb, with a private session bus and the loopback usage
server, at Xfce's Window Scaling 1x and 2x. Finds the item on screen by its colour and clicks it
as a person would. With TALLYFIN_XFCE_PICTURES set, the picture of the open panel is saved there
as xfce-panel-<scale>x.png. The reply leaves 8 % of the 5-hour allowance in a calm week: the
tray's figure is red and the item asks for attention."""

import os
import re
import shutil

import pytest

from harness.screen_colour import colour_box
from harness.waiting import wait_until

TITLE = "Codex H08%/D03%/W90%"
# The figure's red, which the calm week's green title does not share.
FIGURE_COLOUR = "#FF453A"
PANEL = "^Codex Usage$"
XSETTINGS = """<?xml version="1.0" encoding="UTF-8"?>
<channel name="xsettings" version="1.0">
  <property name="Gdk" type="empty">
    <property name="WindowScalingFactor" type="int" value="{scale}"/>
  </property>
</channel>
"""


def xsettings_published(processes, screen) -> bool:
    """Whether the settings manager has published its XSETTINGS on the window of some client."""
    tree = processes.output(["xwininfo", "-root", "-children"])
    return any(" = " in screen.property(window, "_XSETTINGS_SETTINGS")
               for window in re.findall(r"^\s*(0x[0-9a-f]+) ", tree, re.M))


@pytest.fixture
def xfce_tray(request, build, processes, home, start_screen, start_session_bus):
    """An Xfce session at the Window Scaling of the test's parameter, with its panel's status
    tray up: the screen and the panel's window."""
    scale = request.param
    for program in ("xfce4-panel", "xfwm4", "xfdesktop", "xfsettingsd"):
        assert shutil.which(program), f"{program} is not installed (scripts/setup.sh installs it)"
    # A screen of the size that the scale is made for: the desktop is laid out as at 1x.
    screen = start_screen(f"{1280 * scale}x{800 * scale}")
    # The panel's settings come from its own xfconf channel file; Window Scaling as xfsettingsd
    # publishes it to GTK (and to the app). The bus starts xfconfd with its own environment, so
    # the files are in place before the bus.
    channels = home.path / ".config" / "xfce4" / "xfconf" / "xfce-perchannel-xml"
    channels.mkdir(parents=True)
    shutil.copyfile(build.source / "tests" / "app" / "xfce4-panel.xml", channels / "xfce4-panel.xml")
    (channels / "xsettings.xml").write_text(XSETTINGS.format(scale=scale))
    bus = start_session_bus()

    processes.start("xfwm4", ["xfwm4"])
    # As in a session, the settings are out before the panel starts, which takes its size once.
    processes.start("xfsettingsd", ["xfsettingsd", "--no-daemon"])
    wait_until(lambda: xsettings_published(processes, screen), 20, "xfsettingsd published no settings")
    # The desktop window takes the focus when clicked, so that other windows lose it.
    processes.start("xfdesktop", ["xfdesktop"])
    processes.start("panel", ["xfce4-panel"])
    wait_until(lambda: bus.has_owner("org.kde.StatusNotifierWatcher"), 20,
               "the panel's tray registered no watcher")
    panel_window = wait_until(lambda: next(iter(screen.windows_of_class("^xfce4-panel$")), None),
                              10, "the panel shows no window")
    # The panel's size of 28 (xfce4-panel.xml, a pixel more with its border) at the window
    # scaling, once xfsettingsd has told it; the app reads the scale once, as it starts.
    wait_until(lambda: 28 * scale <= screen.geometry(panel_window).height < 28 * scale + 28, 20,
               f"the panel is {screen.geometry(panel_window).height} pixels high, not about {28 * scale}")
    return scale, screen, bus, screen.geometry(panel_window)


@pytest.mark.parametrize("xfce_tray", [1, 2], ids=["scale1", "scale2"], indirect=True)
def test_the_item_in_xfces_tray_opens_the_panel_under_it(
        build, processes, nearly_spent_server, xfce_tray, home, start_app):
    scale, screen, bus, panel_bar = xfce_tray
    home.sign_in("xfce-sample-token")
    app = start_app("xfce")
    item = f"org.kde.StatusNotifierItem-{app.pid}-1"

    # The item registers by its object path, so watchers list it by its connection's unique name.
    def registered() -> bool:
        connection = bus.owner(item)
        items = bus.get("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                        "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems")
        return bool(connection) and re.search(f'"{re.escape(connection)}[/@]', items) is not None

    wait_until(registered, 20, f"{item} is not among the watcher's items")

    # The pointer stays off the panel so that no tooltip covers the pictures, which wait for the
    # splash card to go.
    screen.move(640, 600)
    wait_until(lambda: screen.hidden("^Tallyfin$"), 10, "the splash window did not go away")
    tray_picture = processes.folder / "tray.png"
    icon = wait_until(lambda: screen.screenshot(tray_picture) and
                      colour_box(tray_picture, panel_bar, FIGURE_COLOUR), 20,
                      f"no {FIGURE_COLOUR} pixels in the panel ({panel_bar}): see {tray_picture}")
    print(f"the item shows at {icon} in the panel")

    screen.click(*icon.centre)
    usage_panel = wait_until(lambda: screen.window(PANEL), 10, "a click on the item did not open the panel")
    screen.move(640, 600)
    # The picture for the README, once the tooltip the pointer may have raised has faded.
    open_picture = processes.folder / "panel-open.png"
    screen.settled_screenshot(open_picture)
    if os.environ.get("TALLYFIN_XFCE_PICTURES"):
        os.makedirs(os.environ["TALLYFIN_XFCE_PICTURES"], exist_ok=True)
        shutil.copyfile(open_picture, os.path.join(os.environ["TALLYFIN_XFCE_PICTURES"],
                                                   f"xfce-panel-{scale}x.png"))
    placed = screen.geometry(usage_panel)
    # The panel's width in the app's own pixels, as the source sets it, at the desktop's scale.
    points = int(re.search(r"int panelWidth = (\d+);",
                           (build.source / "src" / "panels" / "usage_panel_view.h").read_text()).group(1))
    assert points * scale <= placed.width < points * (scale + 1), \
        f"the panel is {placed.width} pixels wide; at a scale of {scale} it is {points * scale}"
    assert placed.y >= icon.bottom, f"the panel's top is at y={placed.y}, above the item's bottom edge"
    assert placed.x <= icon.centre[0] <= placed.right, \
        f"the panel spans x={placed.x} to {placed.right}, not under the item at x={icon.centre[0]}"

    screen.click(320, 600)
    wait_until(lambda: screen.hidden(PANEL), 10,
               f"a click on the desktop did not close the panel: see {open_picture}")
    screen.screenshot(processes.folder / "panel-closed.png")

    # The ToolTip property is (icon name, icon pixmaps, title, text); its title is the second string.
    def tooltip() -> str:
        return bus.get(item, "/StatusNotifierItem", "org.kde.StatusNotifierItem", "ToolTip")

    def tooltip_title() -> str:
        strings = re.findall(r'^\s*string "(.*)"$', tooltip(), re.M)
        return strings[1] if len(strings) > 1 else ""

    wait_until(lambda: tooltip_title() == TITLE, 20,
               f"the item's tooltip title is not '{TITLE}': {' '.join(tooltip().split())}")
    assert "5-hour allowance at this pace: runs out in" in tooltip()
    assert 'string "NeedsAttention"' in bus.get(item, "/StatusNotifierItem",
                                                 "org.kde.StatusNotifierItem", "Status"), \
        "the item does not ask for attention"
