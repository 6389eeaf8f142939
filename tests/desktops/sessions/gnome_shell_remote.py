#!/usr/bin/python3
"""Screenshots, pointer clicks and keys on a headless GNOME Shell, through its own D-Bus services.

Reads one command a line from standard input and answers each with a line, "ok" or "error ...":

  screenshot FILE
  click X Y left|right COUNT
  key KEYSYM            (an X keysym number, e.g. 65307 for Escape)

GNOME Shell hands screenshots only to the callers it trusts, recognised by a well-known name they
own, so this program owns the screenshot tool's name. Pointer input goes through one mutter remote
desktop session, whose absolute motion is measured on a screen cast stream of the monitor; the
session lasts as long as this program, because the shell's panel makes room for a sharing
indicator while one runs and a session per click would move the items under the pointer.
"""

import sys
import time

from gi.repository import Gio, GLib

BUTTONS = {"left": 0x110, "right": 0x111}  # evdev BTN_LEFT, BTN_RIGHT
CLICK_INTERVAL = 0.06  # well inside the double-click time
SCREENSHOT_NAME = "org.gnome.Screenshot"


def call(bus, name, path, interface, method, args=None, reply="()"):
    return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 10000, None).unpack()


def own_screenshot_name(bus):
    Gio.bus_own_name_on_connection(bus, SCREENSHOT_NAME, Gio.BusNameOwnerFlags.NONE, None, None)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        owner = call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "GetNameOwner", GLib.Variant("(s)", (SCREENSHOT_NAME,)), "(s)")[0]
        if owner == bus.get_unique_name():
            return
        time.sleep(0.05)
    raise RuntimeError(f"could not own {SCREENSHOT_NAME}")


class Shell:
    def __init__(self, bus):
        self.bus = bus
        own_screenshot_name(bus)
        self.session = call(bus, "org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                            "org.gnome.Mutter.RemoteDesktop", "CreateSession", None, "(o)")[0]
        session_id = call(bus, "org.gnome.Mutter.RemoteDesktop", self.session,
                          "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", ("org.gnome.Mutter.RemoteDesktop.Session",
                                                "SessionId")), "(v)")[0]
        cast = call(bus, "org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast",
                    "org.gnome.Mutter.ScreenCast", "CreateSession",
                    GLib.Variant("(a{sv})", ({"remote-desktop-session-id":
                                              GLib.Variant("s", session_id)},)), "(o)")[0]
        # An empty connector name records the primary monitor.
        self.stream = call(bus, "org.gnome.Mutter.ScreenCast", cast,
                           "org.gnome.Mutter.ScreenCast.Session", "RecordMonitor",
                           GLib.Variant("(sa{sv})", ("", {})), "(o)")[0]
        self._session_call("Start")

    def _session_call(self, method, args=None):
        call(self.bus, "org.gnome.Mutter.RemoteDesktop", self.session,
             "org.gnome.Mutter.RemoteDesktop.Session", method, args)

    def screenshot(self, filename):
        success, _ = call(self.bus, "org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                          "org.gnome.Shell.Screenshot", "Screenshot",
                          GLib.Variant("(bbs)", (False, False, filename)), "(bs)")
        if not success:
            raise RuntimeError("the shell took no screenshot")

    def click(self, x, y, button, count):
        self._session_call("NotifyPointerMotionAbsolute",
                           GLib.Variant("(sdd)", (self.stream, float(x), float(y))))
        for _ in range(int(count)):
            for pressed in (True, False):
                self._session_call("NotifyPointerButton",
                                   GLib.Variant("(ib)", (BUTTONS[button], pressed)))
            time.sleep(CLICK_INTERVAL)

    def key(self, keysym):
        for pressed in (True, False):
            self._session_call("NotifyKeyboardKeysym", GLib.Variant("(ub)", (int(keysym), pressed)))


def main():
    shell = Shell(Gio.bus_get_sync(Gio.BusType.SESSION, None))
    commands = {"screenshot": shell.screenshot, "click": shell.click, "key": shell.key}
    print("ok", flush=True)
    for line in sys.stdin:
        words = line.split()
        try:
            commands[words[0]](*words[1:])
            print("ok", flush=True)
        except (KeyError, IndexError, TypeError, ValueError, RuntimeError, GLib.Error) as error:
            print(f"error {error}".replace("\n", " "), flush=True)


if __name__ == "__main__":
    main()
