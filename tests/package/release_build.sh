#!/usr/bin/env bash
# Configures a Release tree with warnings as errors and builds the given targets in it. CPack
# builds nothing itself: the package holds what these targets made.
# Usage: release_build.sh SOURCE_DIR TREE CXX_COMPILER TARGET...
set -euo pipefail

source="$1"
tree="$2"
compiler="$3"
shift 3

cmake -S "$source" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    -DTALLYFIN_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build "$tree" --target "$@"
