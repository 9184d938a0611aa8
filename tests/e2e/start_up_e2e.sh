#!/usr/bin/env bash
# Start-up of the real binary under Xvfb: mode dispatch, the running-instance check, the exit
# of the full-screen window on a key, and a missing display.
source "$(dirname "$0")/lib.sh"

start_xvfb 1024x768x24

for argument in /x -s -h --root; do
    expect_usage_exit "an unknown argument $argument" "$argument"
done

# A window of another program with the display's caption counts as a running instance.
for caption in "MirenzaForm1" "Mirenza設定"; do
    open_caption_window "$caption"
    expect_quiet_exit "/s beside \"$caption\"" /s
    expect_quiet_exit "/c beside \"$caption\"" /c
    expect_quiet_exit "no argument beside \"$caption\""
    close_caption_window "$caption"
done

# The full-screen window covers the screen, is found by its caption, and any key ends it.
"$MIRENZA" /s &
saver=$!
E2E_PIDS+=($saver)
if id=$(wait_for_window MirenzaForm1); then
    pass "/s opens the window \"MirenzaForm1\""
    geometry=$(xdotool getwindowgeometry "$id" | tr -d '\n')
    check "the window covers the screen ($geometry)" \
        grep -q 'Position: 0,0.*Geometry: 1024x768' <<<"$geometry"
    expect_quiet_exit "a second /s while the saver runs" /s
    expect_quiet_exit "/c while the saver runs" /c
    check "the saver still runs" kill -0 "$saver"
    xdotool key --clearmodifiers q
    wait_for_exit "$saver" 5
    check "a key ends the saver with status 0" [ $? -eq 0 ]
    wait_until_gone MirenzaForm1
else
    fail "/s opens the window \"MirenzaForm1\""
    kill "$saver"
fi

# The settings dialog is found by its Japanese caption too; closing it ends the run.
"$MIRENZA" /c &
dialog=$!
E2E_PIDS+=($dialog)
if id=$(wait_for_window "Mirenza設定"); then
    pass "/c opens the window \"Mirenza設定\""
    expect_quiet_exit "/s while the settings dialog is open" /s
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    xdotool key Escape
    wait_for_exit "$dialog" 5
    check "closing the dialog ends the run with status 0" [ $? -eq 0 ]
    wait_until_gone "Mirenza設定"
else
    fail "/c opens the window \"Mirenza設定\""
    kill "$dialog"
fi

# The preview becomes a child of the host window, found by a decimal or a hexadecimal id.
open_caption_window "Host" 152 112
previews_in_host() { # the host's "Form3" children, one line each
    xwininfo -id "$CAPTION_WINDOW_ID" -children | grep '"Form3"'
}
# Polls for up to ten seconds until the host has N "Form3" children.
host_has_previews() { # host_has_previews N
    for _ in $(seq 200); do
        [ "$(previews_in_host | wc -l)" -eq "$1" ] && return 0
        sleep 0.05
    done
    return 1
}
for handle in "$CAPTION_WINDOW_ID" "$((CAPTION_WINDOW_ID))"; do
    "$MIRENZA" /p "$handle" &
    preview=$!
    E2E_PIDS+=($preview)
    # The child may appear before it takes the host's size: look until it has, or ten seconds.
    inside=none
    for _ in $(seq 200); do
        inside=$(previews_in_host | grep -o '[0-9]*x[0-9]*+[-0-9]*+[-0-9]*' | head -1)
        [ "$inside" = 152x112+0+0 ] && break
        sleep 0.05
    done
    check "/p $handle puts \"Form3\" inside the host at its size (${inside:-none})" \
        [ "$inside" = 152x112+0+0 ]
    kill "$preview"
    wait "$preview" 2>/dev/null
    # The next run must not find this one's window, which the server destroys a little later.
    check "the preview's \"Form3\" leaves the host when it ends" host_has_previews 0
done
kill "$CAPTION_WINDOW_PID"
expect_quiet_exit "/p 0" /p 0
expect_quiet_exit "/p with a number that is no window" /p 123456789

# Without any X display: one clear line, a non-zero status, no hang.
env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$MIRENZA" /s >"$E2E_TMP/out" 2>"$E2E_TMP/err"
status=$?
check "without a display /s fails (status $status)" [ "$status" -ne 0 -a "$status" -ne 124 ]
check "without a display it says so in one line" [ "$(wc -l <"$E2E_TMP/err")" -eq 1 ]
check "the line names the display" grep -q 'cannot open the X display' "$E2E_TMP/err"

finish
