#!/usr/bin/env bash
# Savers in a screen locker's window that covers the screen, while another program holds a
# member selection of their sky and has put a record of its own on the root window: a record
# that can be right is joined, any other is replaced by a sky of the saver's own; either way the
# saver shows its first frame at once, whole, and the sky moves on.
source "$(dirname "$0")/lib.sh"
: "${MIRENZA_RENDER:?path of the mirenza-render binary}"
: "${SKY_MEMBER:?path of the sky_member helper}"

# The saucer stays away without a settings file, so a frame depends on the tick alone; a full
# turn of the sky on a screen 240 rows high is 960 ticks.
TURN=960
mkdir "$E2E_TMP/bin"
cp "$MIRENZA" "$E2E_TMP/bin/mirenza"
"$MIRENZA_RENDER" --size 320x240 --frames "$(seq -s, 0 $((TURN - 1)))" --out "$E2E_TMP/sky" ||
    fail "mirenza-render draws a turn of the sky"
frame_signatures "$E2E_TMP/sky"

start_xvfb 320x240x24
CLOCK_TICKS=$(getconf CLK_TCK)

now_ns() { date +%s%N; }

# The processor time the process has used so far, in milliseconds.
cpu_ms() { # cpu_ms PID
    local fields
    read -ra fields <"/proc/$1/stat"
    # utime and stime, the 14th and 15th fields; the name in field 2 holds no blank here.
    echo $(((fields[13] + fields[14]) * 1000 / CLOCK_TICKS))
}

record_on_root() {
    xprop -root _MIRENZA_SKY_BOOTTIME 2>/dev/null | sed 's/.*= //'
}

# Polls the host until it shows a rendered frame of the sky; sets SHOWN (the frame's tick) and
# SHOT_FROM, SHOT_TO (when the screenshot was taken, nanoseconds of the wall clock).
wait_for_sky() { # wait_for_sky WINDOW SECONDS [AFTER]
    local deadline=$(($(now_ns) + $2 * 1000000000))
    SHOWN=
    while [ "$(now_ns)" -lt "$deadline" ]; do
        SHOT_FROM=$(now_ns)
        SHOWN=$(matching_tick "$1" "$E2E_TMP/sky.signatures")
        SHOT_TO=$(now_ns)
        if [ -n "$SHOWN" ] && [ "$SHOWN" != "${3:-}" ]; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# One forged record: its description, whether the saver joins it, and sky_member's arguments.
try_record() { # try_record DESCRIPTION joined|replaced FROM SECONDS [ITEMS]
    local what=$1 outcome=$2
    shift 2
    start_window_helper "$SKY_MEMBER" "$@" || { fail "$what: sky_member records it"; return; }
    local member=$HELPER_PID forged_start forged_now written
    read -r forged_start forged_now written <"$HELPER_OUT"
    local forged
    forged=$(record_on_root)

    open_host 320x240+0+0 Locker || { fail "$what: host_window opens a window"; return; }
    local host=$HOST_ID host_pid=$HOST_PID
    env XSCREENSAVER_WINDOW="$host" "$E2E_TMP/bin/mirenza" /s 2>>"$E2E_TMP/stderr" &
    local saver=$!
    E2E_PIDS+=($saver)
    if wait_for_sky "$host" 10; then
        local cpu
        cpu=$(cpu_ms "$saver")
        pass "$what: the window shows a whole frame of the sky (tick $SHOWN)"
        check "$what: the saver had used ${cpu} ms of processor time by then, under a second" \
            [ "$cpu" -lt 1000 ]
    else
        fail "$what: the window shows a whole frame of the sky"
    fi
    if [ "$outcome" = joined ]; then
        # The tick of the forged sky while the screenshot was taken, on the turn of the sky.
        local base=$(((forged_now - forged_start) / 100000000))
        # A timer late by up to half a second under load shows an older tick.
        local low=$(((base + (SHOT_FROM - written) / 100000000 - 5) % TURN))
        local span=$(((SHOT_TO - SHOT_FROM) / 100000000 + 7))
        check "$what: it shows the forged sky's tick (shown $SHOWN, expected $low + up to $span)" \
            [ $(((SHOWN - low + TURN) % TURN)) -le "$span" ]
        check "$what: the record stays" [ "$(record_on_root)" = "$forged" ]
    else
        check "$what: the saver recorded a sky of its own in its place" \
            [ "$(record_on_root)" != "$forged" ]
    fi
    local first=$SHOWN
    wait_for_sky "$host" 3 "$first"
    check "$what: the sky moves on (tick $first, then ${SHOWN:-none})" [ -n "$SHOWN" ]

    kill "$saver" "$host_pid" "$member"
    wait "$saver" "$host_pid" "$member" 2>/dev/null
}

try_record "a start at the boot" joined boot 0
try_record "a start a year ahead" replaced now 31536000
try_record "a start before the boot" replaced boot -1
try_record "a start on the wall clock" replaced boot "$(date +%s)"
try_record "a record of five items" replaced boot 0 5

check "the savers printed nothing" [ ! -s "$E2E_TMP/stderr" ]
finish
