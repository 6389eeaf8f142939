# Sourced by the tests and desktop runs that start a desktop's settings manager (xfsettingsd,
# gsd-xsettings): whether it has published its XSETTINGS yet, on the window of some top-level
# client. GTK programs, and the app, read the settings as they start.
xsettings_published() {
    local window
    for window in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        xprop -id "$window" _XSETTINGS_SETTINGS 2>/dev/null | grep -q ' = ' && return 0
    done
    return 1
}
