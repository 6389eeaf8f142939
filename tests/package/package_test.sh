#!/usr/bin/env bash
# The Debian package of a built Release tree: made with CPack, unpacked into a temporary root
# (never installed on this machine), its control fields and files checked, its copyright file read
# as Debian's format, lintian, appstreamcli and desktop-file-validate run on it, the unpacked fetch
# helper run once, the unpacked app asked for --help and --version, and started under Xvfb with a
# private session bus until its title shows.
# Usage: package_test.sh SOURCE_DIR RELEASE_TREE VERSION
set -uo pipefail

source="$1"
tree="$2"
version="$3"
app_id=app.tallyfin.Tallyfin
icon_sizes=(16 22 24 32 48 64 128 256)

for tool in cpack dpkg-deb lintian appstreamcli desktop-file-validate identify Xvfb xdotool readelf \
    apt-cache; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

if ! /usr/bin/python3 -c 'import debian.copyright' 2>/dev/null; then
    echo "SKIPPED: python3-debian is not installed (scripts/setup.sh installs it)"
    exit 77
fi

source "$source/scripts/lib/background_processes.sh"
source "$source/scripts/lib/virtual_screen.sh"

fail() {
    echo "FAILED: $*"
    for log in "$tmp"/*.log; do
        [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
    done
    exit 1
}

echo "== the package"
packages="$tree/packages"
rm -rf "$packages"
cpack --config "$tree/CPackConfig.cmake" -B "$packages" >"$tmp/cpack.log" 2>&1 || fail "cpack"
arch=$(dpkg --print-architecture)
deb="$packages/tallyfin_${version}_${arch}.deb"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"), only: $(ls "$packages")"

field() { dpkg-deb --field "$deb" "$1"; }
while read -r name expected; do
    [ "$(field "$name")" = "$expected" ] || fail "$name: '$(field "$name")', expected '$expected'"
done <<EOF
Package tallyfin
Version $version
Architecture $arch
Section utils
Priority optional
EOF
field Maintainer | grep -qE '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' ||
    fail "Maintainer: '$(field Maintainer)'"
field Homepage | grep -q '^https://' || fail "Homepage: '$(field Homepage)'"
# Computed from the binary's libraries, not written by hand.
for library in libc6 libqt6widgets6 libcurl4 libicu; do
    field Depends | grep -qE "(^|, )$library[^ ,]* \(>= " ||
        fail "Depends lacks $library: $(field Depends)"
done
# A build without a support address draws no QR code, so it needs no QR encoder.
if field Depends | grep -q 'libqrencode'; then
    fail "Depends names libqrencode, which a build without a support address does not use: $(field Depends)"
fi
# What makes the desktop's proxy settings and PAC files work, a Wayland session without XWayland,
# GNOME's tray, and Qt's own texts in the user's language.
recommends=(libproxy1-plugin-gsettings libproxy1-plugin-kconfig libproxy1-plugin-webkit qt6-wayland
    qt6-translations-l10n)
suggests=(gnome-shell-extension-appindicator)
for package in "${recommends[@]}"; do
    field Recommends | grep -qE "(^|, )$package(,|$| )" ||
        fail "Recommends lacks $package: '$(field Recommends)'"
done
for package in "${suggests[@]}"; do
    field Suggests | grep -qE "(^|, )$package(,|$| )" ||
        fail "Suggests lacks $package: '$(field Suggests)'"
done
# apt passes over a recommended package it does not know without a word, so each must be one.
if [ -n "$(apt-cache pkgnames 2>/dev/null | head -n 1)" ]; then
    for package in $(field Recommends | tr -d ',') $(field Suggests | tr -d ','); do
        apt-cache show "$package" >/dev/null 2>&1 || fail "apt knows no package $package"
    done
else
    echo "SKIPPED one check: apt has no package lists here to look the recommended packages up in"
fi

root="$tmp/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
files=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
echo "$files"
expected=(
    usr/bin/tallyfin
    usr/libexec/tallyfin/tallyfin-fetch
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    usr/share/man/man1/tallyfin.1.gz
    usr/share/doc/tallyfin/copyright
    usr/share/doc/tallyfin/changelog.gz
)
for size in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# The app's catalogues, one for each language the repository has one of.
for catalogue in "$source"/translations/tallyfin_*.ts; do
    expected+=("usr/share/tallyfin/translations/$(basename "$catalogue" .ts).qm")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$files" || fail "$file is not in the package"
done
if grep -v '^usr/' <<<"$files"; then
    fail "files outside /usr"
fi
if grep 'loopback' <<<"$files"; then
    fail "the loopback variant is in the package"
fi
for size in "${icon_sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] ||
        fail "the ${size}x${size} icon is $(identify -format '%m %wx%h' "$png")"
done

echo "== the app and its fetch helper"
# The app, which runs all day, links no HTTP or TLS library; its helper does, for one fetch.
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
network_libraries='^lib(curl|ssl|crypto|gnutls|proxy)[.-]'
if needed "$root/usr/bin/tallyfin" | grep -E "$network_libraries"; then
    fail "the app links the libraries above"
fi
needed "$root/usr/libexec/tallyfin/tallyfin-fetch" | grep -q '^libcurl' ||
    fail "the fetch helper does not link libcurl"
if needed "$root/usr/bin/tallyfin" | grep '^libqrencode'; then
    fail "the app links libqrencode without a support address to draw"
fi
# The command line answers without a display, as any Linux tool's does.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tallyfin" --version 2>&1)
status=$?
[ $status -eq 0 ] && [ "$answer" = "Tallyfin $version" ] ||
    fail "tallyfin --version ended with status $status and wrote: $answer"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tallyfin" --help 2>&1)
status=$?
[ $status -eq 0 ] && [ "$(head -n 1 <<<"$answer")" = "Usage: tallyfin [--help | --version]" ] ||
    fail "tallyfin --help ended with status $status and wrote: $answer"
# Without a Codex sign-in the helper reports just that.
helper_home="$tmp/helper-home"
mkdir -p "$helper_home"
report=$(HOME="$helper_home" "$root/usr/libexec/tallyfin/tallyfin-fetch" </dev/null)
status=$?
[ $status -eq 0 ] && [ "$report" = $'tallyfin-fetch 1\nerror notFound' ] ||
    fail "the unpacked fetch helper ended with status $status and wrote: $report"

echo "== the copyright file"
/usr/bin/python3 "$source/tests/package/check_copyright.py" "$root/usr/share/doc/tallyfin/copyright" \
    "$source/LICENSE" || fail "the copyright file"

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb" 2>&1 ||
    fail "lintian found errors or warnings"

echo "== the desktop entry"
desktop="$root/usr/share/applications/$app_id.desktop"
report=$(desktop-file-validate "$desktop" 2>&1)
[ $? -eq 0 ] && [ -z "$report" ] || fail "desktop-file-validate: $report"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$root/usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not a program of the package"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] ||
    fail "Icon= does not name the package's icon"
grep -qE '^(NoDisplay|Hidden)=true' "$desktop" && fail "the desktop entry is hidden from launchers"
# GNOME lists the app in its notification settings only with this key.
# The translations of po/ reach the installed entry and metainfo.
grep -qx 'Comment\[de\]=Ihre Codex-Nutzung. Auf einen Blick.' "$desktop" ||
    fail "the desktop entry carries no German comment"
grep -qx 'X-GNOME-UsesNotifications=true' "$desktop" ||
    fail "the desktop entry does not say that the app sends notifications"

echo "== the AppStream metainfo"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate-tree --pedantic --strict --no-net --explain "$root" >"$tmp/appstream.out" 2>&1
status=$?
cat "$tmp/appstream.out"
[ $status -eq 0 ] || fail "appstreamcli validate-tree"
# The one pedantic hint left: the id keeps the capitals it has as the name of the desktop entry,
# the autostart entry and the status item.
if grep -E '^ *[EWIP]: ' "$tmp/appstream.out" | grep -v ' cid-contains-uppercase-letter '; then
    fail "appstreamcli reports more than the capitals of the id"
fi
grep -q '<summary xml:lang="de">' "$metainfo" || fail "the metainfo carries no German summary"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
    fail "the metainfo has no release $version"
grep -q '<provides>' "$metainfo" && grep -q '<binary>tallyfin</binary>' "$metainfo" ||
    fail "the metainfo does not provide the binary"
screenshots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[ -n "$screenshots" ] || fail "the metainfo has no screenshots"
for url in $screenshots; do
    [[ $url == https://* ]] || fail "screenshot $url is not an https URL"
    [ -f "$source/docs/images/${url##*/}" ] ||
        fail "screenshot $url is not a picture in docs/images"
done

echo "== the unpacked app, without a Codex sign-in"
start_virtual_screen 1280x800 || fail "Xvfb did not start"
dbus-daemon --session --nofork --nopidfile --print-address=6 6>"$tmp/bus" 2>"$tmp/dbus.log" &
pids+=($!)
wait_until 10 test -s "$tmp/bus" || fail "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/bus")"

home="$tmp/home"
mkdir -p "$home"
HOME="$home" XDG_CONFIG_HOME="$home/.config" "$root/usr/bin/tallyfin" >"$tmp/app.log" 2>&1 &
pids+=($!)
title() { xdotool search --onlyvisible --name '^Codex H' getwindowname 2>/dev/null | head -n 1; }
titled() { [ -n "$(title)" ]; }
wait_until 20 titled || fail "the unpacked app showed no title"
echo "title: $(title)"

echo "PASSED"
