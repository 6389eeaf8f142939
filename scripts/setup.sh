#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tallyfin need, and any more
# named as arguments. Quick when everything is present: it only calls apt-get for what is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libcurl4-openssl-dev libssl-dev openssl ca-certificates
    nlohmann-json3-dev libicu-dev libqrencode-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libxcb1-dev xvfb xauth x11-utils xdotool imagemagick dbus fonts-dejavu-core git
    xfce4-panel xfwm4 xfdesktop4
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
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

echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
