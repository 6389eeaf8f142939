"""The loopback app against the sample usage server on a real desktop, used there as a person
would: finds the item in the desktop's panel by its red (the reply leaves little of the 5-hour
allowance), opens its menu and its panel with the desktop's own clicks, closes the panel with
Escape, a second click on the item and a click on the desktop. Where the app shows its strip under
a window manager that may frame, stretch or close it, checks that it survives that; where the
tray can go, that the strip stands in and leaves again. Saves pictures of the tray, the menu and
the panel as <pictures>/<desktop>-{tray,menu,panel}.png (and the app's own tooltip as
<desktop>-tooltip.png) and prints one line a check.

Which desktops run is given with --desktop (sessions/__init__.py names them): `make test` runs
sway, sway-native and openbox-tint2, `make test-desktops` (scripts/test-desktops.sh) all."""

from harness.waiting import comes_true, holds_for
from harness.screen_colour import colour_box, light_box
from x11_windows import (app_tooltip_shown, embedded_icon, frame_size, screen_geometry,
                         window_on_its_way)

EXPECTED_TITLE = "Codex H08%/D03%/W90%"
# The reply leaves 8 % of the 5-hour allowance in a calm week: the item asks for attention, and
# every tray draws it in red (the figure, or GNOME's symbol), which nothing else on the panel is.
ITEM_COLOUR = "#FF453A"


def test_the_app_on_the_desktop(desktop_name, desktop, app_on_desktop, checks, pictures):
    session, app = desktop, app_on_desktop
    folder = session.context.folder
    for name in ("tray", "tooltip", "menu", "panel"):
        (pictures / f"{desktop_name}-{name}.png").unlink(missing_ok=True)

    # The item as the desktop's tray knows it.
    if session.item_kind == "sni":
        checks.require(f"{app.item} is among the watcher's items", 20, app.registered)
        if session.item_has_label:
            checks.within("the item's label is the title text", 20,
                          lambda: app.label() == EXPECTED_TITLE)
        else:
            checks.within("the item has no label", 20, app.has_no_label)
        checks.within("the item's tooltip title is the title text", 5,
                      lambda: app.tooltip_title() == EXPECTED_TITLE)
        checks.check("the item asks for attention with 8 % of the 5-hour allowance left",
                     app.asks_for_attention)
    elif session.item_kind == "xembed":
        checks.require(f"the app's icon is embedded in the {session.tray_class}'s tray", 20,
                       lambda: embedded_icon(session.display, app.app.pid, session.tray_class))
    else:
        checks.require("the strip shows the title", 20,
                       lambda: session.window_geometry(EXPECTED_TITLE))

    # The item in the panel, by its colour, once the splash card has gone. The pointer rests away
    # from the panel.
    def splash_gone() -> bool:
        if session.item_kind != "xembed":
            return session.window_geometry("Tallyfin") is None and \
                not window_on_its_way(session.display, "Tallyfin")
        # The window that a tray embeds bears the app's name too.
        icon = embedded_icon(session.display, app.app.pid, session.tray_class)
        return all(int(window) == icon for window in session.display.windows("^Tallyfin$"))

    checks.require("the splash window goes away", 10, splash_gone)
    band = checks.require("the desktop's panel lies along an edge of the work area", 5,
                          session.panel_strip)
    if session.item_kind == "strip":
        # The strip is a panel of its own, which the desktop's may not hold (awesome's wibar).
        band = checks.require("the strip is still there", 5, lambda: strip_geometry(session))
    session.click(app.desktop_x, app.desktop_y, "left", 0)
    tray_picture = folder / "tray.png"

    def item_in_tray():
        if not session.screenshot(tray_picture):
            return None
        if session.item_kind == "strip":
            # The strip draws the title's light text on its dark pill.
            return light_box(tray_picture, band)
        return colour_box(tray_picture, band, ITEM_COLOUR)

    try:
        item = checks.require(f"the item shows in the panel in {ITEM_COLOUR}", 20, item_in_tray)
    finally:
        if tray_picture.exists():
            app.keep(tray_picture, pictures, f"{desktop_name}-tray.png")
    print(f"{desktop_name}: the item is at {item}")
    item_x, item_y = item.centre

    if session.item_kind == "xembed":
        icon = screen_geometry(session.display,
                               embedded_icon(session.display, app.app.pid, session.tray_class))
        checks.check(f"the red figure is the embedded icon ({icon})",
                     icon is not None and icon.x <= item.x and item.right <= icon.right
                     and icon.y <= item.y and item.bottom <= icon.bottom)

    # Where the app draws its own tooltip, it shows the title when the pointer rests on the item.
    # The pointer comes to rest as a person's does, moving on the item once there: Qt counts no
    # hover in a window the pointer only jumped into (Budgie's tray).
    if session.item_kind != "sni":
        session.click(item_x - 2, item_y, "left", 0)
        session.click(item_x, item_y, "left", 0)
        if checks.within("the item shows its tooltip on hover", 5,
                         lambda: app_tooltip_shown(session.display, app.app.pid)):
            app.settled_picture(folder / "tooltip.png")
            app.keep(folder / "tooltip.png", pictures, f"{desktop_name}-tooltip.png")
        session.click(app.desktop_x, app.desktop_y, "left", 0)
        comes_true(lambda: not app_tooltip_shown(session.display, app.app.pid), 5)

    # The desktop's menu click, where the tray tells the item as it shows the menu (not waybar).
    if session.menu_click:
        session.click(item_x, item_y, *session.menu_click)
        checks.within("the desktop's menu click opens the item's menu", 5, app.menu_is_open)
        app.settled_picture(folder / "menu.png")
        app.keep(folder / "menu.png", pictures, f"{desktop_name}-menu.png")
        checks.check("the desktop's menu click leaves the panel closed", app.panel_is_closed)
        # Back to a quiet desktop: the menu closed, and the panel too if the click opened it (a
        # click on the desktop, or else the item's Activate, which toggles it).
        app.close_menu()
        if app.panel_is_open():
            app.click_desktop()
            if not comes_true(app.panel_is_closed, 5):
                if session.item_kind == "sni":
                    app.activate()
                else:
                    session.click(item_x, item_y, "left", 1)
            checks.require("the panel that the menu click opened closes", 5, app.panel_is_closed)

    # The desktop's panel click opens the panel at the item.
    activations_before = app.activations()
    session.click(item_x, item_y, *session.panel_click)
    if session.item_kind == "sni":
        checks.within("the desktop's panel click activates the item", 5,
                      lambda: app.activations() > activations_before)
    try:
        checks.require("the desktop's panel click opens the panel", 10, app.panel_is_open)
    except AssertionError:
        session.screenshot(pictures / f"{desktop_name}-panel.png")
        raise
    # The pointer rests on the item after the click, where the host's tooltip (or the app's own)
    # would cover the panel.
    if session.item_kind == "sni":
        checks.within("the item's tooltip is empty while the panel is open", 5,
                      lambda: app.tooltip_title() == "")
    else:
        checks.check("no tooltip shows over the open panel",
                     holds_for(lambda: not app_tooltip_shown(session.display, app.app.pid), 2))
    # Until GNOME's extension has seen Activate work, its first click of a double click opens the
    # menu.
    app.close_menu()
    session.click(app.desktop_x, app.desktop_y, "left", 0)
    panel = app.panel()
    # The panel's title and figures are light text on its dark card.
    checks.check("the open panel is drawn on screen", app.settled_picture(
        pictures / f"{desktop_name}-panel.png", 15,
        lambda picture: panel is not None and light_box(picture, panel)))
    checks.check(f"the panel opens at the item, beside the desktop's panel ({panel})",
                 panel is not None and panel_at_item(panel, item_x, band, session.height))
    if session.has_task_manager:
        checks.check("the open panel has no entry in the task manager",
                     not session.in_task_manager("Codex Usage"))

    def open_panel() -> bool:
        if app.panel_is_open():
            return True
        session.click(item_x, item_y, *session.panel_click)
        if not comes_true(app.panel_is_open, 10):
            return False
        app.close_menu()
        session.click(app.desktop_x, app.desktop_y, "left", 0)
        return True

    # Escape closes it, every time it is pressed in an open panel.
    escapes = 0
    for _ in range(3):
        if not open_panel():
            break
        session.escape()
        escapes += comes_true(app.panel_is_closed, 5)
    checks.check(f"Escape closes the panel ({escapes} of 3)", escapes == 3)

    # A second click on the item closes it, and it stays closed.
    if open_panel():
        session.click(item_x, item_y, *session.panel_click)
        checks.check("a second click on the item closes the panel",
                     comes_true(app.panel_is_closed, 10)
                     and holds_for(app.panel_is_closed, 1))
        app.close_menu()
    else:
        checks.check("a second click on the item closes the panel (it did not open again)", False)

    open_panel()
    app.click_desktop()
    checks.within("a click on the desktop closes the panel", 10, app.panel_is_closed)

    if session.strip_below:
        strip_clear_of_panel(session, checks)
    if session.closes_strip:
        strip_survives(session, app, checks, item)
    if session.tray_comes_back:
        tray_goes_and_comes_back(session, app, checks)
    print(f"{desktop_name}: pictures in {pictures}/{desktop_name}-{{tray,menu,panel}}.png")
    checks.assert_all_passed()


def panel_at_item(panel, item_x: int, band, screen_height: int) -> bool:
    """Across the item, and below a panel (or the app's strip) in the screen's upper half, above
    one in its lower half."""
    if not panel.x <= item_x <= panel.right:
        return False
    if band.y + band.height // 2 < screen_height // 2:
        return band.bottom - 1 <= panel.y <= band.bottom + 40
    return band.y - 40 <= panel.bottom <= band.y + 1


def strip_geometry(session):
    """Where the shown strip is on screen, as the X server says."""
    window = session.display.window(f"^{EXPECTED_TITLE}$")
    return screen_geometry(session.display, window) if window else None


def strip_clear_of_panel(session, checks):
    """Where the desktop's panel publishes no work area, the strip reads its strut and sits below
    it, clear of what the panel shows at its ends (awesome's clock and layout icon)."""
    panel, strip = session.panel_strip(), strip_geometry(session)
    checks.check(f"the strip sits below the {session.strip_below}, clear of it "
                 f"(strip {strip}, {session.strip_below} {panel})",
                 panel is not None and strip is not None and strip.y >= panel.bottom)
    # A window manager that moves the new strip as it maps it must not keep it at the width of
    # the title before the figures came: the title's light text ends inside the pill.
    picture = session.context.folder / "strip.png"
    text = light_box(picture, strip) if strip and session.screenshot(picture) else None
    checks.check(f"the strip's window is as wide as its title, the pill whole (strip {strip}, "
                 f"title {text})", text is not None and strip.right - text.right >= 6)


def strip_survives(session, app, checks, item):
    """Under a window manager that may frame, stretch, close or hide it: the strip has no title
    bar, its whole window takes the click that opens the panel under the pill, it stays when the
    window manager closes it, and a second start brings it back once hidden."""
    window = session.display.window(f"^{EXPECTED_TITLE}$")
    if not checks.check("the strip shows before the window manager closes it", window is not None):
        return
    strip = screen_geometry(session.display, window)
    frame = frame_size(session.display, window)
    # A border of a few pixels is the window manager's way with every window; a title bar is not.
    checks.check(f"the window manager gives the strip no title bar ({strip.width}x{strip.height} "
                 f"in {frame[0]}x{frame[1]})" if frame else "the strip has a frame",
                 frame is not None and frame[1] - strip.height <= 4 and frame[0] - strip.width <= 4)

    # The far left end of a stretched strip opens the panel too, under the pill.
    if strip.width > item.width * 2:
        session.click(strip.x + 4, strip.y + strip.height // 2, "left", 1)

        def opened_under_pill() -> bool:
            panel = app.panel()
            return panel is not None and panel.x <= item.centre[0] <= panel.right

        checks.within("a click at the stretched strip's far end opens the panel under the pill",
                      10, opened_under_pill)
        app.click_desktop()
        comes_true(app.panel_is_closed, 10)

    def strip_back() -> bool:
        return session.display.visible(f"^{EXPECTED_TITLE}$")

    session.close_strip()
    # It may go for a moment, and shows again right after the close.
    comes_true(lambda: not strip_back(), 1)
    checks.within("the strip is back after the window manager closes it", 10, strip_back)

    window = session.display.window(f"^{EXPECTED_TITLE}$")
    if window:
        session.processes.run(["xdotool", "windowunmap", window])
    second = app.start_again()
    checks.within("a second start brings back the hidden strip", 10, strip_back)
    checks.within("the second start hands over and ends", 10, lambda: second.poll() is not None)
    if app.panel_is_open():
        session.escape()
        comes_true(app.panel_is_closed, 5)


def tray_goes_and_comes_back(session, app, checks):
    """The tray goes (the strip stands in) and comes back (the icon is embedded in it again)."""
    session.stop_tray()
    checks.within("without a tray the strip stands in", 10,
                  lambda: session.window_geometry(EXPECTED_TITLE) is not None)
    session.start_tray()
    checks.within("a tray that comes back embeds the icon again", session.tray_return_seconds,
                  lambda: embedded_icon(session.display, app.app.pid, session.tray_class))
    checks.within("the strip goes once the tray is back", 5,
                  lambda: session.window_geometry(EXPECTED_TITLE) is None)

