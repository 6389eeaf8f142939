# awesome with its default configuration less the wibar's tray: the app shows its strip, which
# awesome must neither frame nor lose.
source "$desktops/awesome_session.sh"
source "$desktops/strip_survival.sh"
item_kind=strip
start_desktop() { start_awesome none; }
# awesome's close button asks the window to close.
close_strip() {
    awesome-client 'for _, c in ipairs(client.get()) do
        if c.name and c.name:match("^Codex ") then c:kill() end
    end' >/dev/null 2>&1
}
# awesome reports no work area: the strip reads the wibar's strut and sits below it, clear of its
# clock and layout icon.
strip_clear_of_wibar() {
    local wibar_y wibar_height strip_y
    read -r _ wibar_y _ wibar_height < <(panel_strip) || return 1
    read -r _ strip_y _ _ < <(strip_geometry) || return 1
    [ "$strip_y" -ge $((wibar_y + wibar_height)) ]
}
# The strip's window is as wide as the title it draws: the title's light text ends inside the
# pill, clear of the window's right end, rather than cut there.
strip_title_whole() {
    local strip x y width height text_x text_width
    strip=$(strip_window)
    [ -n "$strip" ] || return 1
    read -r x y width height < <(x11_geometry "$strip") || return 1
    screen_shot "$tmp/strip.png" || return 1
    read -r text_x _ text_width _ < <(light_box "$tmp/strip.png" "${width}x${height}+${x}+${y}") ||
        return 1
    [ $((x + width - text_x - text_width)) -ge 6 ]
}
more_checks() {
    check "the strip sits below the wibar, clear of it" strip_clear_of_wibar
    check "the strip's window is as wide as its title, the pill whole" strip_title_whole
    strip_survives
}
