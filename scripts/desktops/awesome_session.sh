# Sourced by the awesome desktops: awesome 4.3 on Xvfb with its own default configuration, whose
# wibar along the top holds a system tray that speaks only XEmbed, and no status notifier watcher.
# awesome sets no work area; its wibar's place is asked through awesome-client. Its rules give
# normal windows and dialogs a title bar with a close button and lists the
# session's windows as tasks in the wibar.

source "$desktops/x11_screen.sh"

menu_click=(right 1)
panel_click=(left 1)
# awesome keeps its own word on the task list, and drops the pager state it does not know.
in_task_manager() {
    awesome-client "for _, c in ipairs(client.get()) do
        if c.name == '$1' and not c.skip_taskbar then return 'listed' end
    end" 2>/dev/null | grep -q listed
}

# start_awesome [none]: the default configuration, or, with "none", that without its tray.
start_awesome() {
    start_virtual_screen "${screen_width}x${screen_height}" || { echo "Xvfb did not start"; return 1; }
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=awesome
    start_session_bus || { echo "dbus-daemon did not start"; return 1; }
    if [ "${1:-}" = none ]; then
        grep -v 'wibox.widget.systray()' /etc/xdg/awesome/rc.lua >"$tmp/rc.lua"
    else
        cp /etc/xdg/awesome/rc.lua "$tmp/rc.lua"
    fi
    awesome -c "$tmp/rc.lua" >"$tmp/awesome.log" 2>&1 &
    pids+=($!)
    wait_until 20 panel_strip >/dev/null || { echo "awesome shows no wibar"; return 1; }
}

panel_strip() {
    local box
    box=$(awesome-client 'local g = screen.primary.mywibox:geometry()
        return g.x .. " " .. g.y .. " " .. g.width .. " " .. g.height' 2>/dev/null |
        sed -n 's/^ *string "\(.*\)"$/\1/p')
    [ -n "$box" ] && echo "$box"
}
