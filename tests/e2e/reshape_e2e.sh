#!/usr/bin/env bash
# The full-screen display follows its window and the monitors: a screen locker's window grown
# and shrunk while the saver runs shows, whole, the frame mirenza-render draws at its new size,
# the sky going on from the tick it had reached; /s alone on RandR monitors covers a monitor
# added while it runs, the span worked out again, and drops it when it is removed; with
# Monitors=primary a monitor added is covered in black, with Monitors=each it shows a sky of its
# own.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/span_lib.sh"
: "${MIRENZA_RENDER:?path of the mirenza-render binary}"

FRAMES=500

# No settings file beside the copy: the saucer stays away, so every frame depends on the tick.
mkdir "$E2E_TMP/bin"
cp "$MIRENZA" "$E2E_TMP/bin/mirenza"
for size in 320x240 400x300 200x150; do
    "$MIRENZA_RENDER" --size "$size" --frames "$(seq -s, 0 "$FRAMES")" --out "$E2E_TMP/$size" ||
        fail "mirenza-render draws the sky at $size"
    frame_signatures "$E2E_TMP/$size"
done

# Polls WINDOW until it shows a rendered frame of SIZE after tick AFTER; prints the tick.
wait_for_frame() { # wait_for_frame WINDOW SIZE AFTER
    local tick _
    for _ in $(seq 100); do
        tick=$(matching_tick "$1" "$E2E_TMP/$2.signatures")
        if [ -n "$tick" ] && [ "$tick" -gt "$3" ]; then
            echo "$tick"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# ---- A locker's window takes another size while the saver runs in it. -----------------------
start_xvfb 640x480x24
# A window that covers no monitor: the sky is drawn at its size.
open_host 320x240 Locker || { fail "host_window opens a window"; finish; exit; }
host=$HOST_ID
XSCREENSAVER_WINDOW=$host "$E2E_TMP/bin/mirenza" /s 2>>"$E2E_TMP/stderr" &
saver=$!
E2E_PIDS+=($saver)
check "the saver draws in the window" saver_inside "$host"
tick=$(wait_for_frame "$host" 320x240 0)
check "the window shows the 320x240 frame of tick ${tick:-none}" [ -n "$tick" ]
last=${tick:-0}
for size in 400x300 200x150 320x240; do
    xdotool windowsize "$host" "${size%x*}" "${size#*x}"
    tick=$(wait_for_frame "$host" "$size" "$last")
    check "resized to $size, the window shows, whole, the $size frame of a later tick (${tick:-none})" \
        [ -n "$tick" ]
    last=${tick:-$last}
done
kill "$saver"
wait "$saver" 2>/dev/null

# ---- /s alone while a monitor is added and removed. ------------------------------------------
start_xvfb 640x240x24
one=320x240+0+0
two=320x240+320+0
set_monitors "$one" || fail "one monitor set"
render_span alone 320x240 "$one" || fail "mirenza-render draws one monitor's sky"
render_span both 640x240 "$one $two" || fail "mirenza-render draws the span of two"
"$E2E_TMP/bin/mirenza" /s 2>>"$E2E_TMP/stderr" &
saver=$!
E2E_PIDS+=($saver)
wait_for_window MirenzaForm1 >/dev/null || fail "/s opens its window"
tick=$(span_tick alone "$one")
check "one monitor shows its sky (tick ${tick:-none})" [ -n "$tick" ]
set_monitors "$one" "$two" || fail "a second monitor added"
later=$(span_tick both "$one" "$two")
check "a monitor added: both show their part of the span's frame of one tick (${later:-none})" \
    [ -n "$later" ] && [ "${later:-0}" -gt "${tick:-0}" ]
set_monitors "$one" || fail "the second monitor removed"
last=$(span_tick alone "$one")
check "the monitor removed: the one left shows its sky alone again (tick ${last:-none})" \
    [ -n "$last" ] && [ "${last:-0}" -gt "${later:-0}" ]
kill "$saver"
wait "$saver" 2>/dev/null

# ---- Monitors=primary: a monitor added while it runs is covered in black. --------------------
printf '[Velloran Saver]\r\nMonitors=primary\r\n' >"$E2E_TMP/bin/Mirenza.ini"
# Another program's magenta window where the second monitor will be.
open_host "$two" Desktop || fail "host_window opens a window where the second monitor comes"
"$E2E_TMP/bin/mirenza" /s 2>>"$E2E_TMP/stderr" &
saver=$!
E2E_PIDS+=($saver)
wait_for_window MirenzaForm1 >/dev/null || fail "primary: /s opens its window"
set_monitors "$one" "$two" || fail "primary: a second monitor added"
lit=none deadline=$((SECONDS + 10))
until [ "$lit" = 0 ] || ((SECONDS > deadline)); do
    import -window root "$E2E_TMP/primary.png"
    lit=$(pixels_where "$E2E_TMP/primary.png" "$two" 'r+g+b>0')
done
check "primary: the monitor added is covered in black ($lit pixels lit)" [ "$lit" = 0 ]
kill "$saver"
wait "$saver" 2>/dev/null

# ---- Monitors=each: a monitor added while it runs shows a sky of its own. --------------------
printf '[Velloran Saver]\r\nMonitors=each\r\n' >"$E2E_TMP/bin/Mirenza.ini"
set_monitors "$one" || fail "each: one monitor set"
"$E2E_TMP/bin/mirenza" /s 2>>"$E2E_TMP/stderr" &
saver=$!
E2E_PIDS+=($saver)
wait_for_window MirenzaForm1 >/dev/null || fail "each: /s opens its window"
set_monitors "$one" "$two" || fail "each: a second monitor added"
own="" deadline=$((SECONDS + 10))
until [ -n "$own" ] || ((SECONDS > deadline)); do
    import -window root "$E2E_TMP/each.png"
    signature=$(convert "$E2E_TMP/each.png" -crop "$two" +repage -format '%#' info:)
    own=$(grep -m1 "^$signature " "$E2E_TMP/alone@$one.signatures" | cut -d' ' -f2)
done
check "each: the monitor added shows a sky of its own, a monitor's frame of tick ${own:-none}" \
    [ -n "$own" ]
kill "$saver"
wait "$saver" 2>/dev/null

check "the saver printed nothing" [ ! -s "$E2E_TMP/stderr" ]
finish
