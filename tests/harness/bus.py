"""A private D-Bus session bus, and what the suites ask of it through dbus-send."""

import os
import pathlib
import re

from harness.processes import Processes
from harness.waiting import wait_until

DBUS = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")
PROPERTIES = "org.freedesktop.DBus.Properties"


class Bus:
    def __init__(self, processes: Processes, address: str, daemon):
        self.processes = processes
        self.address = address
        self.daemon = daemon

    def send(self, destination: str, path: str, method: str, *arguments: str,
             reply: bool = True) -> str:
        """The printed reply of a call; empty when it failed."""
        kind = ["--print-reply"] if reply else ["--type=method_call"]
        return self.processes.output(["dbus-send", "--session", *kind, f"--dest={destination}",
                                      path, method, *arguments])

    def call(self, destination: str, path: str, method: str, *arguments: str) -> bool:
        """Sends a call without waiting for its reply; whether it could be sent."""
        done = self.processes.run(["dbus-send", "--session", "--type=method_call",
                                   f"--dest={destination}", path, method, *arguments])
        return done.returncode == 0

    def get(self, destination: str, path: str, interface: str, name: str) -> str:
        return self.send(destination, path, f"{PROPERTIES}.Get", f"string:{interface}",
                         f"string:{name}")

    def get_all(self, destination: str, path: str, interface: str) -> str:
        return self.send(destination, path, f"{PROPERTIES}.GetAll", f"string:{interface}")

    def has_owner(self, name: str) -> bool:
        return "boolean true" in self.send(DBUS[0], "/", "org.freedesktop.DBus.NameHasOwner",
                                           f"string:{name}")

    def owner_pid(self, name: str) -> str:
        reply = self.send(*DBUS[:2], "org.freedesktop.DBus.GetConnectionUnixProcessID",
                          f"string:{name}")
        found = re.search(r"uint32 (\d+)", reply)
        return found.group(1) if found else ""

    def owner(self, name: str) -> str:
        found = re.search(r'string "(.*)"', self.send(*DBUS[:2], "org.freedesktop.DBus.GetNameOwner",
                                                      f"string:{name}"))
        return found.group(1) if found else ""

    def names(self) -> list[str]:
        return re.findall(r'string "(.*)"', self.send(*DBUS[:2], "org.freedesktop.DBus.ListNames"))

    def round_trip(self):
        """A call the bus answers itself: whatever was sent before has been passed on by then."""
        self.send(*DBUS[:2], "org.freedesktop.DBus.GetId")

    def stop(self):
        Processes.stop(self.daemon)


def start_bus(processes: Processes, socket: pathlib.Path = None) -> Bus:
    """A private session bus; at the path `socket` when given, so that a later bus can take the
    address of one taken away (as a systemd user session names its bus: the path alone, which a
    new bus answers too). Services it starts inherit the test's environment as it is now."""
    reader, writer = os.pipe()
    command = ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={writer}"]
    if socket:
        command.append(f"--address=unix:path={socket}")
    daemon = processes.start("dbus", command, pass_fds=(writer,))
    os.close(writer)
    with os.fdopen(reader) as printed:
        address = printed.readline().strip()
    if not address:
        raise AssertionError("dbus-daemon did not start")
    if socket:
        address = f"unix:path={socket}"
    processes.environment["DBUS_SESSION_BUS_ADDRESS"] = address
    bus = Bus(processes, address, daemon)
    wait_until(lambda: bus.send(*DBUS[:2], "org.freedesktop.DBus.GetId"), 10,
               "dbus-daemon does not answer")
    return bus
