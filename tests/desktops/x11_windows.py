"""The app's own windows on an X server, where the app shows its icon in an X11 system tray or its
strip: whether a tray embedded the icon, where a window is on screen, the window manager's frame
around it, the app's menu and tooltip, and a task bar's view of a window."""

import re

from harness.x11 import Display, Rect


def ask(display: Display, *command) -> str:
    """Standard output of an X client on the display, empty when it failed."""
    return display.processes.output(command)


def root_window(display: Display) -> int:
    found = re.search(r"Window id: (0x[0-9a-f]+)", ask(display, "xwininfo", "-root"))
    return int(found.group(1), 16)


def parent_of(display: Display, window) -> int:
    found = re.search(r"Parent window id: (0x[0-9a-f]+)",
                      ask(display, "xwininfo", "-children", "-id", str(window)))
    return int(found.group(1), 16) if found else 0


def top_level(display: Display, window) -> int:
    """The window right below the root that holds `window` (a window manager's frame, a tray
    program's window); 0 when the window is gone."""
    root = root_window(display)
    window = int(window)
    while True:
        parent = parent_of(display, window)
        if parent == 0:
            return 0
        if parent == root:
            return window
        window = parent


def embedded_icon(display: Display, app_pid: int, tray_class: str):
    """The window of the app's that a tray embedded: its parent is no longer the root window, and
    the top-level window that holds it is the tray program's (WM_CLASS names `tray_class`)."""
    root = root_window(display)
    for window in ask(display, "xdotool", "search", "--pid", str(app_pid)).split():
        parent = parent_of(display, window)
        if parent in (0, root):
            continue
        top = top_level(display, window)
        if not top:
            continue
        named = f'"{tray_class.lower()}"'
        if named in display.property(str(top), "WM_CLASS").lower() or \
                named in ask(display, "xwininfo", "-tree", "-id", str(top)).lower():
            return window
    return None


def screen_geometry(display: Display, window):
    """Where `window` is on screen, as the X server says: xdotool adds a window's place in its
    parent to its place on screen (an icon in i3bar's tray, a window in awesome's frame)."""
    info = ask(display, "xwininfo", "-id", str(window))
    values = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height):"
                             r"\s*(-?\d+)", info, re.M))
    if len(values) < 4:
        return None
    return Rect(int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))


def frame_size(display: Display, window):
    """The width and height of the window manager's frame around `window`."""
    top = top_level(display, window)
    frame = screen_geometry(display, top) if top else None
    return (frame.width, frame.height) if frame else None


def app_shows_type(display: Display, app_pid: int, kind: str) -> bool:
    """Whether one of the app's shown windows has the window type _NET_WM_WINDOW_TYPE_<kind>."""
    return any(re.search(rf"_NET_WM_WINDOW_TYPE_{kind}\b",
                         display.property(window, "_NET_WM_WINDOW_TYPE"))
               for window in display.windows_of(app_pid))


def window_on_its_way(display: Display, name: str) -> bool:
    """Whether a window named `name` exists that is not yet shown or still shown: one the client
    has mapped may wait for a slow window manager (muffin on software OpenGL) to map it. Qt's
    client leader, a window that is never shown, bears the app's name too; it is its own leader."""
    for window in display.windows(f"^{re.escape(name)}$", visible_only=False):
        leader = re.search(r"window id # (0x[0-9a-f]+)",
                           display.property(window, "WM_CLIENT_LEADER"))
        if not (leader and int(leader.group(1), 16) == int(window)):
            return True
    return False


def app_tooltip_shown(display: Display, app_pid: int) -> bool:
    return app_shows_type(display, app_pid, "TOOLTIP")


def app_menu_is_open(display: Display) -> bool:
    return display.visible("^Tallyfin menu$")


def popup_menu_shown(display: Display, class_name: str) -> bool:
    """Whether a shown window of the class `class_name` is a popup menu."""
    return any("_NET_WM_WINDOW_TYPE_POPUP_MENU" in display.property(window, "_NET_WM_WINDOW_TYPE")
               for window in display.windows_of_class(f"^{re.escape(class_name)}$"))


def task_listed(display: Display, title: str) -> bool:
    """Whether a task bar or pager lists the shown window named `title`: it lacks the states that
    keep it out of both."""
    window = display.window(f"^{re.escape(title)}$")
    if window is None:
        return False
    state = display.property(window, "_NET_WM_STATE")
    return not ("_NET_WM_STATE_SKIP_TASKBAR" in state and "_NET_WM_STATE_SKIP_PAGER" in state)
