"""What a shell built on mutter or muffin (GNOME Shell, Cinnamon) needs around it in a container
without systemd: a stand-in for the system bus, and systemd's seats out of its sight."""

import os

from harness.waiting import wait_until

# The shell will not start without a system bus, and copes with the system services being absent.
SYSTEM_BUS = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def start_system_bus(session):
    """A system bus stand-in of the session's own, which its programs find through
    DBUS_SYSTEM_BUS_ADDRESS."""
    folder = session.context.folder
    socket = folder / "system-bus-socket"
    (folder / "system-bus.conf").write_text(SYSTEM_BUS.format(socket=socket))
    session.start_program("system-bus", ["dbus-daemon", f"--config-file={folder / 'system-bus.conf'}",
                                         "--nofork", "--nopidfile"])
    wait_until(socket.exists, 10, "the system bus stand-in did not start")
    session.set_environment(DBUS_SYSTEM_BUS_ADDRESS=f"unix:path={socket}")


def without_systemd_seats(command) -> list:
    """`command` where /run/systemd looks empty: with seats there and no logind on the bus, mutter
    and muffin wait for a seat that never comes."""
    if not os.path.isdir("/run/systemd/seats"):
        return list(command)
    user_namespace = [] if os.getuid() == 0 else ["--map-root-user"]
    return ["unshare", *user_namespace, "--mount", "sh", "-c",
            'mount -t tmpfs tmpfs /run/systemd && exec "$@"', "sh", *command]
