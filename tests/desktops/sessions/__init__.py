"""The desktops the desktop check runs the app on, by the names `make test-desktops` and the
pictures give them. A desktop is a session (sessions/session.py) with a few facts of its own."""

from sessions.awesome import Awesome, AwesomeNoTray
from sessions.budgie import Budgie
from sessions.cinnamon import Cinnamon
from sessions.gnome import GnomeWayland, GnomeX11
from sessions.i3 import I3, I3NoTray, I3Top
from sessions.lxqt import Lxqt
from sessions.mate import Mate
from sessions.openbox_tint2 import OpenboxTint2
from sessions.plasma import Plasma, PlasmaWayland, PlasmaWaylandNative
from sessions.sway import Sway, SwayNative

DESKTOPS = {
    "plasma": Plasma,
    "gnome-x11": GnomeX11,
    "gnome-wayland": GnomeWayland,
    "sway": Sway,
    "sway-native": SwayNative,
    "plasma-wayland": PlasmaWayland,
    "plasma-wayland-native": PlasmaWaylandNative,
    "openbox-tint2": OpenboxTint2,
    "i3": I3,
    "i3-top": I3Top,
    "i3-no-tray": I3NoTray,
    "awesome": Awesome,
    "awesome-no-tray": AwesomeNoTray,
    "mate": Mate,
    "cinnamon": Cinnamon,
    "lxqt": Lxqt,
    "budgie": Budgie,
}
