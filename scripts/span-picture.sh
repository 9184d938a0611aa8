#!/usr/bin/env bash
# Draws docs/span-three-monitors.png: three 1440 x 1080 monitors side by side showing one sky,
# the frame mirenza-render draws for their span (4320 x 1080, one full turn of the sky) at a tick
# with the constellation sky, cut at the monitors' edges and shown a third of its size with a
# frame around each.
#   scripts/span-picture.sh [TICK]
source "$(dirname "$0")/deps.sh"
need_packages build run test
source "$MIRENZA_ROOT/tests/e2e/imagemagick.sh"

tick=${1:-3000}
build_in build
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$MIRENZA_ROOT/build/mirenza-render" --size 4320x1080 --click 1 --frames "$tick" \
    --language en --out "$tmp"
convert "$tmp/frame-$tick.png" -resize 1440x360 -crop 3x1@ +repage +adjoin "$tmp/monitor-%d.png"
montage "$tmp"/monitor-{0,1,2}.png -tile 3x1 -geometry +6+6 -background '#2b2b2b' \
    "$MIRENZA_ROOT/docs/span-three-monitors.png"
echo "Wrote $MIRENZA_ROOT/docs/span-three-monitors.png"
