#!/usr/bin/env bash
# Lists the names of the Japanese constellation sky at 768 rows that stand elsewhere in the
# committed picture than in an earlier commit's, with what each earlier place lies over, and
# draws docs/moved-names.png, a before/after crop of each:
#   scripts/moved-names.sh [COMMIT]
# COMMIT defaults to 987a4ae, the last one before the program drew its sky itself.
source "$(dirname "$0")/deps.sh"
need_packages build run

commit=${1:-987a4ae}
build="$MIRENZA_ROOT/build"
log=$(mktemp)
before=$(mktemp --suffix=.png)
trap 'rm -f "$log" "$before"' EXIT
if ! { cmake -S "$MIRENZA_ROOT" -B "$build" -G Ninja &&
    cmake --build "$build" --target mirenza-moved-names; } >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
git -C "$MIRENZA_ROOT" show "$commit:assets/constellation-sky.png" >"$before"
"$build/tools/movednames/mirenza-moved-names" --before "$before" \
    --after "$MIRENZA_ROOT/assets/constellation-sky.png" --out "$MIRENZA_ROOT/docs/moved-names.png"
