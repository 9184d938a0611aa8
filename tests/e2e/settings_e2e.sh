#!/usr/bin/env bash
# The settings dialog of the real binary in a real X server: where it opens and what it shows,
# OK storing the rate in the settings file beside the program, Cancel storing nothing, a save
# that fails, and the run ending with the dialog, which never comes back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/settings_dialog.sh"

# Under the sanitizers, the list of suppressed leaks of system libraries is no output of ours.
if [ -n "${LSAN_OPTIONS:-}" ]; then
    export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
fi

CAPTION=$SETTINGS_CAPTION
PREVIEW="$(dirname "$0")/../../assets/preview.png"
# A copy of the program, so that its settings file lands in a folder of the test's own.
mkdir "$E2E_TMP/bin"
cp "$MIRENZA" "$E2E_TMP/bin/mirenza"
INI="$E2E_TMP/bin/Mirenza.ini"

hand_written() { # hand_written RATE
    printf '; edited by hand\r\n[Other]\r\n%s=7\r\n\r\n[Velloran Saver]\r\n; the saucer\r\n' "$KEY"
    printf '%s=%s\r\nextra = yes\r\n' "$KEY" "$1"
}

# Starts the program in settings mode and waits for its dialog; sets DIALOG and DIALOG_PID.
open_dialog() {
    "$E2E_TMP/bin/mirenza" /c 2>>"$E2E_TMP/stderr" &
    DIALOG_PID=$!
    E2E_PIDS+=($DIALOG_PID)
    DIALOG=$(wait_for_window "$CAPTION")
}

# The run ends with status 0 and leaves no dialog behind.
expect_run_ended() { # expect_run_ended DESCRIPTION
    wait_for_exit "$DIALOG_PID" 5
    check "$1: the run ends with status 0" [ $? -eq 0 ]
    check "$1: no dialog is left" wait_until_gone "$CAPTION"
}

# Qt keeps an unmapped helper window named after the program, so only visible windows count.
wait_until_hidden() { # wait_until_hidden CAPTION
    for _ in $(seq 100); do
        [ -z "$(windows_named "$1")" ] && return 0
        sleep 0.05
    done
    return 1
}

differ() { ! cmp -s "$1" "$2"; }

start_xvfb 1024x768x24

# ---- No settings file: the slider opens at 100, OK stores 100 and the run is over. ----------
start_map_watch
open_dialog
if [ -z "$DIALOG" ]; then
    fail "/c opens the dialog"
    finish
    exit
fi
geometry=$(xdotool getwindowgeometry "$DIALOG" | tr -d '\n')
check "the dialog is 226x150 and centred ($geometry)" \
    grep -q "Position: $DIALOG_X,$DIALOG_Y .*Geometry: 226x150" <<<"$geometry"

sleep 0.3
import -window root "$E2E_TMP/screen.png"
red=$(pixels_where "$E2E_TMP/screen.png" "80x15+$((DIALOG_X + 24))+$((DIALOG_Y + 16))" \
    'r>0.8 && g<0.3 && b<0.3')
check "the rate's caption is red ($red red pixels)" [ "$red" -gt 60 ]
lit=$(pixels_where "$E2E_TMP/screen.png" "16x150+$((DIALOG_X + 210))+$DIALOG_Y" 'r+g+b>0')
check "the strip right of the picture is black ($lit pixels lit)" [ "$lit" -eq 0 ]

click_dialog $OK_BUTTON
expect_run_ended "OK"
check "OK stores the rate 100 beside the program" cmp -s <(settings_file 100) "$INI"
maps=$(stop_map_watch)
check "the dialog was shown once ($maps windows mapped)" [ "$maps" -eq 1 ]

# ---- In Japanese, the preview picture from the top-left corner, unscaled, in a band without
# controls: the sky with its Japanese names. ----------------------------------------------------
printf '[Velloran Saver]\r\nLanguage=ja\r\n' >"$INI"
open_dialog
sleep 0.3
import -window root "$E2E_TMP/japanese.png"
convert "$E2E_TMP/japanese.png" -crop "150x78+$DIALOG_X+$((DIALOG_Y + 48))" +repage \
    "$E2E_TMP/band.png"
convert "$PREVIEW" -crop 150x78+0+48 +repage "$E2E_TMP/band-expected.png"
differing=$(pixels_differing "$E2E_TMP/band.png" "$E2E_TMP/band-expected.png")
check "the dialog shows the preview picture unscaled ($differing pixels differ)" \
    [ "$differing" = 0 ]
xdotool windowfocus --sync "$DIALOG" key Escape
expect_run_ended "Escape"

# ---- The language comes from the variables' values, also where that locale was never
# generated: the dialog as with Language=ja, and the renderer's names alike; no warning. ---------
ungenerated=ja_JP.UTF-8
locale -a | grep -qix 'ja_JP.utf-\?8' && ungenerated=ja_ZZ.UTF-8
rm -f "$INI"
LC_ALL=$ungenerated open_dialog
sleep 0.3
import -window root "$E2E_TMP/ungenerated.png"
differing=$(pixels_differing "$E2E_TMP/ungenerated.png" "$E2E_TMP/japanese.png")
check "under LC_ALL=$ungenerated the dialog is the Japanese one ($differing pixels differ)" \
    [ "$differing" = 0 ]
xdotool windowfocus --sync "$DIALOG" key Escape
expect_run_ended "Escape under LC_ALL=$ungenerated"
for language in ja en; do
    "$MIRENZA_RENDER" --size 400x300 --click 1 --frames 1 --language $language \
        --out "$E2E_TMP/render-$language" >/dev/null
done
LC_ALL=$ungenerated "$MIRENZA_RENDER" --size 400x300 --click 1 --frames 1 \
    --out "$E2E_TMP/render-ungenerated" >/dev/null
check "the renderer draws the Japanese names under LC_ALL=$ungenerated" \
    cmp -s "$E2E_TMP/render-ungenerated/frame-1.png" "$E2E_TMP/render-ja/frame-1.png"
check "and the English ones differ from them" \
    differ "$E2E_TMP/render-en/frame-1.png" "$E2E_TMP/render-ja/frame-1.png"

# ---- At 150 % and 200 % the dialog grows, and the picture covers what it covers at 96 DPI,
# scaled: down to the bottom edge and up to the strip, which stays black. ---------------------
for scale in 1.5 2; do
    rm -f "$INI"
    QT_SCALE_FACTOR=$scale open_dialog
    width=$(awk "BEGIN { print 226 * $scale }")
    height=$(awk "BEGIN { print 150 * $scale }")
    eval "$(xdotool getwindowgeometry --shell "$DIALOG")"
    check "at $scale the dialog is ${width}x$height (${WIDTH}x$HEIGHT)" \
        [ "${WIDTH}x$HEIGHT" = "${width}x$height" ]
    sleep 0.3
    import -window root "$E2E_TMP/scaled.png"
    strip=$(awk "BEGIN { print int(16 * $scale) }")
    lit=$(pixels_where "$E2E_TMP/scaled.png" "${strip}x$height+$((X + width - strip))+$Y" 'r+g+b>0')
    check "at $scale the strip stays black ($lit pixels lit)" [ "$lit" -eq 0 ]
    # Between the slider's marks and OK, up to the picture's right end: no control there.
    eval "$(awk "BEGIN { printf \"picture=%d band=%d top=%d rows=%d\", 200 * $scale, 50 * $scale, 48 * $scale, 30 * $scale }")"
    lit=$(pixels_where "$E2E_TMP/scaled.png" "${band}x$rows+$((X + picture - band))+$((Y + top))" 'r+g+b>0')
    check "at $scale the picture reaches the strip ($lit pixels lit)" [ "$lit" -gt 0 ]
    lit=$(pixels_where "$E2E_TMP/scaled.png" "$((width / 4))x6+$X+$((Y + height - 6))" 'r+g+b>0')
    check "at $scale the sky reaches the bottom edge ($lit pixels lit)" [ "$lit" -gt 0 ]
    xdotool windowfocus --sync "$DIALOG" key Escape
    expect_run_ended "Escape at $scale"
done

# ---- A hand-written file: one click in the trough moves 25 to 35; OK keeps the rest. --------
hand_written 25 >"$INI"
open_dialog
click_dialog $SLIDER_TROUGH_RIGHT
click_dialog $OK_BUTTON
expect_run_ended "trough click and OK"
check "OK stores 35 and keeps every other byte" cmp -s <(hand_written 35) "$INI"

# ---- Cancel stores nothing. -----------------------------------------------------------------
hand_written 25 >"$INI"
open_dialog
click_dialog $SLIDER_TROUGH_RIGHT
click_dialog $CANCEL_BUTTON
expect_run_ended "Cancel"
check "Cancel leaves the file as it was" cmp -s <(hand_written 25) "$INI"

# ---- A save that fails: the path of the settings file is a folder. --------------------------
rm -f "$INI"
mkdir "$INI"
open_dialog
click_dialog $OK_BUTTON
if box=$(wait_for_window Mirenza 5); then
    pass "a failed save shows a message"
    check "the dialog stays open behind the message" [ -n "$(windows_named "$CAPTION")" ]
    xdotool windowfocus --sync "$box" key Return
    check "Return closes the message" wait_until_hidden Mirenza
    click_dialog $CANCEL_BUTTON
    expect_run_ended "Cancel after a failed save"
else
    fail "a failed save shows a message"
    kill "$DIALOG_PID"
fi
check "nothing was written into the folder" [ -z "$(ls -A "$INI")" ]

check "the program printed nothing" [ ! -s "$E2E_TMP/stderr" ]

finish
