#!/usr/bin/env bash
# The installed app in a real Xfce session: xfce4-panel with its status tray plugin (the status
# notifier watcher and host) and a clock, the xfwm4 window manager, the xfdesktop desktop and the
# xfsettingsd settings manager under Xvfb, with a private session bus and the loopback usage
# server, at Xfce's Window Scaling of SCALE (1 unless given). Finds the item on screen by its
# colour and clicks it as a person would. With TALLYFIN_XFCE_PICTURES set, the picture of the open
# panel is saved there as xfce-panel-<SCALE>x.png. The reply leaves 8 % of the 5-hour allowance
# in a calm week: the tray's figure is red and the item asks for attention.
# Usage: xfce_panel_test.sh BUILD_DIR SOURCE_DIR USAGE_SERVER [SCALE]
set -uo pipefail

build="$1"
source="$2"
server_binary="$3"
scale="${4:-1}"
port=$(sed -n 's/^TALLYFIN_LOOPBACK_PORT:STRING=//p' "$build/CMakeCache.txt")
expected_title="Codex H08%/D03%/W90%"
# The figure's red, which the calm week's green title does not share.
figure_colour="#FF453A"

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed (scripts/setup.sh installs it)"
    exit 77
fi

source "$source/scripts/lib/background_processes.sh"
source "$source/scripts/lib/virtual_screen.sh"
source "$source/scripts/lib/screen_colour.sh"
source "$source/scripts/lib/xsettings.sh"

fail() {
    echo "FAILED: $*"
    for log in "$tmp"/*.log "$tmp"/*.out; do
        [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
    done
    keep_tmp=1
    echo "screenshots and logs kept in $tmp"
    exit 1
}

for program in xfce4-panel xfwm4 xfdesktop xfsettingsd; do
    command -v "$program" >/dev/null 2>&1 || fail "$program is not installed (scripts/setup.sh installs it)"
done

visible_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not_visible_named() { ! visible_named "$1"; }
on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" --component loopback >/dev/null ||
    fail "cmake --install of the loopback variant"
app="$prefix/bin/tallyfin-loopback"

"$server_binary" --cert "$build/loopback-ca/server.pem" --key "$build/loopback-ca/server.key" \
    --port "$port" --port-file "$tmp/port" \
    --reply-file "$source/tools/usage_server/nearly-spent-usage.json" --log "$tmp/requests.txt" \
    >"$tmp/server.log" 2>&1 &
pids+=($!)
wait_until 10 test -s "$tmp/port" || fail "the usage server did not start on port $port"

# A screen of the size that the scale is made for: the desktop is laid out as at 1x.
start_virtual_screen "$((1280 * scale))x$((800 * scale))" || fail "Xvfb did not start"

# A throw-away user: the panel's settings come from its own xfconf channel file. The bus starts
# xfconfd on demand with the bus's own environment, so the folders are set before the bus.
export HOME="$tmp/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
channels="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$HOME/.codex" "$channels"
cp "$source/tests/app/xfce4-panel.xml" "$channels/xfce4-panel.xml"
# Settings > Appearance > Window Scaling, as xfsettingsd publishes it to GTK (and to the app).
cat >"$channels/xsettings.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xsettings" version="1.0">
  <property name="Gdk" type="empty">
    <property name="WindowScalingFactor" type="int" value="$scale"/>
  </property>
</channel>
XML
printf '{"tokens": {"access_token": "xfce-sample-token"}}\n' >"$HOME/.codex/auth.json"

dbus-daemon --session --nofork --nopidfile --print-address=6 6>"$tmp/bus" 2>"$tmp/dbus.log" &
pids+=($!)
wait_until 10 test -s "$tmp/bus" || fail "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/bus")"

xfwm4 >"$tmp/xfwm4.log" 2>&1 &
pids+=($!)
# As in a session, the settings are out before the panel starts, which takes its size once.
xfsettingsd --no-daemon >"$tmp/xfsettingsd.log" 2>&1 &
pids+=($!)
wait_until 20 xsettings_published || fail "xfsettingsd published no settings"
# The desktop window takes the focus when clicked, so that other windows lose it, as in a session.
xfdesktop >"$tmp/xfdesktop.log" 2>&1 &
pids+=($!)
xfce4-panel >"$tmp/panel.log" 2>&1 &
pids+=($!)
wait_until 20 on_bus org.kde.StatusNotifierWatcher || fail "the panel's tray registered no watcher"
panel_window() { xdotool search --onlyvisible --classname '^xfce4-panel$' 2>/dev/null | head -n 1; }
panel_shown() { [ -n "$(panel_window)" ]; }
wait_until 10 panel_shown || fail "the panel shows no window"
# The panel's size of 28 (xfce4-panel.xml, a pixel more with its border) at the window scaling,
# once xfsettingsd has told it; the app reads the scale once, as it starts.
panel_height=$((28 * scale))
panel_scaled() {
    eval "$(xdotool getwindowgeometry --shell "$(panel_window)")" &&
        [ "$HEIGHT" -ge "$panel_height" ] && [ "$HEIGHT" -lt $((panel_height + 28)) ]
}
wait_until 20 panel_scaled || fail "the panel is $HEIGHT pixels high, not about $panel_height"
eval "$(xdotool getwindowgeometry --shell "$(panel_window)")"
panel_geometry="${WIDTH}x${HEIGHT}+${X}+${Y}"

"$app" >"$tmp/app.out" 2>&1 &
app_pid=$!
pids+=($app_pid)
item="org.kde.StatusNotifierItem-$app_pid-1"

registered() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems 2>/dev/null | grep -q "\"$item"
}
wait_until 20 registered || fail "$item is not among the watcher's items"

# The pointer stays off the panel so that no tooltip covers the screenshots, which wait for the
# splash card to go.
xdotool mousemove 640 600
wait_until 10 not_visible_named '^Tallyfin$' || fail "the splash window did not go away"
item_in_tray() {
    import -window root "$tmp/tray.png" 2>/dev/null &&
        item_box=$(colour_box "$tmp/tray.png" "$panel_geometry" "$figure_colour")
}
wait_until 20 item_in_tray || fail "no $figure_colour pixels in the panel ($panel_geometry): see $tmp/tray.png"
read -r item_x item_y item_width item_height <<<"$item_box"
echo "the item shows at ${item_width}x${item_height}+${item_x}+${item_y} in the panel"

item_centre_x=$((item_x + item_width / 2))
xdotool mousemove "$item_centre_x" $((item_y + item_height / 2)) click 1
wait_until 10 visible_named '^Codex Usage$' || fail "a click on the item did not open the panel"
usage_panel=$(xdotool search --onlyvisible --name '^Codex Usage$' 2>/dev/null | head -n 1)
xdotool mousemove 640 600
sleep 0.5
import -window root "$tmp/panel-open.png"
if [ -n "${TALLYFIN_XFCE_PICTURES:-}" ]; then
    mkdir -p "$TALLYFIN_XFCE_PICTURES"
    cp "$tmp/panel-open.png" "$TALLYFIN_XFCE_PICTURES/xfce-panel-${scale}x.png"
fi
eval "$(xdotool getwindowgeometry --shell "$usage_panel")"
# The panel's width in the app's own pixels, as the source sets it, at the desktop's scale.
panel_points=$(sed -n 's/.*int panelWidth = \([0-9]*\);.*/\1/p' "$source/src/panels/usage_panel_view.h")
[ "$WIDTH" -ge $((panel_points * scale)) ] && [ "$WIDTH" -lt $((panel_points * (scale + 1))) ] ||
    fail "the panel is $WIDTH pixels wide; at a scale of $scale it is $((panel_points * scale))"
[ "$Y" -ge $((item_y + item_height)) ] ||
    fail "the panel's top is at y=$Y, above the item's bottom edge at y=$((item_y + item_height))"
[ "$X" -le "$item_centre_x" ] && [ "$item_centre_x" -le $((X + WIDTH)) ] ||
    fail "the panel spans x=$X to $((X + WIDTH)), not under the item at x=$item_centre_x"

xdotool mousemove 320 600 click 1
wait_until 10 not_visible_named '^Codex Usage$' ||
    fail "a click on the desktop did not close the panel: see $tmp/panel-open.png"
import -window root "$tmp/panel-closed.png"

# The ToolTip property is (icon name, icon pixmaps, title, text); its title is the second string.
tooltip_reply() {
    dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip 2>&1
}
tooltip_title_is() {
    [ "$(tooltip_reply | sed -n 's/^ *string "\(.*\)"$/\1/p' | sed -n 2p)" = "$1" ]
}
wait_until 20 tooltip_title_is "$expected_title" ||
    fail "the item's tooltip title is not '$expected_title': $(tooltip_reply | tr -s ' \n' ' ')"
tooltip_reply | grep -q '5-hour allowance at this pace: runs out in' ||
    fail "the tooltip does not name the 5-hour allowance: $(tooltip_reply | tr -s ' \n' ' ')"
status_reply() {
    dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:Status 2>&1
}
status_reply | grep -q 'string "NeedsAttention"' ||
    fail "the item does not ask for attention: $(status_reply | tr -s ' \n' ' ')"

echo "PASSED"
