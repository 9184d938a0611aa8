#!/usr/bin/env bash
# One sky across the monitors of a real X server, RandR monitors set on one wide screen: /s alone
# covers every monitor with a window, each showing its part of the frame that mirenza-render
# draws for the span, all of one tick; a click on a monitor other than the primary swaps the sky
# on all of them; a key ends the run. Savers that a locker starts in a window on each monitor, a
# moment apart, show together the span's frame of one tick, saucer and all.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/span_lib.sh"
: "${MIRENZA_RENDER:?path of the mirenza-render binary}"
: "${BOOT_CLOCK:?path of the boot_clock helper}"

FRAMES=150

mkdir "$E2E_TMP/bin"
cp "$MIRENZA" "$E2E_TMP/bin/mirenza"

# The visible windows of process PID as WIDTHxHEIGHT+X+Y, sorted.
windows_of() { # windows_of PID
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}'
    done | sort
}

# /s alone on the monitors GEOMETRY... (the first the primary) of a span of SIZE: the windows,
# the frames of two ticks, and with --click a click on the second monitor; then a key ends it.
check_alone() { # check_alone [--click] NAME SIZE GEOMETRY...
    local click=false
    if [ "$1" = --click ]; then
        click=true
        shift
    fi
    local name=$1 size=$2
    shift 2
    set_monitors "$@" || { fail "$name: monitors set"; return; }
    render_span "stars-$name" "$size" "$*" || fail "$name: mirenza-render draws the span"
    if $click; then
        render_span "constellations-$name" "$size" "$*" --click 1 ||
            fail "$name: mirenza-render draws the constellation sky"
    fi
    "$E2E_TMP/bin/mirenza" /s 2>>"$E2E_TMP/stderr" &
    local saver=$!
    E2E_PIDS+=($saver)
    wait_for_window MirenzaForm1 >/dev/null || { fail "$name: /s opens its window"; return; }
    local expected seen deadline=$((SECONDS + 10))
    expected=$(printf '%s\n' "$@" | sort)
    until seen=$(windows_of "$saver") && [ "$seen" = "$expected" ] || ((SECONDS > deadline)); do
        sleep 0.05
    done
    check "$name: a window covers each monitor (${seen//$'\n'/ })" [ "$seen" = "$expected" ]
    local tick later=""
    tick=$(span_tick "stars-$name" "$@")
    check "$name: every monitor shows its part of the span's frame of tick ${tick:-none}" \
        [ -n "$tick" ]
    deadline=$((SECONDS + 10))
    while [ -n "$tick" ] && ((SECONDS <= deadline)); do
        later=$(span_tick "stars-$name" "$@") && [ "$later" -gt "$tick" ] && break
    done
    check "$name: and of a later tick, ${later:-none}" \
        [ -n "$later" ] && [ -n "$tick" ] && [ "$later" -gt "$tick" ]
    if $click; then
        local second=$2
        [[ $second =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]
        xdotool mousemove $((BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) \
            $((BASH_REMATCH[4] + BASH_REMATCH[2] / 2)) click 1
        local clicked
        clicked=$(span_tick "constellations-$name" "$@")
        check "$name: a click on the second monitor brings the constellation sky to all of them (tick ${clicked:-none})" \
            [ -n "$clicked" ]
    fi
    xdotool key --clearmodifiers space
    wait_for_exit "$saver" 2
    check "$name: a key ends the run, status 0" [ $? -eq 0 ]
    wait_until_gone MirenzaForm1
}

start_xvfb 1440x600x24

check_alone --click "two side by side" 1280x480 640x480+0+0 640x480+640+0
check_alone "three, one left of the primary" 1440x360 480x360+480+0 480x360+0+0 480x360+960+0
check_alone "mixed heights" 1280x600 640x480+0+0 640x600+640+0

# ---- Monitors=primary: the sky on the primary monitor, and the other one black over whatever
# was there (here another program's magenta window); a key ends the run. ------------------------
printf '[Velloran Saver]\r\nMonitors=primary\r\n' >"$E2E_TMP/bin/Mirenza.ini"
set_monitors 640x480+0+0 640x480+640+0
open_host 640x480+640+0 Desktop || fail "host_window opens a window on the second monitor"
"$E2E_TMP/bin/mirenza" /s 2>>"$E2E_TMP/stderr" &
saver=$!
E2E_PIDS+=($saver)
if wait_for_window MirenzaForm1 >/dev/null; then
    # The two windows map and paint in either order: look until both show what they should.
    lit=none sky=0 deadline=$((SECONDS + 30))
    until [ "$lit" = 0 ] && [ "$sky" -gt 1000 ] || ((SECONDS > deadline)); do
        import -window root "$E2E_TMP/primary.png"
        lit=$(pixels_where "$E2E_TMP/primary.png" 640x480+640+0 'r+g+b>0')
        sky=$(pixels_where "$E2E_TMP/primary.png" 640x480+0+0 'r+g+b>0')
    done
    check "primary: the second monitor is black ($lit pixels lit)" [ "$lit" = 0 ]
    check "primary: the primary monitor shows the sky ($sky pixels lit)" [ "$sky" -gt 1000 ]
    xdotool key --clearmodifiers space
    wait_for_exit "$saver" 2
    check "primary: a key ends the run, status 0" [ $? -eq 0 ]
    wait_until_gone MirenzaForm1
else
    fail "primary: /s opens its window"
fi
kill "$HOST_PID"
rm "$E2E_TMP/bin/Mirenza.ini"

# ---- A locker's window on each monitor, a saver in each, started a moment apart. ------------
# The saucer comes as often as it can, so that frames show it.
printf '[Velloran Saver]\r\nPomuru出現率=80\r\n' >"$E2E_TMP/bin/Mirenza.ini"
monitors=(640x480+0+0 640x480+640+0)
set_monitors "${monitors[@]}"
lockers=()
savers=()
for monitor in "${monitors[@]}"; do
    open_host "$monitor" Locker || fail "host_window opens a window at $monitor"
    lockers+=("$HOST_ID")
done
for locker in "${lockers[@]}"; do
    "$E2E_TMP/bin/mirenza" /s -window-id "$locker" 2>>"$E2E_TMP/stderr" &
    savers+=($!)
    E2E_PIDS+=($!)
    saver_inside "$locker" || fail "a saver draws inside the locker's window $locker"
    sleep 0.7
done
read -r start_low start_high seed_low seed_high < <(xprop -root _MIRENZA_SKY_BOOTTIME |
    sed -n 's/.*= //; s/,//gp')
check "the savers recorded one sky on the root window" [ -n "${seed_high:-}" ]
start=$(((start_high << 32) | start_low))
seed=$(printf '%u' $(((seed_high << 32) | seed_low)))
# Screenshots first, then the frames of the ticks they may show, however long rendering takes.
elapsed_tick() { echo $((($("$BOOT_CLOCK") - start) / 100000000)); }
first=$(elapsed_tick)
for shot in 1 2 3 4 5 6; do
    import -window root "$E2E_TMP/locked-$shot.png"
    sleep 0.4
done
last=$(elapsed_tick)
render_span locked 1280x480 "${monitors[*]}" --rate 80 --seed "$seed" \
    --frames "$(seq -s, $((first > 5 ? first - 5 : 0)) $((last + 5)))" ||
    fail "mirenza-render draws the span with the savers' seed"
for shot in 1 2 3 4 5 6; do
    ticks=$(shot_ticks locked "$E2E_TMP/locked-$shot.png" "${monitors[@]}" | sort -u)
    check "screenshot $shot: both monitors show the span's frame of one tick, saucer and all (${ticks//$'\n'/ })" \
        [ "$(wc -l <<<"$ticks")" -eq 1 ] && [ "$ticks" != none ]
done

kill -TERM "${savers[@]}"
for saver in "${savers[@]}"; do
    wait_for_exit "$saver" 2
    check "SIGTERM ends a locker's saver, by the signal" [ $? -eq 143 ]
done
check "the savers printed nothing" [ ! -s "$E2E_TMP/stderr" ]
finish
