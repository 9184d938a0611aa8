#!/usr/bin/env bash
# The full-screen saver: the real Mirenza.scr with /s under Wine covers the screen with a
# topmost, borderless window captioned "MirenzaForm1" that has the keyboard and hides the
# cursor; the screen shows the Linux renderer's frame of a tick, a click brings the
# constellation sky and a double click swaps it once; a second /s or /c meanwhile ends at once
# and shows nothing; a key ends the saver with status 0. On a screen taller than 768 rows, the
# star sky and the constellation sky and the key.
#   saver_e2e.sh SAVER-PROBE LINUX-RENDER E2E-LIB WIDTHxHEIGHT (the session's screen)
set -euo pipefail
probe=$1
render=$2
size=$4
width=${size%x*}
height=${size#*x}
export MIRENZA=$MIRENZA_SCR
# The Linux end-to-end scripts' checks, screenshots and frame signatures.
source "$3"
set -euo pipefail
# Its clean-up tries every process it knows, ended or not.
trap 'set +e; e2e_cleanup' EXIT
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"
source "$(dirname "$0")/saver_lib.sh"

# Ten ticks a second: the checks that look at the sky are done within this many, a minute of
# the saver's run, even on a loaded machine, where they once took it past twenty seconds.
FRAMES=600

# A copy of the program with no settings file beside it: the saucer stays away, so every frame
# depends on the tick alone.
mkdir "$E2E_TMP/bin"
cp "$MIRENZA_SCR" "$E2E_TMP/bin/Mirenza.scr"
scr=$E2E_TMP/bin/Mirenza.scr
"$render" --size "$size" --frames "$(seq -s, 0 "$FRAMES")" --out "$E2E_TMP/stars"
"$render" --size "$size" --click 1 --frames "$(seq -s, 1 "$FRAMES")" \
    --out "$E2E_TMP/constellations"
frame_signatures "$E2E_TMP/stars"

# Prints the tick of the rendered frame of SKY once the screen shows one, within 10 seconds.
screen_shows() { # screen_shows SKY
    for _ in $(seq 40); do
        matching_tick root "$E2E_TMP/$1.signatures" && return 0
        sleep 0.25
    done
    return 1
}

# Windows sets the constellations' names with its own text engine and faces, the renderer with
# Qt's, so their pixels differ. The screen shows the constellation sky of a tick when it differs
# from that tick's star frame where the rendered constellation frame does, give or take a few
# pixels around each line and glyph, and nowhere else but where a name of another width found
# another place.
#   constellations_at SHOT TICK: true when it does, saying how close it came on stderr
constellations_at() {
    local stars=$E2E_TMP/stars/frame-$2.png figures=$E2E_TMP/constellations/frame-$2.png
    local changed drawn outside
    changed=$(pixels_differing "$stars" "$figures") || true
    drawn=$(pixels_differing "$1" "$stars") || true
    outside=$(convert \( "$1" "$stars" -compose difference -composite -separate \
        -evaluate-sequence max -threshold 0 \) \( "$stars" "$figures" -compose difference \
        -composite -separate -evaluate-sequence max -threshold 0 -morphology Dilate Disk:3 \
        -negate \) -compose multiply -composite -format '%[fx:round(mean*w*h)]' info:)
    echo "tick $2: the figures change $changed pixels, the screen $drawn, $outside of them elsewhere" >&2
    [ "$drawn" -ge $((changed / 2)) ] && [ "$outside" -le $((changed / 20)) ]
}

# A band across the middle of each rendered constellation frame: the screen's band finds the
# nearest of them in a fraction of the time whole frames would take.
BAND=${width}x128+0+$((height / 2 - 64))
mkdir "$E2E_TMP/bands"
mogrify -path "$E2E_TMP/bands" -crop "$BAND" +repage "$E2E_TMP/constellations"/frame-*.png

# Prints the tick of the constellation frame the screen shows, within 10 seconds: the rendered
# frame nearest to it, if it shows that one. The saver shows tick FROM at FROM_AT (seconds since
# the epoch) and ten ticks a second from then on, so only the frames within two seconds of the
# tick due when the screen is taken are searched: a search through all of them would take the
# saver far past them on a loaded machine.
screen_shows_constellations() { # screen_shows_constellations FROM FROM_AT
    local tick nearest best distance due
    for _ in $(seq 40); do
        import -window root "$E2E_TMP/shot.png" 2>/dev/null || return 1
        due=$(awk -v from="$1" -v at="$2" -v now="$(date +%s.%N)" \
            'BEGIN { printf "%d", from + (now - at) * 10 }')
        # Still the star sky: the click's frame is yet to come.
        if grep -q "^$(identify -format '%#' "$E2E_TMP/shot.png") " "$E2E_TMP/stars.signatures"; then
            sleep 0.25
            continue
        fi
        convert "$E2E_TMP/shot.png" -crop "$BAND" +repage "$E2E_TMP/band.png"
        best=
        for tick in $(seq "$((due - 20 > $1 ? due - 20 : $1))" \
            "$((due + 20 < FRAMES ? due + 20 : FRAMES))"); do
            distance=$(pixels_differing "$E2E_TMP/band.png" "$E2E_TMP/bands/frame-$tick.png") ||
                true
            if [ -z "$best" ] || [ "$distance" -lt "$best" ]; then
                best=$distance
                nearest=$tick
            fi
        done
        constellations_at "$E2E_TMP/shot.png" "$nearest" 2>>"$E2E_TMP/constellations.log" &&
            echo "$nearest" && return 0
        sleep 0.25
    done
    return 1
}

run_windows "$scr" /s 2>>"$E2E_TMP/stderr" &
saver=$!
E2E_PIDS+=($saver)
if ! id=$(wait_for_window MirenzaForm1 30); then
    fail "/s opens a window captioned MirenzaForm1 (xdotool)"
    finish
    exit
fi
pass "/s opens a window captioned MirenzaForm1 (xdotool)"
geometry=$(xdotool getwindowgeometry "$id" | tr -d '\n')
check "the X window covers the screen ($geometry)" \
    grep -q "Position: 0,0.*Geometry: $size" <<<"$geometry"

tick=$(screen_shows stars) || tick=
check "the screen shows the star sky of a rendered frame (tick ${tick:-none})" [ -n "$tick" ]

facts=$(probe_window "$probe" MirenzaForm1)
check "FindWindowW finds it ($(fact found))" [ "$(fact found)" != none ]
check "it is the only window with that caption" [ "$(fact windows)" = 1 ]
check "a borderless popup: popup $(fact popup), framed $(fact framed)" \
    [ "$(fact popup)/$(fact framed)" = 1/0 ]
check "topmost and visible" [ "$(fact topmost)/$(fact visible)" = 1/1 ]
check "over the primary monitor, in device pixels ($(fact rect))" [ "$(fact rect)" = "0 0 $width $height" ]
check "in front, with the keyboard focus" [ "$(fact foreground)/$(fact focus)" = 1/1 ]
check "the cursor is hidden" [ "$(fact cursor-showing)" = 0 ]
check "one monitor, nothing else to cover" [ "$(fact monitors)/$(fact owned)" = 1/ ]

xdotool mousemove 10 10 sleep 0.2 mousemove 900 700 sleep 0.2 mousemove 512 384
xdotool click 3 click 2
later=$(screen_shows stars) || later=
later_at=$(date +%s.%N)
check "moving the mouse and the other buttons end nothing" kill -0 "$saver"
check "the sky scrolls on, still the star sky (tick ${later:-none} after ${tick:-none})" \
    [ -n "$later" ] && [ -n "$tick" ] && [ "$later" -gt "$tick" ]

xdotool click 1
clicked=$(screen_shows_constellations "${later:-0}" "$later_at") || clicked=
check "a click brings the constellation sky of the same tick (tick ${clicked:-none})" \
    [ -n "$clicked" ]
cat "$E2E_TMP/constellations.log" >&2
# Above 768 rows only the sky is in question: the window behaves alike at every size.
if [ "$height" -le 768 ]; then
    # A double click is one click: the star sky comes back.
    xdotool click --repeat 2 --delay 80 1
    doubled=$(screen_shows stars) || doubled=
    check "a double click swaps the sky once (tick ${doubled:-none})" [ -n "$doubled" ]

    # A second start of either kind finds the running saver and ends by itself, status 0, without
    # mapping a window.
    for mode in /s /c; do
        start_map_watch
        status=0
        WINE_TIMEOUT=30 run_windows "$scr" "$mode" 2>>"$E2E_TMP/stderr" || status=$?
        maps=$(stop_map_watch) || true
        check "a second $mode ends by itself with status 0 (was $status)" [ "$status" = 0 ]
        check "a second $mode shows no window ($maps mapped)" [ "$maps" = 0 ]
    done
    facts=$(probe_window "$probe" MirenzaForm1)
    check "still one saver window ($(fact windows))" [ "$(fact windows)" = 1 ]
    check "no settings dialog" [ -z "$(xdotool search --name '^Mirenza設定$' 2>/dev/null)" ]
    check "the saver runs on" kill -0 "$saver"
fi

key_ends_saver "$saver"
finish
