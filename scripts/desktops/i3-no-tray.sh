# i3 with i3bar along the bottom edge and no tray: the app shows its strip, which i3 docks at the
# top across the screen's width.
source "$desktops/i3_session.sh"
source "$desktops/strip_survival.sh"
item_kind=strip
start_desktop() { start_i3 bottom none; }
# i3's kill command asks the window to close.
close_strip() { i3-msg "[title=\"^Codex \"] kill" >/dev/null 2>&1; }
more_checks() { strip_survives; }
