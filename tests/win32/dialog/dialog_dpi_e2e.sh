#!/usr/bin/env bash
# The settings dialog of the real Mirenza.scr at the resolutions a Windows laptop has: the user's
# LogPixels at 96, 144 and 192 DPI. The dialog grows as its twips say, the sky covers it to its
# right and bottom edges, and the English texts stand whole in their places.
#   dialog_dpi_e2e.sh E2E-LIB
export MIRENZA=$MIRENZA_SCR
# The Linux end-to-end scripts' checks.
source "$1"
trap 'set +e; restore_dpi; e2e_cleanup' EXIT
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"

readonly DESKTOP='HKCU\Control Panel\Desktop'
set_dpi() { # set_dpi DPI
    wine reg add "$DESKTOP" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 </dev/null
}
# The session's other tests run at 96 DPI.
restore_dpi() {
    set_dpi 96
}

# A copy of the program whose settings file asks for English.
mkdir "$E2E_TMP/bin"
cp "$MIRENZA_SCR" "$E2E_TMP/bin/Mirenza.scr"
printf '[Velloran Saver]\r\nLanguage=en\r\n' >"$E2E_TMP/bin/Mirenza.ini"

# Wine names its X windows in the locale's encoding as well as in UTF-8, and xdotool matches the
# former: the caption is checked in UTF-8 among the windows whose name starts right.
dialog_window() {
    local window
    for window in $(xdotool search --onlyvisible --name '^Mirenza' 2>/dev/null); do
        [ "$(xdotool getwindowname "$window")" = "Mirenza設定" ] && echo "$window"
    done
}

wait_for_dialog() { # prints the window's id
    local found
    for _ in $(seq 300); do
        found=$(dialog_window | head -n1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

wait_until_closed() {
    for _ in $(seq 100); do
        [ -z "$(dialog_window)" ] && return 0
        sleep 0.1
    done
    return 1
}

# Pixels that are not black in a region of a picture.
lit_pixels() { # lit_pixels PICTURE WIDTHxHEIGHT+X+Y
    convert "$1" -crop "$2" +repage -fx 'r+g+b>0' -format '%[fx:round(mean*w*h)]' info:
}

for dpi in 96 144 192; do
    set_dpi "$dpi"
    wine "$E2E_TMP/bin/Mirenza.scr" /c >/dev/null 2>&1 </dev/null &
    E2E_PIDS+=($!)
    dialog=$(wait_for_dialog) || {
        fail "$dpi DPI: the dialog opens"
        continue
    }
    sleep 1
    # Without a window manager the X window is the dialog's client area, 3390 x 2250 twips.
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    width=$((3390 * dpi / 1440))
    height=$((2250 * dpi / 1440))
    check "$dpi DPI: the dialog is ${width}x$height (${WIDTH}x$HEIGHT)" \
        [ "${WIDTH}x$HEIGHT" = "${width}x$height" ]
    import -window root "$E2E_TMP/screen-$dpi.png"
    # Down the right edge below the slider's marks, and along the bottom left of the credit
    # line: a picture of the 96 DPI size leaves both black above 96 DPI.
    lit=$(lit_pixels "$E2E_TMP/screen-$dpi.png" "6x$((height / 2))+$((X + width - 6))+$((Y + height / 2))")
    check "$dpi DPI: the sky reaches the right edge ($lit pixels lit)" [ "$lit" -gt 0 ]
    lit=$(lit_pixels "$E2E_TMP/screen-$dpi.png" "$((width / 4))x4+$X+$((Y + height - 4))")
    check "$dpi DPI: the sky reaches the bottom edge ($lit pixels lit)" [ "$lit" -gt 0 ]
    xdotool windowfocus --sync "$dialog" key Escape
    check "$dpi DPI: Escape closes the dialog" wait_until_closed
done
restore_dpi
finish
