#!/usr/bin/env bash
# The full-screen saver in a real X server: the sky on the screen is the frame that the
# headless renderer draws for the same tick, a click brings the constellation sky, the mouse
# ends nothing, and a key ends the saver; a 16:9 screen shows the sky in its proportions, and a
# screen of 16-bit depth shows it as well.
source "$(dirname "$0")/lib.sh"
: "${MIRENZA_RENDER:?path of the mirenza-render binary}"

FRAMES=300

# A copy of the program with no settings file beside it: the saucer stays away, so every frame
# depends on the tick alone.
mkdir "$E2E_TMP/bin"
cp "$MIRENZA" "$E2E_TMP/bin/mirenza"
"$MIRENZA_RENDER" --size 1024x768 --frames "$(seq -s, 0 "$FRAMES")" --out "$E2E_TMP/stars" ||
    fail "mirenza-render draws the star sky"
"$MIRENZA_RENDER" --size 1024x768 --click 1 --frames "$(seq -s, 1 "$FRAMES")" \
    --out "$E2E_TMP/constellations" || fail "mirenza-render draws the constellation sky"

frame_signatures "$E2E_TMP/stars"
frame_signatures "$E2E_TMP/constellations"

# The moment moves the Moon and the planets of the constellation sky alone.
"$MIRENZA_RENDER" --size 1024x768 --date 1950-01-01T00:00:00Z --frames 0 --out "$E2E_TMP/1950" ||
    fail "mirenza-render draws the star sky of 1950"
check "the star sky is the same whatever the date" \
    [ "$(identify -format '%#' "$E2E_TMP/1950/frame-0.png")" = \
    "$(identify -format '%#' "$E2E_TMP/stars/frame-0.png")" ]
"$MIRENZA_RENDER" --date 2026-02-30T00:00:00Z --out "$E2E_TMP/bad" 2>"$E2E_TMP/bad-date"
check "mirenza-render refuses a date that does not exist, with status 2" [ $? -eq 2 ]
check "and says which" grep -q 'invalid --date' "$E2E_TMP/bad-date"

# Prints the tick of the rendered frame of SKY that the screen shows pixel for pixel, once it
# does, within five seconds: a click has the next frame draw the other sky first.
screen_matches() { # screen_matches SKY
    local _
    for _ in $(seq 50); do
        matching_tick root "$E2E_TMP/$1.signatures" && return 0
        sleep 0.1
    done
    return 1
}

# Starts the copy of the program full screen on a new X server of GEOMETRY; $saver is its pid.
start_saver() { # start_saver GEOMETRY
    start_xvfb "$1"
    "$E2E_TMP/bin/mirenza" /s 2>>"$E2E_TMP/stderr" &
    saver=$!
    E2E_PIDS+=($saver)
}

# A key press must end the saver within a second, with status 0.
key_ends_saver() { # key_ends_saver DESCRIPTION
    xdotool key --clearmodifiers space
    wait_for_exit "$saver" 1
    check "$1" [ $? -eq 0 ]
}

start_saver 1024x768x24
if ! id=$(wait_for_window MirenzaForm1); then
    fail "/s opens the full-screen window"
    finish
    exit
fi
geometry=$(xdotool getwindowgeometry "$id" | tr -d '\n')
check "the window covers the screen ($geometry)" \
    grep -q 'Position: 0,0.*Geometry: 1024x768' <<<"$geometry"

sleep 1
tick=$(screen_matches stars)
check "the screen shows the star sky of a rendered frame (tick ${tick:-none})" [ -n "$tick" ]

xdotool mousemove 10 10 sleep 0.2 mousemove 900 700 sleep 0.2 mousemove 512 384
xdotool click 3 click 2
sleep 0.5
check "moving the mouse and the other buttons end nothing" kill -0 "$saver"
later=$(screen_matches stars)
check "the sky scrolls on, still the star sky (tick ${later:-none})" \
    [ -n "$later" ] && [ -n "$tick" ] && [ "$later" -gt "$tick" ]

xdotool click 1
sleep 0.5
clicked=$(screen_matches constellations)
check "a click brings the constellation sky of the same tick (tick ${clicked:-none})" \
    [ -n "$clicked" ]

# A double click is one click: the star sky comes back.
xdotool click --repeat 2 --delay 80 1
sleep 0.5
doubled=$(screen_matches stars)
check "a double click swaps the sky once (tick ${doubled:-none})" [ -n "$doubled" ]

key_ends_saver "a key ends the saver within a second, status 0"

# ---- A 16:9 screen: the window shows the renderer's frames there too, the sky scaled by the
# screen's height. ------------------------------------------------------------------------------
"$MIRENZA_RENDER" --size 1280x720 --frames "$(seq -s, 0 100)" --out "$E2E_TMP/wide" ||
    fail "mirenza-render draws the 16:9 frames"
frame_signatures "$E2E_TMP/wide"
start_saver 1280x720x24
wait_for_window MirenzaForm1 >/dev/null
sleep 1
wide=$(matching_tick root "$E2E_TMP/wide.signatures")
check "a 16:9 screen shows the rendered frame of a tick (tick ${wide:-none})" [ -n "$wide" ]
key_ends_saver "there a key ends the saver, status 0"

# ---- A screen of 16-bit depth: the window's pixels are no 32-bit RGB, so each frame is
# converted into them; the screen shows the rendered frame at that depth. ------------------------
"$MIRENZA_RENDER" --size 320x240 --frames "$(seq -s, 0 100)" --out "$E2E_TMP/shallow" ||
    fail "mirenza-render draws the small frames"
start_saver 320x240x16
wait_for_window MirenzaForm1 >/dev/null
sleep 1
import -window root "$E2E_TMP/shallow.png"
# Five bits for red and blue keep each within 3 % of the rendered value; the next tick moves
# thousands of pixels further than that.
nearest=$(for frame in "$E2E_TMP/shallow"/frame-*.png; do
    echo "$(pixels_differing -fuzz 3% "$E2E_TMP/shallow.png" "$frame") $frame"
done | sort -n | head -n1)
check "a 16-bit screen shows a rendered frame within its colour depth (${nearest##*/})" \
    [ "${nearest%% *}" = 0 ]
key_ends_saver "there too a key ends the saver, status 0"
check "the saver printed nothing" [ ! -s "$E2E_TMP/stderr" ]

finish
