#!/bin/bash
# Fails unless each named catalogue is complete: lrelease finds every text translated (none
# unfinished, none left out), and each po/<language>.po of the desktop entry and the metainfo
# has no untranslated or fuzzy entry.
# Usage: check_catalogues.sh LRELEASE MSGFMT SOURCE_FOLDER LANGUAGE...
set -uo pipefail

lrelease=$1 msgfmt=$2 source=$3
shift 3
failed=0
for language in "$@"; do
    report=$("$lrelease" "$source/translations/tallyfin_$language.ts" -qm /dev/null 2>&1 | grep -v "^Updating")
    if ! grep -qE '\(([0-9]+) finished and 0 unfinished\)' <<<"$report" ||
        grep -qiE 'dropped|excess|ignored' <<<"$report"; then
        echo "tallyfin_$language.ts is not complete: $report"
        failed=1
    fi
    statistics=$(LC_ALL=C "$msgfmt" --check --statistics -o /dev/null "$source/po/$language.po" 2>&1)
    if grep -qE 'untranslated|fuzzy' <<<"$statistics"; then
        echo "po/$language.po is not complete: $statistics"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "complete: $*"
exit "$failed"
