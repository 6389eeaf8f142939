#!/usr/bin/env bash
# Installs the Debian packages that building, testing, packaging and running Tallyfin need, and
# any more named as arguments. Quick when everything is present: it only calls apt-get for what is
# missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libcurl4-openssl-dev libssl-dev openssl ca-certificates
    libproxy-dev libproxy1-plugin-gsettings libproxy1-plugin-kconfig libproxy1-plugin-webkit
    nlohmann-json3-dev libicu-dev libqrencode-dev librsvg2-bin
    libgtest-dev libgmock-dev libbenchmark-dev
    libxcb1-dev libxcb-shape0-dev libxcb-xfixes0-dev libxcb-xinput-dev xvfb xauth x11-utils xdotool imagemagick dbus
    libdbusmenu-tools at-spi2-core python3-pyatspi procps
    fonts-dejavu-core git python3
    dpkg-dev lintian appstream desktop-file-utils
    xfce4-panel xfwm4 xfdesktop4 xfce4-settings xcompmgr openbox tint2
    sway waybar grim xwayland qt6-wayland libwayland-dev libwayland-bin plasma-wayland-protocols
    "$@"
)

# A package whose triggers or configuration are still to run (while another apt or dpkg is busy
# with them) has its files in place, so it counts as installed.
installed() {
    dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null |
        grep -qxE 'installed|triggers-pending|triggers-awaited|half-configured'
}

missing=()
for package in "${packages[@]}"; do
    if ! installed "$package"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "setup: apt-get not found; install these packages with your system's package manager: ${missing[*]}" >&2
    exit 1
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

# Another apt or dpkg (an unattended upgrade, a software centre) may hold a lock for a while.
lock_timeout=300
apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get
    -o "DPkg::Lock::Timeout=$lock_timeout")

# apt-get update of apt 2.6 (Debian 12) fails at once on the package lists' lock whatever
# DPkg::Lock::Timeout says, so it is tried again here for as long as install would wait.
update_package_lists() {
    local deadline=$((SECONDS + lock_timeout)) output said_so=""
    until output=$("${apt_get[@]}" update -qq 2>&1); do
        if ! grep -q 'Could not get lock' <<<"$output" || [ "$SECONDS" -ge "$deadline" ]; then
            printf '%s\n' "$output" >&2
            return 1
        fi
        if [ -z "$said_so" ]; then
            echo "setup: waiting up to ${lock_timeout} s for another package manager to finish…"
            said_so=yes
        fi
        sleep 5
    done
    if [ -n "$output" ]; then
        printf '%s\n' "$output" >&2
    fi
}

echo "setup: installing ${missing[*]}"
update_package_lists
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
