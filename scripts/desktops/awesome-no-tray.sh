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
more_checks() { strip_survives; }
