#!/usr/bin/env bash
# Runs each libFuzzer target of a fuzz build for a while, starting from its seed corpus.
# Usage: scripts/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]
# New inputs collect in BUILD_DIR/fuzz-corpus, so later runs start where earlier ones stopped;
# a crashing input is saved in BUILD_DIR/fuzz-artifacts and makes the script fail.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [SECONDS_PER_TARGET]" >&2
    exit 2
fi
build_dir=$1
seconds=${2:-30}
root=$(cd "$(dirname "$0")/.." && pwd)

for target in fuzz_usage_reply fuzz_credential_file fuzz_xsettings; do
    binary="$build_dir/fuzz/$target"
    if [ ! -x "$binary" ]; then
        echo "fuzz: $binary not found; build with: cmake --preset fuzz && cmake --build --preset fuzz" >&2
        exit 1
    fi
    corpus="$build_dir/fuzz-corpus/$target"
    artifacts="$build_dir/fuzz-artifacts"
    mkdir -p "$corpus" "$artifacts"
    echo "fuzz: $target for ${seconds}s"
    "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -dict="$root/fuzz/$target.dict" -artifact_prefix="$artifacts/$target-" \
        "$corpus" "$root/fuzz/corpus/$target"
done
echo "fuzz: no crashes"
