#!/usr/bin/env bash
# The settings dialog of the real Mirenza.scr at the resolutions a Windows laptop has: the user's
# LogPixels at 96, 144 and 192 DPI, or those given. The dialog grows as its twips say, the sky
# covers it to its right and bottom edges, and the English texts stand whole in their places, in
# letters rather than the boxes of a face that has none (in a session with or without the
# tests' font substitutes).
#   dialog_dpi_e2e.sh E2E-LIB [DPI...]
export MIRENZA=$MIRENZA_SCR
# The Linux end-to-end scripts' checks.
source "$1"
shift
dpis=(96 144 192)
[ $# -eq 0 ] || dpis=("$@")
trap 'set +e; restore_dpi; e2e_cleanup' EXIT
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"

readonly DESKTOP='HKCU\Control Panel\Desktop'
set_dpi() { # set_dpi DPI
    wine reg add "$DESKTOP" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 </dev/null
    restart_wineserver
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

# How many different shapes the glyphs of a text take: the pixels of WIDTHxHEIGHT+X+Y for which
# INK holds (an -fx expression), cut into glyphs at the columns without ink, each glyph trimmed
# to its ink. A face without the text's letters draws one box for each: one shape.
glyph_shapes() { # glyph_shapes PICTURE GEOMETRY INK
    local mask=$E2E_TMP/ink.png glyph=$E2E_TMP/glyph.png width height column value start= shapes=()
    convert "$1" -crop "$2" +repage -fx "$3" -threshold 50% "$mask"
    width=$(identify -format %w "$mask")
    height=$(identify -format %h "$mask")
    column=0
    # The columns' ink, and one column without any to end the last glyph.
    for value in $(convert "$mask" -scale "${width}x1!" -depth 8 -compress none pgm:- |
        tr -s ' \n' '\n' | tail -n +5) 0; do
        if [ "$value" -gt 0 ] && [ -z "$start" ]; then
            start=$column
        elif [ "$value" -eq 0 ] && [ -n "$start" ]; then
            convert "$mask" -crop "$((column - start))x$height+$start+0" +repage "$glyph"
            if [ "$(convert "$glyph" -format '%[fx:maxima>0]' info:)" = 1 ]; then
                shapes+=("$(convert "$glyph" -trim +repage -depth 1 gray:- | md5sum)")
            fi
            start=
        fi
        column=$((column + 1))
    done
    printf '%s\n' "${shapes[@]}" | sort -u | grep -c .
}

# A control's place in twips as a region of the screen at DPI, WIDTHxHEIGHT+X+Y, inset by INSET
# pixels on every side.
control_region() { # control_region DPI INSET LEFT TOP WIDTH HEIGHT
    local dpi=$1 inset=$2
    echo "$(($5 * dpi / 1440 - 2 * inset))x$(($6 * dpi / 1440 - 2 * inset))+$((X + $3 * dpi / 1440 + inset))+$((Y + $4 * dpi / 1440 + inset))"
}

for dpi in "${dpis[@]}"; do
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
    # The picture covers what it covers at 96 DPI, scaled: up to the strip at the right, which
    # stays black, and along the bottom left of the credit line. A picture of the 96 DPI size
    # would leave the band before the strip and the bottom black above 96 DPI. The credit
    # line's text, at 1920 twips from the top, may run on into the strip in a wider face.
    strip=$((16 * dpi / 96))
    lit=$(pixels_where "$E2E_TMP/screen-$dpi.png" \
        "${strip}x$((1920 * dpi / 1440))+$((X + width - strip))+$Y" 'r+g+b>0')
    check "$dpi DPI: the strip right of the picture is black ($lit pixels lit)" [ "$lit" -eq 0 ]
    # Between the slider's marks and OK, up to the picture's right end: no control there.
    picture=$((200 * dpi / 96))
    band=$((50 * dpi / 96))
    lit=$(pixels_where "$E2E_TMP/screen-$dpi.png" \
        "${band}x$((30 * dpi / 96))+$((X + picture - band))+$((Y + 48 * dpi / 96))" 'r+g+b>0')
    check "$dpi DPI: the picture reaches the strip ($lit pixels lit)" [ "$lit" -gt 0 ]
    lit=$(pixels_where "$E2E_TMP/screen-$dpi.png" "$((width / 4))x4+$X+$((Y + height - 4))" \
        'r+g+b>0')
    check "$dpi DPI: the sky reaches the bottom edge ($lit pixels lit)" [ "$lit" -gt 0 ]
    # Black on the Cancel button's face inside its frame, yellow on the credit line's band, red
    # over the sky. The OK button has the focus, whose dotted frame would count as ink; the
    # caption's letters stand too close to be told apart by the columns between them.
    while IFS='|' read -r text twips inset ink shapes; do
        # shellcheck disable=SC2086 # the twips are four words
        found=$(glyph_shapes "$E2E_TMP/screen-$dpi.png" \
            "$(control_region "$dpi" "$inset" $twips)" "$ink")
        check "$dpi DPI: \"$text\" is written in letters ($found of $shapes glyph shapes)" \
            [ "$found" -ge "$shapes" ]
    done <<'EOF_TEXTS'
Cancel|2400 1560 735 225|3|(r+g+b)/3<0.4|5
Mirenza stars: d3-celestial|960 1920 2295 255|0|r>0.5&&g>0.5&&b<0.4|8
rare|1680 420 600 300|0|r>0.55&&g<0.35&&b<0.35|2
EOF_TEXTS
    xdotool windowfocus --sync "$dialog" key Escape
    check "$dpi DPI: Escape closes the dialog" wait_until_closed
done
restore_dpi
finish
