#!/usr/bin/env bash
# One sky across two monitors side by side: the real Mirenza.scr with /s puts a window on each
# monitor, the primary's captioned, and together they show the Linux renderer's frame of the
# span of one tick; a click on the second monitor swaps the sky on both; a key ends the run.
# With Monitors=each, every monitor shows a sky of its own size.
#   span_e2e.sh SAVER-PROBE LINUX-RENDER E2E-LIB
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

FRAMES=200
monitors=(640x480+0+0 640x480+640+0)

# A copy of the program with no settings file beside it: the saucer stays away, so every frame
# depends on the tick alone, and the sky spans the monitors.
mkdir "$E2E_TMP/bin"
cp "$MIRENZA_SCR" "$E2E_TMP/bin/Mirenza.scr"
render_span stars 1280x480 "${monitors[*]}" || fail "mirenza-render draws the span"

start_full_screen "$E2E_TMP/bin/Mirenza.scr"
facts=$(probe_window "$probe" MirenzaForm1)
check "Windows sees two monitors ($(fact monitors))" [ "$(fact monitors)" = 2 ]
check "the captioned window covers the primary monitor ($(fact rect))" \
    [ "$(fact rect)" = "0 0 640 480" ]
check "it owns no black covers ($(fact owned))" [ -z "$(fact owned)" ]

tick=$(span_tick stars "${monitors[@]}") || tick=
check "both monitors show their parts of the span's frame of one tick (${tick:-none})" \
    [ -n "$tick" ]
sleep 0.5
later=$(span_tick stars "${monitors[@]}") || later=
check "and of a later tick (${later:-none})" \
    [ -n "$later" ] && [ -n "$tick" ] && [ "$later" -gt "$tick" ]

# The constellations' names are set by Windows' text engine, so no rendered frame shows them
# pixel for pixel: the click shows in that neither monitor shows any star frame any more.
xdotool mousemove 960 240 click 1
swapped=
for _ in $(seq 40); do
    import -window root "$E2E_TMP/shot.png"
    if [ "$(shot_ticks stars "$E2E_TMP/shot.png" "${monitors[@]}" | sort -u)" = none ]; then
        swapped=yes
        break
    fi
    sleep 0.25
done
check "a click on the second monitor swaps the sky on both" [ -n "$swapped" ]

key_ends_saver "$saver"

printf '[Velloran Saver]\r\nMonitors=each\r\n' >"$E2E_TMP/bin/Mirenza.ini"
render_span own 640x480 640x480+0+0 || fail "mirenza-render draws one monitor's sky"
# Either monitor shows the frames of a 640x480 screen, each of its own tick.
cp "$E2E_TMP/own@640x480+0+0.signatures" "$E2E_TMP/own@640x480+640+0.signatures"
start_full_screen "$E2E_TMP/bin/Mirenza.scr"
shown=
for _ in $(seq 40); do
    import -window root "$E2E_TMP/shot.png"
    ticks=$(shot_ticks own "$E2E_TMP/shot.png" "${monitors[@]}")
    if ! grep -q none <<<"$ticks"; then
        shown=yes
        break
    fi
    sleep 0.25
done
check "with Monitors=each both monitors show a 640x480 sky of their own (ticks ${ticks//$'\n'/ })" \
    [ -n "$shown" ]
key_ends_saver "$saver"
finish
