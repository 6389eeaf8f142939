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
# The strip reserves its band across the width it asked for and the border awesome draws around
# it; a window as wide cuts no pill.
strip_as_wide_as_asked() {
    local strip width span borders
    strip=$(strip_window)
    [ -n "$strip" ] || return 1
    read -r _ _ width _ < <(x11_geometry "$strip") || return 1
    span=$(xprop -id "$strip" _NET_WM_STRUT_PARTIAL | awk -F'= ' '{split($2, v, ", "); print v[10] - v[9] + 1}')
    borders=$(xprop -id "$strip" _NET_FRAME_EXTENTS | awk -F'= ' '{split($2, v, ", "); print v[1] + v[2]}')
    [ $((width + borders)) -eq "$span" ]
}
more_checks() {
    check "the strip sits below the wibar, clear of it" strip_clear_of_wibar
    check "the strip's window is as wide as it asked, its pill whole" strip_as_wide_as_asked
    strip_survives
}
