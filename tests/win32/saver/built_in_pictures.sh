#!/usr/bin/env bash
# The pictures inside Mirenza.scr, decoded by the program's own code under Wine, are the PNG
# files in assets/ pixel for pixel, as the Linux program decodes them.
#   built_in_pictures.sh PICTURE-DUMP ASSETS-FOLDER
set -euo pipefail
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"
dump=$1
assets=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run_windows "$dump" "$(winepath -w "$MIRENZA_SCR")" "$(winepath -w "$out")"
failed=0
for name in saucer-sheet saucer-sheet-large; do
    # compare fails on a different size, and counts the pixels that differ in any channel.
    if differing=$(pixels_differing "$out/$name.ppm" "$assets/$name.png") &&
        [ "$differing" = 0 ]; then
        echo "ok: $name.png decodes to the same $(identify -format '%wx%h' "$out/$name.ppm") pixels"
    else
        echo "FAILED: $name.png: $differing"
        failed=1
    fi
done
exit "$failed"
