#!/usr/bin/env bash
# The ui rooms' includes point one way: a window (ui/windows/) includes no other window's header and nothing of the
# wiring (ui/wiring/); the session (ui/session/) and the widgets (ui/widgets/) include nothing of either. Only the
# wiring sees the windows, and of the wiring only the program: Next lesson (lesson_flow) goes through its hooks. Prints each include that breaks this and fails when there is one.
# Usage: check_rooms.sh SOURCE_DIR
set -euo pipefail
cd "$1/ui"

status=0
while IFS=: read -r file _ included; do
    # `included` is the whole directive: #include "ui/windows/x.h"
    header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$included")"
    room="${file%%/*}"
    base="$(basename "$file")"
    base="${base%.*}"
    case "$room:$header" in
        windows:ui/windows/"$base".h) continue ;;  # a window's own header
        windows:ui/windows/* | windows:ui/wiring/*) ;;
        session:ui/windows/* | session:ui/wiring/* | widgets:ui/windows/* | widgets:ui/wiring/*) ;;
        wiring:ui/windows/*) [[ "$base" == lesson_flow ]] || continue ;;
        *) continue ;;
    esac
    echo "ui/$file includes $header"
    status=1
done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/(windows|wiring)/' windows/* session/* widgets/* wiring/* || true)
exit "$status"
