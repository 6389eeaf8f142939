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
more_checks() {
    check "the strip sits below the wibar, clear of it" strip_clear_of_wibar
    strip_survives
}
