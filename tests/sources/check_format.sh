#!/usr/bin/env bash
# Fails when a C++ source of the project is not as clang-format, with the root .clang-format,
# would write it, and names what it would change.
# Usage: check_format.sh SOURCE_DIR CLANG_FORMAT
set -euo pipefail

source_dir=$1
clang_format=$2
cd "$source_dir"
mapfile -t files < <(find src tests tools bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
"$clang_format" --dry-run --Werror "${files[@]}"
echo "clang-format: all ${#files[@]} sources as it would write them"
