# i3 with i3bar along the top edge; its tray holds the icon.
source "$desktops/i3_session.sh"
item_kind=xembed
tray_class=i3bar
start_desktop() { start_i3 top; }
