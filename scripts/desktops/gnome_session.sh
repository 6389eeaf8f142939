# Sourced by gnome-x11.sh for the login loop: what GNOME Shell needs around it in a container
# without systemd, and its AppIndicator extension switched on. The extension is the status
# notifier watcher and host; it opens the item's menu on a single click and activates the item on
# a double click. (The desktop check's GNOME sessions are tests/desktops/sessions/gnome.py.)

# A stand-in for the system bus: the shell will not start without one, and copes with the system
# services being absent.
start_system_bus() {
    cat >"$tmp/system-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$tmp/system-bus-socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$tmp/system-bus.conf" --nofork --nopidfile 2>"$tmp/system-bus.log" &
    pids+=($!)
    wait_until 10 test -S "$tmp/system-bus-socket" || return 1
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$tmp/system-bus-socket"
}

# Settings through dconf in the throw-away home: the extension on, user extensions allowed, and
# no notification banners (the shell greets a session of root with two) over the pictures.
gnome_settings() {
    gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']" &&
        gsettings set org.gnome.shell disable-user-extensions false &&
        gsettings set org.gnome.desktop.notifications show-banners false &&
        gsettings set org.gnome.desktop.interface scaling-factor "${scale:-1}"
}

# Runs `command...` where /run/systemd looks empty: with seats there and no logind on the bus,
# mutter waits for a seat that never comes.
without_systemd_seats() {
    if [ ! -d /run/systemd/seats ]; then
        exec "$@"
    fi
    local user_namespace=()
    [ "$(id -u)" -eq 0 ] || user_namespace=(--map-root-user)
    exec unshare "${user_namespace[@]}" --mount sh -c 'mount -t tmpfs tmpfs /run/systemd && exec "$@"' sh "$@"
}

shell_property() {
    dbus-send --session --print-reply --dest=org.gnome.Shell /org/gnome/Shell \
        org.freedesktop.DBus.Properties.Get string:org.gnome.Shell "string:$1" 2>/dev/null
}

# The shell starts in the overview; the desktop with its windows is what a person works in.
leave_overview() {
    dbus-send --session --print-reply --dest=org.gnome.Shell /org/gnome/Shell \
        org.freedesktop.DBus.Properties.Set string:org.gnome.Shell string:OverviewActive \
        variant:boolean:false >/dev/null 2>&1
    shell_property OverviewActive | grep -q 'boolean false'
}

# The parts common to both sessions, up to the bus with the extension's settings.
prepare_gnome() {
    export XDG_CURRENT_DESKTOP=GNOME
    start_system_bus || { echo "the system bus stand-in did not start"; return 1; }
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    gnome_settings || { echo "gsettings could not set up the shell"; return 1; }
}

shell_started() { grep -qs 'GNOME Shell started at' "$tmp/gnome-shell.log"; }

