# Sourced by the desktops where the app shows its strip under a window manager that may frame,
# stretch, close or hide it: the strip has no title bar, its whole window takes the click that
# opens the panel under the pill, it stays when the window manager closes it, and a second start
# brings it back once hidden. The desktop names how its window manager closes a window
# (close_strip).

strip_window() { xdotool search --onlyvisible --name "^$expected_title\$" 2>/dev/null | head -n 1; }

# The window manager's frame around WINDOW is its top-level window, the one right below the root.
frame_geometry() {
    local window="$1" root parent
    root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    while :; do
        parent=$(xwininfo -children -id "$window" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -n "$parent" ] || return 1
        [ "$((parent))" -eq "$((root))" ] && break
        window="$parent"
    done
    xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

strip_survives() {
    local strip width height frame_width frame_height
    strip=$(strip_window)
    [ -n "$strip" ] || { check "the strip shows before the window manager closes it" false; return; }
    local x y
    read -r x y width height < <(x11_geometry "$strip")
    read -r frame_width frame_height < <(frame_geometry "$strip")
    # A border of a few pixels is the window manager's way with every window; a title bar is not.
    no_title_bar() { [ $((frame_height - height)) -le 4 ] && [ $((frame_width - width)) -le 4 ]; }
    check "the window manager gives the strip no title bar (${width}x${height} in ${frame_width}x${frame_height})" \
        no_title_bar

    # The far left end of a stretched strip opens the panel too, under the pill.
    if [ "$width" -gt $((item_width * 2)) ]; then
        screen_click $((x + 4)) $((y + height / 2)) left 1
        opened_under_pill() {
            wait_until 10 panel_is_open || return 1
            local px py pwidth pheight
            read -r px py pwidth pheight < <(window_geometry 'Codex Usage')
            [ "$px" -le "$item_centre_x" ] && [ "$item_centre_x" -le $((px + pwidth)) ]
        }
        check "a click at the stretched strip's far end opens the panel under the pill" opened_under_pill
        screen_click "$desktop_x" "$desktop_y" left 1
        wait_until 10 panel_is_closed
    fi

    strip_back() { [ -n "$(strip_window)" ]; }
    close_strip
    # It may go for a moment: it shows again right after the close.
    sleep 1
    check "the strip is back after the window manager closes it" wait_until 10 strip_back

    strip=$(strip_window)
    [ -n "$strip" ] && xdotool windowunmap "$strip"
    "${app_environment[@]}" "$app" >"$tmp/app-second.out" 2>&1 &
    local second=$!
    check "a second start brings back the hidden strip" wait_until 10 strip_back
    second_gone() { ! kill -0 "$second" 2>/dev/null; }
    check "the second start hands over and ends" wait_until 10 second_gone
    if panel_is_open; then
        screen_escape
        wait_until 5 panel_is_closed
    fi
}
