#!/usr/bin/env bash
# Runs the loopback app against the sample usage server on one real desktop, and uses it there as
# a person would: finds the item in the desktop's panel by its red (the reply leaves little of the
# 5-hour allowance), opens its menu and its panel with the desktop's own clicks, closes the panel
# with Escape, a second click on the item and a click on the desktop. Saves pictures of the
# tray, the menu and the panel as PICTURES/DESKTOP-{tray,menu,panel}.png (and the app's own
# tooltip as DESKTOP-tooltip.png) and prints one line a check.
# A desktop file (DESKTOP.sh) starts the desktop and says how to click, type and take pictures
# there; it may name the app's environment (app_environment, to run it natively on Wayland), how
# to find a shown window where xdotool does not see it (window_geometry), and how to tell the
# panel's entry in the desktop's task manager (in_task_manager) where it has one, and that the
# item has no label there (item_label=none) where the host would draw it in its icon's place. Its
# tray may be a status notifier host (item_kind=sni, the default), an X11 system tray that embeds
# the app's icon (item_kind=xembed, with tray_class naming the tray program's window class), or
# there may be none, where the app shows its strip (item_kind=strip).
# Usage: check_desktop.sh DESKTOP BUILD_DIR PICTURES_DIR
set -uo pipefail

desktop="$1"
build="$2"
pictures="$3"
desktops="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$desktops/../.." && pwd)"
# TALLYFIN_DESKTOP_SCALE=2 runs GNOME on X11 at its scaling factor of 2, on a screen made for it.
scale="${TALLYFIN_DESKTOP_SCALE:-1}"
screen_width=$((1280 * scale))
screen_height=$((800 * scale))

source "$source_dir/scripts/lib/background_processes.sh"
source "$source_dir/scripts/lib/virtual_screen.sh"
source "$source_dir/scripts/lib/screen_colour.sh"
source "$desktops/sample_app.sh"
# The app as an X11 client, and its windows through the X server.
app_environment=()
# window_geometry TITLE: prints "X Y WIDTH HEIGHT" of the shown window of that title, or fails.
window_geometry() {
    local window
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X $Y $WIDTH $HEIGHT"
}

item_kind=sni
source "$desktops/session.sh"
source "$desktops/x11_tray.sh"
source "$desktops/$desktop.sh"
# The app's own menu, where no host draws one.
if [ "$item_kind" != sni ]; then
    menu_is_open() { app_menu_is_open; }
    menu_is_closed() { ! app_menu_is_open; }
fi

# The reply leaves 8 % of the 5-hour allowance in a calm week: the item asks for attention, and
# every tray draws it in red (the figure, or GNOME's symbol), which nothing else on the panel is.
sample_reply="$source_dir/tools/usage_server/nearly-spent-usage.json"
expected_title="Codex H08%/D03%/W90%"
item_colour="#FF453A"

failed=0
passed=0
check() {
    local what="$1"
    shift
    if "$@"; then
        echo "$desktop: ok: $what"
        passed=$((passed + 1))
    else
        echo "$desktop: FAILED: $what"
        failed=$((failed + 1))
        keep_tmp=1
    fi
}

finish() {
    if [ -n "${keep_tmp:-}" ]; then
        echo "$desktop: logs kept in $tmp"
    fi
    echo "$desktop: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}

# Ends the run when what the remaining checks need failed; they count as one failure.
give_up() {
    echo "$desktop: FAILED: $*"
    failed=$((failed + 1))
    keep_tmp=1
    finish
}

missing=$(sample_app_missing) && give_up "$missing"
desktop_x=$((screen_width / 4))
desktop_y=$((screen_height / 2))

use_sample_home
mkdir -p "$pictures"
rm -f "$pictures/$desktop"-{tray,tooltip,menu,panel}.png
start_sample_server >"$tmp/server-start.txt" || give_up "$(cat "$tmp/server-start.txt")"

echo "$desktop: starting the desktop"
start_desktop >"$tmp/desktop-start.txt" || give_up "$(tail -n 1 "$tmp/desktop-start.txt")"

# What the host asks of the item and its menu: Activate, and the menu's Event ("opened",
# "closed") and AboutToShow calls.
dbus-monitor --session "type='method_call',interface='com.canonical.dbusmenu'" \
    "type='method_call',interface='org.kde.StatusNotifierItem'" >"$tmp/host-calls.txt" 2>&1 &
pids+=($!)

"${app_environment[@]}" "$app" >"$tmp/app.out" 2>&1 &
app_pid=$!
pids+=($app_pid)
item="org.kde.StatusNotifierItem-$app_pid-1"

# The ToolTip property is (icon name, icon pixmaps, title, text); its title is the second string.
item_property() {
    dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem "string:$1" 2>/dev/null
}
tooltip_title_is() {
    [ "$(item_property ToolTip | sed -n 's/^ *string "\(.*\)"$/\1/p' | sed -n 2p)" = "$1" ]
}
label_is() { item_property XAyatanaLabel | grep -q "string \"$1\""; }
item_properties() {
    dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
        org.freedesktop.DBus.Properties.GetAll string:org.kde.StatusNotifierItem 2>/dev/null
}
# The item answers with its properties, and the label is not among them.
has_no_label() {
    local properties
    properties=$(item_properties) && grep -q '"IconPixmap"' <<<"$properties" &&
        ! grep -q '"XAyatanaLabel"' <<<"$properties"
}
asks_for_attention() { item_property Status | grep -q 'string "NeedsAttention"'; }

case "$item_kind" in
sni)
    # The item registers by its object path, so watchers list it by its connection's unique name.
    registered() {
        local connection
        connection=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetNameOwner "string:$item" 2>/dev/null | sed -n 's/^ *string "\(.*\)"$/\1/p')
        [ -n "$connection" ] && watcher_property RegisteredStatusNotifierItems | grep -q "\"$connection[/@]"
    }
    wait_until 20 registered || give_up "$item is not among the watcher's items"
    echo "$desktop: ok: the item registers with the desktop's watcher"
    passed=$((passed + 1))

    # A host that draws any label in place of the icon gets none (item_label=none).
    if [ "${item_label:-title}" = none ]; then
        check "the item has no label" wait_until 20 has_no_label
    else
        check "the item's label is the title text" wait_until 20 label_is "$expected_title"
    fi
    check "the item's tooltip title is the title text" wait_until 5 tooltip_title_is "$expected_title"
    check "the item asks for attention with 8 % of the 5-hour allowance left" asks_for_attention
    ;;
xembed)
    wait_until 20 icon_docked || give_up "the app's icon is not embedded in the ${tray_class}'s tray"
    echo "$desktop: ok: the app's icon is embedded in the ${tray_class}'s tray"
    passed=$((passed + 1))
    ;;
strip)
    wait_until 20 window_geometry "$expected_title" >/dev/null || give_up "the strip does not show"
    echo "$desktop: ok: the strip shows the title"
    passed=$((passed + 1))
    ;;
esac

# The item in the panel, by its colour, once the splash card has gone. The pointer rests away
# from the panel.
splash_gone() { ! window_geometry Tallyfin >/dev/null; }
# The window that a tray embeds bears the app's name too.
if [ "$item_kind" = xembed ]; then
    splash_gone() {
        local window icon
        icon=$(embedded_icon)
        for window in $(xdotool search --onlyvisible --name '^Tallyfin$' 2>/dev/null); do
            [ "$window" = "$icon" ] || return 1
        done
    }
fi
wait_until 10 splash_gone || give_up "the splash window did not go away"
read -r strip_x strip_y strip_width strip_height < <(panel_strip) || give_up "no panel in the work area"
# The strip is a panel of its own, which the desktop's may not hold (awesome's wibar).
if [ "$item_kind" = strip ]; then
    read -r strip_x strip_y strip_width strip_height < <(strip_geometry) ||
        give_up "the strip went away"
fi
screen_click $((screen_width / 4)) $((screen_height / 2)) left 0
# The strip draws the title's light text on its dark pill, at the right end of its window.
item_in_tray() {
    screen_shot "$tmp/tray.png" || return 1
    if [ "$item_kind" = strip ]; then
        item_box=$(light_box "$tmp/tray.png" "${strip_width}x${strip_height}+${strip_x}+${strip_y}")
    else
        item_box=$(colour_box "$tmp/tray.png" "${strip_width}x${strip_height}+${strip_x}+${strip_y}" \
            "$item_colour")
    fi
}
wait_until 20 item_in_tray || {
    cp "$tmp/tray.png" "$pictures/$desktop-tray.png"
    give_up "no $item_colour pixels in the panel: see $pictures/$desktop-tray.png"
}
cp "$tmp/tray.png" "$pictures/$desktop-tray.png"
read -r item_x item_y item_width item_height <<<"$item_box"
item_centre_x=$((item_x + item_width / 2))
item_centre_y=$((item_y + item_height / 2))
echo "$desktop: ok: the item shows in the panel in red," \
    "at ${item_width}x${item_height}+${item_x}+${item_y}"
passed=$((passed + 1))
if [ "$item_kind" = xembed ]; then
    # xdotool's search gives up on a window that goes while it looks (the splash card's).
    read_icon_box() { icon_box=$(icon_geometry); }
    wait_until 5 read_icon_box
    read -r icon_x icon_y icon_width icon_height <<<"$icon_box"
    red_in_icon() {
        [ "$item_x" -ge "$icon_x" ] && [ $((item_x + item_width)) -le $((icon_x + icon_width)) ] &&
            [ "$item_y" -ge "$icon_y" ] && [ $((item_y + item_height)) -le $((icon_y + icon_height)) ]
    }
    check "the red figure is the embedded icon (${icon_width}x${icon_height}+${icon_x}+${icon_y})" red_in_icon
fi
# Where the app draws its own tooltip, it shows the title when the pointer rests on the item.
if [ "$item_kind" != sni ]; then
    screen_click "$item_centre_x" "$item_centre_y" left 0
    if wait_until 5 app_tooltip_shown; then
        sleep 0.3
        screen_shot "$pictures/$desktop-tooltip.png"
        echo "$desktop: ok: the item shows its tooltip on hover"
        passed=$((passed + 1))
    else
        check "the item shows its tooltip on hover" false
    fi
    screen_click "$desktop_x" "$desktop_y" left 0
    wait_until 5 eval '! app_tooltip_shown'
fi

activations() { grep -c 'member=Activate$' "$tmp/host-calls.txt"; }
panel_is_open() { window_geometry 'Codex Usage' >/dev/null; }
panel_is_closed() { ! panel_is_open; }

# A desktop whose tray tells the item nothing as it shows the menu (waybar) names no menu click.
if [ ${#menu_click[@]} -gt 0 ]; then
    screen_click "$item_centre_x" "$item_centre_y" "${menu_click[@]}"
    sleep 1.5
    screen_shot "$pictures/$desktop-menu.png"
    check "the desktop's menu click opens the item's menu" menu_is_open
    check "the desktop's menu click leaves the panel closed" panel_is_closed

    # Back to a quiet desktop: the menu closed, and the panel too if the click opened it (a click
    # on the desktop, or else the item's Activate, which toggles it).
    if menu_is_open; then
        screen_escape
        wait_until 5 menu_is_closed
    fi
    if panel_is_open; then
        screen_click "$desktop_x" "$desktop_y" left 1
        if ! wait_until 5 panel_is_closed; then
            if [ "$item_kind" = sni ]; then
                dbus-send --session --type=method_call --dest="$item" /StatusNotifierItem \
                    org.kde.StatusNotifierItem.Activate int32:0 int32:0
            else
                screen_click "$item_centre_x" "$item_centre_y" left 1
            fi
        fi
        wait_until 5 panel_is_closed || give_up "the panel that the menu click opened stays open"
    fi
fi

activations_before=$(activations)
activated() { [ "$(activations)" -gt "$activations_before" ]; }
screen_click "$item_centre_x" "$item_centre_y" "${panel_click[@]}"
if [ "$item_kind" = sni ]; then
    check "the desktop's panel click activates the item" wait_until 5 activated
fi
if ! wait_until 10 panel_is_open; then
    screen_shot "$pictures/$desktop-panel.png"
    echo "$desktop: FAILED: the desktop's panel click opens the panel (its place and closing unchecked)"
    failed=$((failed + 1))
    keep_tmp=1
    finish
fi
echo "$desktop: ok: the desktop's panel click opens the panel"
passed=$((passed + 1))
# The pointer rests on the item after the click, where the host's tooltip (or the app's own)
# would cover the panel.
if [ "$item_kind" = sni ]; then
    check "the item's tooltip is empty while the panel is open" wait_until 5 tooltip_title_is ""
else
    check "no tooltip shows over the open panel" eval '! wait_until 2 app_tooltip_shown'
fi
# Until the extension has seen Activate work, its first click of a double click opens the menu.
if menu_is_open; then
    screen_escape
    wait_until 5 menu_is_closed
fi
screen_click "$desktop_x" "$desktop_y" left 0
sleep 1
screen_shot "$pictures/$desktop-panel.png"
read -r X Y WIDTH HEIGHT < <(window_geometry 'Codex Usage')
panel_at_item() {
    [ "$X" -le "$item_centre_x" ] && [ "$item_centre_x" -le $((X + WIDTH)) ] || return 1
    # Below a panel (or the app's strip) in the screen's upper half, above one in its lower half.
    if [ $((strip_y + strip_height / 2)) -lt $((screen_height / 2)) ]; then
        [ "$Y" -ge $((strip_y + strip_height - 1)) ] && [ "$Y" -le $((strip_y + strip_height + 40)) ]
    else
        [ $((Y + HEIGHT)) -le $((strip_y + 1)) ] && [ $((Y + HEIGHT)) -ge $((strip_y - 40)) ]
    fi
}
check "the panel opens at the item, beside the desktop's panel (${WIDTH}x${HEIGHT}+${X}+${Y})" panel_at_item
if declare -F in_task_manager >/dev/null; then
    check "the open panel has no entry in the task manager" eval '! in_task_manager "Codex Usage"'
fi

# Escape closes it, every time it is pressed in an open panel.
open_panel() {
    panel_is_open && return 0
    screen_click "$item_centre_x" "$item_centre_y" "${panel_click[@]}"
    wait_until 10 panel_is_open || return 1
    if menu_is_open; then
        screen_escape
        wait_until 5 menu_is_closed
    fi
    screen_click "$desktop_x" "$desktop_y" left 0
}
escapes=0
for attempt in 1 2 3; do
    open_panel || break
    screen_escape
    wait_until 5 panel_is_closed && escapes=$((escapes + 1))
done
check "Escape closes the panel ($escapes of 3)" test "$escapes" -eq 3

# A second click on the item closes it, and it stays closed.
stays_closed() { wait_until 10 panel_is_closed && ! wait_until 1 panel_is_open; }
if open_panel; then
    screen_click "$item_centre_x" "$item_centre_y" "${panel_click[@]}"
    check "a second click on the item closes the panel" stays_closed
    if menu_is_open; then
        screen_escape
        wait_until 5 menu_is_closed
    fi
else
    check "a second click on the item closes the panel (it did not open again)" false
fi

open_panel
screen_click "$desktop_x" "$desktop_y" left 1
check "a click on the desktop closes the panel" wait_until 10 panel_is_closed
# What a desktop checks besides (more_checks), after these.
if declare -F more_checks >/dev/null; then
    more_checks
fi
echo "$desktop: pictures in $pictures/$desktop-{tray,menu,panel}.png"
finish
