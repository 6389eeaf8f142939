"""Fixtures of the desktop check: the desktop's session (its screen, buses, compositor or window
manager and tray host, sessions/), the loopback app running on it against a usage server whose
reply leaves 8 % of the 5-hour allowance, the run's checks, and the folder of its pictures. A
failed run leaves a picture of the screen taken the desktop's own way."""

import os
import pathlib
import shutil
import subprocess

import pytest

from app_on_desktop import AppOnDesktop
from checks import Checks
from sessions import DESKTOPS
from sessions.session import SessionContext

# Calls a host makes on the item and its menu: Activate, and the menu's Event ("opened",
# "closed") and AboutToShow.
HOST_CALLS = ("type='method_call',interface='com.canonical.dbusmenu'",
              "type='method_call',interface='org.kde.StatusNotifierItem'")


def pytest_generate_tests(metafunc):
    if "desktop_name" in metafunc.fixturenames:
        names = metafunc.config.getoption("--desktop") or list(DESKTOPS)
        unknown = [name for name in names if name not in DESKTOPS]
        if unknown:
            raise pytest.UsageError(f"no desktop named {', '.join(unknown)}; "
                                    f"the desktops are {', '.join(DESKTOPS)}")
        metafunc.parametrize("desktop_name", names)


def user_namespace_given() -> bool:
    return subprocess.run(["unshare", "--user", "--map-user=1000", "--map-group=1000", "true"],
                          capture_output=True).returncode == 0


@pytest.fixture
def pictures(request, build) -> pathlib.Path:
    folder = pathlib.Path(request.config.getoption("--pictures") or build.folder / "desktops")
    folder.mkdir(parents=True, exist_ok=True)
    return folder


@pytest.fixture
def desktop(request, desktop_name, processes, home, start_screen, start_session_bus):
    """The desktop's session, started, with its tray host up. TALLYFIN_DESKTOP_SCALE=2 runs it at
    a scaling factor of 2 (GNOME on X11 takes it), on a screen made for it."""
    kind = DESKTOPS[desktop_name]
    for program in kind.programs:
        assert shutil.which(program), \
            f"{program} is not installed (scripts/setup.sh or scripts/setup-desktops.sh installs it)"
    if kind.needs_user_namespace and not user_namespace_given():
        pytest.skip("this machine gives no user namespace, and the compositor will not run as root")
    context = SessionContext(processes, start_screen, start_session_bus,
                             int(os.environ.get("TALLYFIN_DESKTOP_SCALE", "1")))
    session = kind(context)
    print(f"{desktop_name}: starting the desktop")
    session.start()
    yield session
    report = getattr(request.node, "report_call", None)
    if report is not None and report.failed:
        picture = processes.folder / "failure-desktop.png"
        if session.display is not None and session.screenshot(picture):
            print(f"{desktop_name}: the screen at the failure: {picture}")


@pytest.fixture
def app_on_desktop(desktop, processes, nearly_spent_server, home, installed, start_app):
    home.sign_in("desktop-sample-token")
    host_calls = processes.folder / "host-calls.log"
    processes.start("host-calls", ["dbus-monitor", "--session", *HOST_CALLS])
    app = start_app("desktop", launcher=desktop.app_launcher)
    return AppOnDesktop(desktop, installed.loopback_app, app, host_calls)


@pytest.fixture
def checks(desktop_name, desktop, processes) -> Checks:
    return Checks(desktop_name, desktop, processes.folder)
