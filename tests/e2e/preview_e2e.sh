#!/usr/bin/env bash
# The preview inside a window of another program, under Xvfb: the picture stretched over the
# host, the host's size followed, the run ending with the host, handles that name no window,
# and the keyboard focus left with the host.
source "$(dirname "$0")/lib.sh"
# In a sanitizer build, LeakSanitizer lists the suppressions it used on stderr at every exit;
# only a leak should count as output.
if [ -n "${LSAN_OPTIONS:-}" ]; then
    export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
fi

PICTURE="$(dirname "$0")/../../assets/preview.png"
# Root-mean-square difference (0 to 1) between a screenshot of the host and the picture as
# ImageMagick scales it (the program draws the same part of the sky at the host's size). Measured: the preview differs by 0.003 to 0.02 (the two scale with
# other filters); a black window by 0.15, the picture drawn unscaled and cut by 0.12, flipped
# by 0.14, another part of the sky by 0.14, the host's own magenta by 0.75, and at 200 x 60
# the picture scaled keeping its shape and cut by 0.10.
MAX_DIFFERENCE=0.04

# Starts the preview in the background; sets PREVIEW_PID. Qt reports X errors in its xcb
# logging only, turned on here so that an error the program lets through would show. The
# picture's names are Japanese, as in the picture it is compared with.
start_preview() { # start_preview HANDLE
    LC_ALL= LC_MESSAGES=ja_JP.UTF-8 QT_LOGGING_RULES="qt.qpa.xcb.debug=true" "$MIRENZA" /p "$1" \
        >/dev/null \
        2>"$E2E_TMP/preview.err" &
    PREVIEW_PID=$!
    E2E_PIDS+=($PREVIEW_PID)
}

# Nothing on stderr but Qt's xcb logging, and no X error in it; what it printed otherwise is
# shown.
prints_no_errors() {
    ! grep -q -v '^qt\.qpa\.xcb: ' "$E2E_TMP/preview.err" &&
        ! grep -q 'XCB error' "$E2E_TMP/preview.err" && return 0
    grep -v '^qt\.qpa\.xcb: ' "$E2E_TMP/preview.err"
    grep 'XCB error' "$E2E_TMP/preview.err"
    return 1
}

# Waits until "Form3" sits in the host's top-left corner with this size.
preview_in_host() { # preview_in_host WIDTHxHEIGHT
    for _ in $(seq 100); do
        xwininfo -id "$HOST_ID" -children 2>/dev/null | grep -q "\"Form3\".* $1+0+0 " &&
            return 0
        sleep 0.05
    done
    return 1
}

difference() { # difference IMAGE IMAGE -> the normalised difference, empty if incomparable
    compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\))$/\1/p'
}

# Takes screenshots of the host until it shows the picture scaled to its size, for up to three
# seconds; prints the last difference.
host_shows_picture() { # host_shows_picture WIDTHxHEIGHT
    convert "$PICTURE" -resize "$1!" "$E2E_TMP/expected.png"
    local d=""
    for _ in $(seq 30); do
        import -window "$HOST_ID" "$E2E_TMP/shot.png" 2>/dev/null
        d=$(difference "$E2E_TMP/shot.png" "$E2E_TMP/expected.png")
        if awk -v d="$d" -v m="$MAX_DIFFERENCE" 'BEGIN { exit !(d != "" && d <= m) }'; then
            echo "$d"
            return 0
        fi
        sleep 0.1
    done
    echo "${d:-no comparable screenshot}"
    return 1
}

# Runs the preview with a handle and expects it to end by itself at once with status 0,
# printing nothing.
expect_quiet_end() { # expect_quiet_end DESCRIPTION HANDLE [ENV...]
    local description=$1 handle=$2
    shift 2
    env "$@" timeout 5 "$MIRENZA" /p "$handle" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    local status=$?
    check "$description: ends with status 0 (was $status)" [ "$status" -eq 0 ]
    check "$description: prints nothing" [ ! -s "$E2E_TMP/out" -a ! -s "$E2E_TMP/err" ]
}

start_xvfb 1024x768x24

# A host the size of a settings page's preview, addressed by its hexadecimal id, holding the
# keyboard focus as the settings page would; it reports the requests a window manager would get.
open_host --report-client-messages 152x112 || { fail "host_window opens a window"; finish; exit; }
xdotool windowfocus --sync "$HOST_ID"
start_map_watch
start_preview "$HOST_ID"
check "/p $HOST_ID puts \"Form3\" into the host, 152x112 at its top-left corner" \
    preview_in_host 152x112
d=$(host_shows_picture 152x112)
check "the host shows the picture scaled to 152 x 112 (difference $d)" [ $? -eq 0 ]
maps=$(stop_map_watch)
check "no window of the preview appears on the screen's top level ($maps mapped)" \
    [ "$maps" -eq 0 ]
restacked=$(grep -c '^ConfigureNotify' "$E2E_TMP/maps")
check "no top-level window is raised or moved ($restacked changed)" [ "$restacked" -eq 0 ]
check "the host keeps the keyboard focus" [ "$(xdotool getwindowfocus)" = "$((HOST_ID))" ]
xdotool mousemove --window "$HOST_ID" 76 56 click 1
sleep 0.3
check "a click on the preview leaves the focus with the host" \
    [ "$(xdotool getwindowfocus)" = "$((HOST_ID))" ]

# The host's size is followed.
xdotool windowsize "$HOST_ID" 240 90
check "\"Form3\" follows the host to 240x90" preview_in_host 240x90
d=$(host_shows_picture 240x90)
check "the host shows the picture scaled to 240 x 90 (difference $d)" [ $? -eq 0 ]
messages=$(host_messages)
check "the preview asks nothing of a window manager (${messages:-no request})" [ -z "$messages" ]

# The host's program ends: the server destroys its window, and the preview ends with it.
kill "$HOST_PID"
wait_for_exit "$PREVIEW_PID" 1
status=$?
check "the preview ends within a second of its host's program, status 0 (was $status)" \
    [ "$status" -eq 0 ]
check "the preview printed no error" prints_no_errors

# A host far from 4:3, addressed by its decimal id: the picture is stretched, not cut.
open_host 200x60
start_preview "$((HOST_ID))"
check "/p $((HOST_ID)) puts \"Form3\" into the host, 200x60 at its top-left corner" \
    preview_in_host 200x60
d=$(host_shows_picture 200x60)
check "the host shows the picture stretched to 200 x 60 (difference $d)" [ $? -eq 0 ]
# This time the host's program stays and destroys its window.
xdotool windowclose "$HOST_ID"
wait_for_exit "$PREVIEW_PID" 1
status=$?
check "the preview ends within a second of its host's window, status 0 (was $status)" \
    [ "$status" -eq 0 ]
check "the preview printed no error" prints_no_errors

# Under a scale factor Qt measures windows in its own units; the picture still covers exactly
# the host's pixels.
open_host 152x112
QT_SCALE_FACTOR=1.25 start_preview "$HOST_ID"
check "with a scale factor of 1.25 \"Form3\" covers the host" preview_in_host '15[23]x11[23]'
d=$(host_shows_picture 152x112)
check "with a scale factor of 1.25 the host shows the picture scaled to 152 x 112 (difference $d)" \
    [ $? -eq 0 ]
kill "$HOST_PID"
wait_for_exit "$PREVIEW_PID" 1
status=$?
check "with a scale factor the preview ends with its host too, status 0 (was $status)" \
    [ "$status" -eq 0 ]
check "the preview printed no error" prints_no_errors

# A host that is destroyed the moment the preview enters it, while the preview still sets up
# its window there.
open_host --vanish-when-entered 152x112
start_preview "$HOST_ID"
wait_for_exit "$PREVIEW_PID" 5
status=$?
check "a host that vanishes on entry ends the preview, status 0 (was $status)" [ "$status" -eq 0 ]
check "the preview printed no error" prints_no_errors

# Handles that name no window: nothing is shown, the run ends at once.
expect_quiet_end "/p 0" 0
expect_quiet_end "/p with a number that is no window" 123456789
open_host 152x112
# Cut to 32 bits, this number would name the host.
expect_quiet_end "/p with a number beyond 32 bits" "$(printf '0x1%08x' "$HOST_ID")"
# Without Qt's X connection the host cannot be watched; rather than live on forever, the
# preview shows nothing.
expect_quiet_end "/p on the offscreen platform" "$HOST_ID" QT_QPA_PLATFORM=offscreen
check "neither run put anything into the host" \
    [ "$(xwininfo -id "$HOST_ID" -children | grep -c '"Form3"')" -eq 0 ]
kill "$HOST_PID"

# A root window is the screen itself, no program's window, and never goes away: nothing is
# shown, the run ends at once. On a display with two screens, for the root of either.
start_xvfb 640x480x24 320x240x24
root_window() { # root_window SCREEN -> the id as xwininfo prints it
    xwininfo -root -display "$DISPLAY.$1" | sed -n 's/.*Window id: \(0x[0-9a-f]*\) .*/\1/p'
}
root=$(root_window 0)
expect_quiet_exit "/p with the root window's id $root" /p "$root"
expect_quiet_exit "/p with the root window's id in decimal" /p "$((root))"
expect_quiet_exit "/p with the second screen's root window" /p "$(root_window 1)"

finish
