#!/usr/bin/env bash
# Full screen with two monitors and Monitors=primary: the real Mirenza.scr with /s puts the saver
# over the primary monitor and a black topmost window over the other one. A click on that window leaves the
# keyboard with the saver, and a key still ends the run. The session's second monitor lies over
# the first one's top-left corner, so one screenshot shows both.
#   covers_e2e.sh SAVER-PROBE E2E-LIB
set -euo pipefail
probe=$1
export MIRENZA=$MIRENZA_SCR
source "$2"
set -euo pipefail
trap 'set +e; e2e_cleanup' EXIT
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"
source "$(dirname "$0")/saver_lib.sh"

# The brightest channel value within WIDTHxHEIGHT+X+Y of the screen, 0 to 255.
brightest() { # brightest GEOMETRY
    import -window root "$E2E_TMP/screen.png"
    convert "$E2E_TMP/screen.png" -crop "$1" +repage -format '%[fx:round(255*maxima)]' info:
}

mkdir "$E2E_TMP/bin"
cp "$MIRENZA_SCR" "$E2E_TMP/bin/Mirenza.scr"
printf '[Velloran Saver]\r\nMonitors=primary\r\n' >"$E2E_TMP/bin/Mirenza.ini"
start_full_screen "$E2E_TMP/bin/Mirenza.scr"
facts=$(probe_window "$probe" MirenzaForm1)
check "Windows sees two monitors ($(fact monitors))" [ "$(fact monitors)" = 2 ]
check "the saver covers the primary monitor ($(fact rect))" [ "$(fact rect)" = "0 0 1024 768" ]
# LEFT TOP RIGHT BOTTOM, topmost, no caption.
check "one window it owns covers the other monitor, topmost, uncaptioned ($(fact owned))" \
    [ "$(fact owned)" = "0 0 640 480 1 0" ]

# The cover is drawn once the saver's first frames are up.
for _ in $(seq 40); do
    [ "$(brightest 384x768+640+0)" -gt 0 ] && break
    sleep 0.25
done
check "the sky shows beside the cover" [ "$(brightest 384x768+640+0)" -gt 0 ]
check "the other monitor is black" [ "$(brightest 640x480+0+0)" = 0 ]

xdotool mousemove 320 240 click 1
sleep 0.5
facts=$(probe_window "$probe" MirenzaForm1)
check "a click on the cover leaves the saver in front with the keyboard" \
    [ "$(fact foreground)/$(fact focus)" = 1/1 ]
check "the other monitor stays black" [ "$(brightest 640x480+0+0)" = 0 ]

key_ends_saver "$saver"
finish
