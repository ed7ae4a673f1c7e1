#!/usr/bin/env bash
# The translations cover every text of the program: lupdate, run over the program's sources into a copy of each .ts
# file, finds no text the file lacks and none it holds that the sources dropped (the copy stays as it was), and the
# file leaves no text unfinished or empty.
# Usage: check_coverage.sh LUPDATE SOURCE_LIST TS_FILE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate="$1"
sources="$2"
shift 2
ts_files=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    ts_files+=("$1")
    shift
done
[ "$#" -gt 0 ] && shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
for ts in "${ts_files[@]}"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" "$@" "@$sources" -ts "$copy" >"$work/lupdate.log" 2>&1 || {
        cat "$work/lupdate.log"
        exit 1
    }
    if ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") is not up to date with the sources: run 'cmake --build <build> --target update_translations'"
        grep -E "Found|Removed" "$work/lupdate.log" || true
        diff -u "$ts" "$copy" | grep -E '^[-+] *<(source|name)>' | head -40 || true
        status=1
    fi
    unfinished="$(grep -c 'type="unfinished"' "$copy" || true)"
    empty="$(grep -c '<translation></translation>' "$copy" || true)"
    if [ "$unfinished" != 0 ] || [ "$empty" != 0 ]; then
        echo "$(basename "$ts"): $unfinished unfinished and $empty empty translations"
        grep -B2 'type="unfinished"' "$copy" | grep '<source>' | head -40 || true
        status=1
    fi
    [ "$status" = 0 ] && echo "$(basename "$ts"): $(grep -c '<message' "$copy" || true) texts, every one translated"
done
exit "$status"
