"""sway 1.7 as a headless Wayland compositor (wlroots' headless backend, software rendering) with
waybar 0.9 along the top, whose tray is the status notifier watcher and host; the app is an X11
client of sway's Xwayland, or a native Wayland client (SwayNative). sway will not run as root, so
it runs as user 1000 of a user namespace. Pictures come from grim, clicks and keys from
wayland_input.c. waybar activates the item on a left click."""

import json
import pathlib
import re

from harness.waiting import wait_until
from harness.x11 import Rect
from sessions.session import Session
from sessions.wayland_input import WaylandInput, start_wayland_input

WAYBAR = {"layer": "top", "position": "top", "height": 30, "modules-left": ["sway/workspaces"],
          "modules-center": ["sway/window"], "modules-right": ["tray", "clock"],
          "tray": {"icon-size": 22, "spacing": 8}}


class Sway(WaylandInput, Session):
    programs = ("sway", "waybar", "grim", "Xwayland", "wayland-scanner", "cc")
    # waybar draws the item's menu itself and tells the item nothing as it shows it.
    menu_click = None
    needs_user_namespace = True

    def start(self):
        folder, environment = self.context.folder, self.context.environment
        self.set_environment(XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP="sway")
        self.start_session_bus()
        waybar = pathlib.Path(environment["XDG_CONFIG_HOME"]) / "waybar"
        waybar.mkdir(parents=True, exist_ok=True)
        (waybar / "config").write_text(json.dumps(WAYBAR))
        (folder / "sway.conf").write_text(
            f"output HEADLESS-1 resolution {self.width}x{self.height} position 0 0\n"
            "xwayland force\nbar {\n    swaybar_command waybar\n}\n")
        # Xwayland runs its keymap compiler as the user and group it runs as, so both are mapped.
        self.start_program("sway", ["unshare", "--user", "--map-user=1000", "--map-group=1000",
                                    "sway", "--verbose", "-c", folder / "sway.conf"],
                           extra_environment={"WLR_BACKENDS": "headless",
                                              "WLR_LIBINPUT_NO_DEVICES": "1",
                                              "WLR_RENDERER": "pixman"})
        runtime_folder = pathlib.Path(environment["XDG_RUNTIME_DIR"])
        socket = wait_until(lambda: next(iter(runtime_folder.glob("sway-ipc.*.sock")), None), 20,
                            "sway did not start")
        wayland = next(path.name for path in sorted(runtime_folder.glob("wayland-*"))
                       if not path.name.endswith(".lock"))
        self.set_environment(SWAYSOCK=str(socket), WAYLAND_DISPLAY=wayland)
        xwayland = wait_until(lambda: re.search(r"Starting Xwayland on (:\d+)",
                                                (folder / "sway.log").read_text(errors="replace")),
                              20, "sway started no Xwayland")
        self.use_display(xwayland.group(1))
        self.input = start_wayland_input(self.processes)
        self.wait_for_tray_host(30, "waybar's tray")

    def screenshot(self, path) -> bool:
        return self.processes.run(["grim", str(path)]).returncode == 0

    def _sway(self, kind: str):
        text = self.processes.output(["swaymsg", "-t", kind])
        return json.loads(text) if text else None

    def panel_strip(self):
        """The bar's band is what the focused workspace leaves of the output."""
        workspaces = self._sway("get_workspaces") or []
        rect = next((w["rect"] for w in workspaces if w["focused"]), None)
        if rect is None or rect["y"] <= 0:
            return None
        return Rect(0, 0, rect["width"], rect["y"])

    def window_geometry(self, title: str):
        def find(node):
            if node.get("name") == title and node.get("visible"):
                return node["rect"]
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                found = find(child)
                if found:
                    return found
            return None

        tree = self._sway("get_tree")
        rect = find(tree) if tree else None
        return Rect(rect["x"], rect["y"], rect["width"], rect["height"]) if rect else None


class SwayNative(Sway):
    app_launcher = ("env", "-u", "DISPLAY", "QT_QPA_PLATFORM=wayland")
