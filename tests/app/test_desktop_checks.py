"""The desktop checks of scripts/desktops on the desktops that `make test` has, each a real host
nobody here wrote: sway with waybar, headless, with the app through Xwayland (sway) and as a
native Wayland client (sway-native); and openbox with tint2, whose X11 system tray speaks only
XEmbed (openbox-tint2). check_desktop.sh finds the item by its colour, opens its menu and its
panel with the desktop's clicks, closes the panel with Escape, a second click on the item and a
click elsewhere, and prints a line a check; on tint2, the tray then leaves (the strip stands in)
and comes back (the icon is embedded again). Pictures go to <build>/desktops."""

import re
import shutil
import subprocess

import pytest

DESKTOPS = {
    "sway": ("sway", "waybar", "grim", "Xwayland", "wayland-scanner", "cc"),
    "sway-native": ("sway", "waybar", "grim", "Xwayland", "wayland-scanner", "cc"),
    "openbox-tint2": ("Xvfb", "openbox", "tint2"),
}


def user_namespace_given() -> bool:
    return subprocess.run(["unshare", "--user", "--map-user=1000", "--map-group=1000", "true"],
                          capture_output=True).returncode == 0


@pytest.mark.parametrize("desktop", list(DESKTOPS))
def test_the_desktop_check_passes_every_check(build, processes, desktop):
    for program in DESKTOPS[desktop]:
        assert shutil.which(program), f"{program} is not installed (scripts/setup.sh installs it)"
    if desktop.startswith("sway") and not user_namespace_given():
        pytest.skip("this machine gives no user namespace, and sway will not run as root")

    done = processes.run(["bash", build.source / "scripts" / "desktops" / "check_desktop.sh",
                          desktop, build.folder, build.folder / "desktops"], timeout=280)
    print(done.stdout + done.stderr)

    failures = re.findall(rf"^{re.escape(desktop)}: FAILED: (.*)$", done.stdout, re.M)
    assert failures == []
    assert re.search(rf"^{re.escape(desktop)}: [1-9][0-9]* passed, 0 failed$", done.stdout, re.M)
    assert done.returncode == 0
