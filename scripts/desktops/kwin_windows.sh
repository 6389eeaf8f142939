# Sourced by the Plasma desktops: the windows as KWin knows them, read through its scripting on
# the session bus, and the task manager's entries, which follow KWin's word.

# KWin prints what a script prints into its log; each query is a script of its own name, which
# KWin keeps for a while after it is unloaded. The queries run in subshells (pipes), so a counter
# would not count: the name comes from the query's file.
kwin_windows() {
    local name
    name=$(basename "$(mktemp "$tmp/tallyfin-query-XXXXXXXX")") || return 1
    cat >"$tmp/$name.js" <<SCRIPT
workspace.clientList().forEach(function (window) {
    const frame = window.frameGeometry;
    print("$name|" + window.caption + "|" + frame.x + " " + frame.y + " " + frame.width + " " +
          frame.height + "|" + window.skipTaskbar + "|" + window.pid);
});
print("$name|end");
SCRIPT
    kwin_scripting loadScript "string:$tmp/$name.js" "string:$name" &&
        kwin_scripting start &&
        wait_until 5 grep -q "$name|end" "$tmp/kwin.log" || return 1
    kwin_scripting unloadScript "string:$name"
    grep "$name|" "$tmp/kwin.log" | grep -v "$name|end" | cut -d'|' -f2-
}
kwin_scripting() {
    local method="$1"
    shift
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        "org.kde.kwin.Scripting.$method" "$@" >/dev/null 2>&1
}

# The task manager lists every window that KWin does not keep off it.
in_task_manager() {
    kwin_windows | awk -F'|' -v title="$1" '$1 == title && $3 == "false" { found = 1 } END { exit !found }'
}
