# awesome with its default configuration: the wibar's tray holds the icon.
source "$desktops/awesome_session.sh"
item_kind=xembed
tray_class=awesome
start_desktop() { start_awesome; }
