#!/usr/bin/env bash
# Installs the Debian packages of one set, and any more named after it; quick when everything is
# present, as it only calls apt-get for what is missing.
# Usage: setup.sh run|test|desktops [PACKAGE...]
#   run       what building and running need (scripts/packages/build-and-run.txt): make run,
#             make package
#   test      that and what the tests add (scripts/packages/tests.txt): make test, make test-asan,
#             make demo, make bench, make fuzz
#   desktops  that and the desktops named as arguments: make test-desktops
set -euo pipefail

packages_dir="$(cd "$(dirname "$0")" && pwd)/packages"
set_name="${1:-}"
shift || true
case "$set_name" in
    run)
        purpose="building and running Tallyfin (make run, make package)"
        lists=(build-and-run)
        ;;
    test)
        purpose="the tests (make test, make test-asan, make demo, make bench, make fuzz)"
        lists=(build-and-run tests)
        ;;
    desktops)
        purpose="the desktop checks (make test-desktops)"
        lists=(build-and-run tests)
        ;;
    *)
        echo "usage: setup.sh run|test|desktops [PACKAGE...]" >&2
        exit 2
        ;;
esac

packages=()
for list in "${lists[@]}"; do
    mapfile -t -O "${#packages[@]}" packages < <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' \
        "$packages_dir/$list.txt")
done
packages+=("$@")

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
    echo "setup: everything for $purpose is installed"
    exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "setup: apt-get not found; for $purpose, install these packages with your system's" \
        "package manager: ${missing[*]}" >&2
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

echo "setup: installing for $purpose: ${missing[*]}"
update_package_lists
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
