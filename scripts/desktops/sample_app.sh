# Sourced by gnome_x11_login_run.sh, after background_processes.sh: the loopback app of the debug build
# in BUILD (`build`), with a throw-away home holding a sample sign-in, and the sample usage server
# it asks.

app="$build/src/app/tallyfin-loopback"
server_binary="$build/tools/usage_server/tallyfin-usage-server"
sample_reply="$source_dir/tools/usage_server/sample-usage.json"
# The sample reply's daily pace is near its budget, which colours the title orange.
title_colour="#FF9F0A"

# Prints what is missing of the build; fails then.
sample_app_missing() {
    local program
    for program in "$app" "$server_binary"; do
        if [ ! -x "$program" ]; then
            echo "$program is missing: build the debug preset with tests first"
            return 0
        fi
    done
    return 1
}

# A home, configuration and runtime folder of the run's own, with a sample sign-in.
use_sample_home() {
    export HOME="$tmp/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" \
        XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$tmp/runtime"
    mkdir -p "$HOME/.codex" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    printf '{"tokens": {"access_token": "desktop-sample-token"}}\n' >"$HOME/.codex/auth.json"
}

start_sample_server() {
    "$server_binary" --cert "$build/loopback-ca/server.pem" --key "$build/loopback-ca/server.key" \
        --port 0 --port-file "$tmp/port" \
        --reply-file "$sample_reply" --log "$tmp/requests.txt" \
        >"$tmp/server.log" 2>&1 &
    pids+=($!)
    wait_until 10 test -s "$tmp/port" || { echo "the usage server did not start"; return 1; }
    # The loopback app's helper asks the server on the port it took.
    export TALLYFIN_LOOPBACK_PORT
    TALLYFIN_LOOPBACK_PORT=$(cat "$tmp/port")
}
