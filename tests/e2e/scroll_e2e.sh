#!/usr/bin/env bash
# A locker's saver under Xvfb keeps its window's content in the server and changes only what
# moved: every screenshot over twenty seconds, with the saucer as often as it comes, is pixel for
# pixel mirenza-render's frame of a tick of the sky the saver recorded; so are those after a click
# and those after a window that covered the saver has gone.
source "$(dirname "$0")/lib.sh"
: "${MIRENZA_RENDER:?path of the mirenza-render binary}"
: "${BOOT_CLOCK:?path of the boot_clock helper}"

SIZE=640x480
mkdir "$E2E_TMP/bin"
cp "$MIRENZA" "$E2E_TMP/bin/mirenza"
printf '[Velloran Saver]\r\nPomuru出現率=80\r\n' >"$E2E_TMP/bin/Mirenza.ini"
start_xvfb "${SIZE}x24"

open_host "$SIZE+0+0" Locker || { fail "host_window opens a window"; finish; exit; }
locker=$HOST_ID
"$E2E_TMP/bin/mirenza" /s -window-id "$locker" 2>>"$E2E_TMP/stderr" &
saver=$!
E2E_PIDS+=($saver)
saver_inside "$locker" || fail "the saver draws inside the locker's window"
# The first frame goes out in bands: it is whole once every row shows some of the sky, as every
# row of every frame does.
first_frame_whole() {
    local _
    for _ in $(seq 100); do
        import -window "$locker" "$E2E_TMP/first.png" 2>/dev/null &&
            [ "$(convert "$E2E_TMP/first.png" -scale "1x${SIZE#*x}!" -format '%[fx:minima>0]' \
                info:)" = 1 ] && return 0
        sleep 0.1
    done
    return 1
}
check "the saver's first frame is on the screen" first_frame_whole
read -r start_low start_high seed_low seed_high < <(xprop -root _MIRENZA_SKY_BOOTTIME |
    sed -n 's/.*= //; s/,//gp')
check "the saver recorded its sky on the root window" [ -n "${seed_high:-}" ]
start=$(((start_high << 32) | start_low))
seed=$(printf '%u' $(((seed_high << 32) | seed_low)))
elapsed_tick() { echo $((($("$BOOT_CLOCK") - start) / 100000000)); }

# Takes COUNT screenshots of the locker's window named NAME-1.png..., PAUSE seconds apart.
shoot() { # shoot NAME COUNT PAUSE
    local shot
    for shot in $(seq "$2"); do
        import -window "$locker" "$E2E_TMP/$1-$shot.png"
        sleep "$3"
    done
}

first=$(elapsed_tick)
shoot scrolling 20 1
xdotool mousemove --window "$locker" 300 200 click 1
sleep 0.5
shoot clicked 5 0.5
# A window over part of the saver, then gone: the part it covered is drawn again.
open_host 300x200+100+100 Cover || fail "host_window opens a covering window"
sleep 1
kill "$HOST_PID"
wait "$HOST_PID" 2>/dev/null
shoot uncovered 5 0.5
last=$(elapsed_tick)

# The frames of the ticks the screenshots may show, however long rendering takes.
frames=$(seq -s, $((first > 5 ? first - 5 : 0)) $((last + 5)))
"$MIRENZA_RENDER" --size "$SIZE" --rate 80 --seed "$seed" --frames "$frames" \
    --out "$E2E_TMP/stars" || fail "mirenza-render draws the star sky"
frame_signatures "$E2E_TMP/stars"
"$MIRENZA_RENDER" --size "$SIZE" --rate 80 --seed "$seed" --click 1 --frames "$frames" \
    --out "$E2E_TMP/constellations" || fail "mirenza-render draws the constellation sky"
frame_signatures "$E2E_TMP/constellations"

# The tick of the rendered frame in SIGNATURES that the screenshot SHOT is, or nothing.
shot_tick() { # shot_tick SHOT SIGNATURES
    grep -m1 "^$(identify -format '%#' "$1") " "$2" | cut -d' ' -f2
}
for name in scrolling clicked uncovered; do
    signatures=$E2E_TMP/constellations.signatures
    [ "$name" = scrolling ] && signatures=$E2E_TMP/stars.signatures
    previous=-1
    for shot in $(seq "$(find "$E2E_TMP" -name "$name-*.png" | wc -l)"); do
        tick=$(shot_tick "$E2E_TMP/$name-$shot.png" "$signatures")
        check "$name: screenshot $shot is the rendered frame of tick ${tick:-none}, after the last" \
            [ -n "$tick" ] && [ "${tick:-0}" -gt "$previous" ]
        previous=${tick:-$previous}
    done
done
kill -TERM "$saver"
wait_for_exit "$saver" 2
check "SIGTERM ends the saver, by the signal" [ $? -eq 143 ]
check "the saver printed nothing" [ ! -s "$E2E_TMP/stderr" ]
finish
