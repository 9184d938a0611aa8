#!/usr/bin/env bash
# The full-screen saver follows its window and the monitors: the real Mirenza.scr with /s, its
# window given another place and size by another program, shows whole the Linux renderer's frame
# of a screen of the new size, of a later tick; told that the monitors changed, it covers the
# monitor again and shows the monitor's frame, the sky going on from the tick it reached.
#   reshape_e2e.sh SAVER-PROBE LINUX-RENDER E2E-LIB
set -euo pipefail
probe=$1
export MIRENZA=$MIRENZA_SCR MIRENZA_RENDER=$2
source "$3"
set -euo pipefail
trap 'set +e; e2e_cleanup' EXIT
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"
source "$(dirname "$0")/saver_lib.sh"
source "$(dirname "$3")/span_lib.sh"

FRAMES=250
small=640x480+0+0

# A copy of the program with no settings file beside it: the saucer stays away, so every frame
# depends on the tick alone.
mkdir "$E2E_TMP/bin"
cp "$MIRENZA_SCR" "$E2E_TMP/bin/Mirenza.scr"
"$MIRENZA_RENDER" --size 1024x768 --frames "$(seq -s, 0 "$FRAMES")" --out "$E2E_TMP/monitor" ||
    fail "mirenza-render draws the monitor's sky"
frame_signatures "$E2E_TMP/monitor"
render_span small 640x480 "$small" || fail "mirenza-render draws the sky of a 640x480 screen"

# Prints the tick once the whole screen shows the monitor's frame of that tick, within five
# seconds.
monitor_tick() {
    local _
    for _ in $(seq 50); do
        matching_tick root "$E2E_TMP/monitor.signatures" && return 0
        sleep 0.1
    done
    return 1
}

start_full_screen "$E2E_TMP/bin/Mirenza.scr"
tick=$(monitor_tick) || tick=
check "the window shows the monitor's frame of tick ${tick:-none}" [ -n "$tick" ]

facts=$(probe_window "$probe" --place 0 0 640 480 MirenzaForm1)
check "another program gives the window another place and size ($(fact rect))" \
    [ "$(fact rect)" = "0 0 640 480" ]
resized=$(span_tick small "$small") || resized=
check "the window shows, whole, the 640x480 frame of a later tick (${resized:-none})" \
    [ -n "$resized" ] && [ -n "$tick" ] && [ "$resized" -gt "$tick" ]

facts=$(probe_window "$probe" --display-changed MirenzaForm1)
check "told that the monitors changed, the window covers the monitor again ($(fact rect))" \
    [ "$(fact rect)" = "0 0 1024 768" ]
again=$(monitor_tick) || again=
check "and shows the monitor's frame of a later tick (${again:-none})" \
    [ -n "$again" ] && [ -n "$resized" ] && [ "$again" -gt "$resized" ]

key_ends_saver "$saver"
finish
