#!/usr/bin/env bash
# What the make commands ask apt-get for, with stand-ins for apt-get, dpkg-query and sudo on PATH
# (and for cmake, so that `make run` stops where its build would begin): `make run` asks
# for the build-and-run set and nothing the tests or the desktop checks need, `make setup-tests`
# adds the tests' set, the desktop checks add their desktops, each says which set it installs,
# and what is installed already is never asked for again.
# Usage: setup_test.sh SOURCE_DIR
set -uo pipefail

source="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# The packages of a list in scripts/packages, one a line.
listed() { sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' "$source/scripts/packages/$1.txt" | sort -u; }
build_and_run=$(listed build-and-run)
tests=$(listed tests)
[ -n "$build_and_run" ] && [ -n "$tests" ] || fail "the package lists are empty"

stand_ins="$tmp/bin"
mkdir -p "$stand_ins"
# dpkg-query reports as installed exactly the packages in $tmp/installed.
cat >"$stand_ins/dpkg-query" <<'STAND_IN'
#!/usr/bin/env bash
package="${*: -1}"
grep -qxF -- "$package" "$SETUP_TEST_DIR/installed" || exit 1
echo installed
STAND_IN
# apt-get writes what it was asked for to $tmp/apt-get.log, one call a line.
cat >"$stand_ins/apt-get" <<'STAND_IN'
#!/usr/bin/env bash
echo "$*" >>"$SETUP_TEST_DIR/apt-get.log"
STAND_IN
cat >"$stand_ins/sudo" <<'STAND_IN'
#!/usr/bin/env bash
exec "$@"
STAND_IN
cat >"$stand_ins/cmake" <<'STAND_IN'
#!/usr/bin/env bash
echo "$*" >>"$SETUP_TEST_DIR/cmake.log"
exit 3
STAND_IN
chmod +x "$stand_ins"/*
export SETUP_TEST_DIR="$tmp"

# Runs the command (arguments) from the source folder with the stand-ins, nothing installed but
# the packages on standard input; its output goes to $tmp/out.
run_with() {
    local installed
    installed=$(cat)
    printf '%s\n' "$installed" >"$tmp/installed"
    rm -f "$tmp/apt-get.log" "$tmp/cmake.log"
    (cd "$source" && PATH="$stand_ins:$PATH" DISPLAY=:stand-in "$@") >"$tmp/out" 2>&1
}
# The packages the last run asked apt-get to install, sorted.
asked() {
    [ -f "$tmp/apt-get.log" ] || return 0
    grep -E '(^| )install( |$)' "$tmp/apt-get.log" | tr ' ' '\n' | grep -vE '^-|^install$|^-o$|=' |
        grep -v '^DPkg::' | sort -u
}
said() { grep -qF -- "$1" "$tmp/out"; }

echo "== make run, on a desktop with nothing installed"
run_with make --no-print-directory run </dev/null
[ -s "$tmp/cmake.log" ] || fail "make run did not go on to the build after its set-up: $(cat "$tmp/out")"
[ "$(asked)" = "$build_and_run" ] ||
    fail "make run asked for other packages than the build-and-run set:
$(diff <(printf '%s\n' "$build_and_run") <(asked))"
said "setup: installing for building and running Tallyfin (make run, make package):" ||
    fail "make run does not say which set it installs: $(cat "$tmp/out")"
[ "$(grep -oE ' (update|install) ' "$tmp/apt-get.log" | tr -d ' ' | tr '\n' ' ')" = "update install " ] ||
    fail "make run did not update the package lists, then install: $(cat "$tmp/apt-get.log")"
# What a user who only wants to run the app must never get on their machine.
for package in xfce4-panel xfwm4 xfdesktop4 xfce4-settings lintian clang clang-format \
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick python3-pyatspi \
    desktop-file-utils libdbusmenu-tools libqrencode-dev sway waybar grim; do
    ! asked | grep -qxF "$package" || fail "make run installs $package, which only the tests need"
done

echo "== make run, with all but two of its packages installed"
kept_back=$(printf '%s\n' "$build_and_run" | sed -n '2p;$p')
printf '%s\n' "$build_and_run" | grep -vxF -e "$(sed -n 1p <<<"$kept_back")" \
    -e "$(sed -n 2p <<<"$kept_back")" | run_with make --no-print-directory run
[ "$(asked)" = "$(sort <<<"$kept_back")" ] ||
    fail "make run asked for $(asked | tr '\n' ' ')instead of only $(tr '\n' ' ' <<<"$kept_back")"

echo "== make run, with everything installed"
printf '%s\n' "$build_and_run" | run_with make --no-print-directory run
[ ! -f "$tmp/apt-get.log" ] || fail "apt-get was called with everything installed: $(cat "$tmp/apt-get.log")"
said "setup: everything for building and running Tallyfin (make run, make package) is installed" ||
    fail "make run does not say that its set is installed: $(cat "$tmp/out")"

echo "== make setup-tests (before make test, make test-asan), nothing installed"
run_with make --no-print-directory setup-tests </dev/null
expected=$(printf '%s\n%s\n' "$build_and_run" "$tests" | sort -u)
[ "$(asked)" = "$expected" ] ||
    fail "the tests' set-up asked for other packages than both sets:
$(diff <(printf '%s\n' "$expected") <(asked))"
said "setup: installing for the tests (make test, make test-asan, make demo, make bench, make fuzz):" ||
    fail "the tests' set-up does not say which set it installs: $(cat "$tmp/out")"

echo "== the desktop checks' set-up, with the tests' sets installed"
printf '%s\n' "$expected" | run_with bash scripts/setup-desktops.sh
desktops=$(asked)
[ -n "$desktops" ] || fail "the desktop checks' set-up asked for nothing"
if grep -xF -f <(printf '%s\n' "$expected") <<<"$desktops"; then
    fail "the desktop checks' set-up asked again for the packages above, which were installed"
fi
grep -qx 'gnome-shell-extension-appindicator' <<<"$desktops" ||
    fail "the desktop checks' set-up does not install GNOME's AppIndicator extension: $desktops"
said "setup: installing for the desktop checks (make test-desktops):" ||
    fail "the desktop checks' set-up does not say which set it installs: $(cat "$tmp/out")"

echo "== without apt-get"
# A PATH with the tools the set-up uses, and no apt-get.
bare="$tmp/bare"
mkdir -p "$bare"
for tool in bash env sed grep dirname sort id sleep; do
    ln -s "$(command -v "$tool")" "$bare/$tool"
done
ln -s "$stand_ins/dpkg-query" "$bare/dpkg-query"
: >"$tmp/installed"
(cd "$source" && PATH="$bare" bash scripts/setup.sh run) >"$tmp/out" 2>&1
status=$?
[ $status -eq 1 ] || fail "without apt-get the set-up ended with status $status"
said "for building and running Tallyfin (make run, make package), install these packages" ||
    fail "without apt-get the set-up does not name the set: $(cat "$tmp/out")"
for package in $build_and_run; do
    said "$package" || fail "without apt-get the set-up does not name $package"
done

echo "== a set that does not exist"
(cd "$source" && PATH="$stand_ins:$PATH" bash scripts/setup.sh everything) >"$tmp/out" 2>&1
status=$?
[ $status -eq 2 ] && said "usage: setup.sh run|test|desktops" ||
    fail "an unknown set ended with status $status: $(cat "$tmp/out")"

echo "PASSED"
