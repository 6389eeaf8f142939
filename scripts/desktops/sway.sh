# sway 1.7 as a headless Wayland compositor (wlroots' headless backend, software rendering) with
# waybar 0.9 along the top, whose tray is the status notifier watcher and host; the app is an X11
# client of sway's Xwayland (sway-native.sh runs it on Wayland itself). sway will not run as
# root, so it runs as user 1000 of a user namespace. Pictures come from grim, clicks and keys
# from wayland_input.c. waybar activates the item on a left click.

source "$desktops/wayland_input.sh"

# waybar draws the item's menu itself and tells the item nothing as it shows it.
menu_click=()
panel_click=(left 1)

start_desktop() {
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    mkdir -p "$XDG_CONFIG_HOME/waybar"
    cat >"$XDG_CONFIG_HOME/waybar/config" <<CONFIG
{"layer": "top", "position": "top", "height": 30, "modules-left": ["sway/workspaces"],
 "modules-center": ["sway/window"], "modules-right": ["tray", "clock"],
 "tray": {"icon-size": 22, "spacing": 8}}
CONFIG
    cat >"$tmp/sway.conf" <<CONFIG
output HEADLESS-1 resolution ${screen_width}x${screen_height} position 0 0
xwayland force
bar {
    swaybar_command waybar
}
CONFIG
    # Xwayland runs its keymap compiler as the user and group it runs as, so both are mapped.
    (WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        exec unshare --user --map-user=1000 --map-group=1000 sway --verbose -c "$tmp/sway.conf") \
        >"$tmp/sway.log" 2>&1 &
    pids+=($!)
    wait_until 20 sway_socket_ready || { echo "sway did not start"; return 1; }
    export SWAYSOCK WAYLAND_DISPLAY
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n 1)
    WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -n 1)
    wait_until 20 xwayland_started || { echo "sway started no Xwayland"; return 1; }
    export DISPLAY
    DISPLAY=$(sed -n 's/^.*Starting Xwayland on \(:[0-9]*\).*$/\1/p' "$tmp/sway.log" | head -n 1)
    start_wayland_input || return 1
    wait_until 30 tray_host_ready || { echo "waybar's tray registered no host"; return 1; }
}

sway_socket_ready() { ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock >/dev/null 2>&1; }
xwayland_started() { grep -q 'Starting Xwayland on :' "$tmp/sway.log"; }

screen_shot() { grim "$1"; }

# The bar's strip is what the focused workspace leaves of the output.
panel_strip() {
    swaymsg -t get_workspaces 2>/dev/null | /usr/bin/python3 -c '
import json, sys
workspace = next(w for w in json.load(sys.stdin) if w["focused"])
rect = workspace["rect"]
if rect["y"] > 0:
    print(0, 0, rect["width"], rect["y"])
else:
    sys.exit(1)'
}

window_geometry() {
    swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def find(node):
    if node.get("name") == sys.argv[1] and node.get("visible"):
        return node["rect"]
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
rect = find(json.load(sys.stdin))
if not rect:
    sys.exit(1)
print(rect["x"], rect["y"], rect["width"], rect["height"])' "$1"
}
