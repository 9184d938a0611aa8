#!/usr/bin/env bash
# The full-screen display inside a screen locker's window, under Xvfb: the scrolling sky at the
# window's size, -window-id winning over XSCREENSAVER_WINDOW, the run ending with the window and
# by SIGTERM; and the run ending when the X server goes away.
source "$(dirname "$0")/lib.sh"
: "${MIRENZA_RENDER:?path of the mirenza-render binary}"
if [ -n "${LSAN_OPTIONS:-}" ]; then
    export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
fi

FRAMES=200

# A copy of the program with no settings file beside it: the saucer stays away, so every frame
# depends on the tick alone. The windows below cover no monitor, as a settings page's preview
# pane does: each shows the sky at its own size, though the sky spans the monitors by default.
mkdir "$E2E_TMP/bin"
cp "$MIRENZA" "$E2E_TMP/bin/mirenza"
"$MIRENZA_RENDER" --size 320x240 --frames "$(seq -s, 0 "$FRAMES")" --out "$E2E_TMP/stars" ||
    fail "mirenza-render draws the star sky"
frame_signatures "$E2E_TMP/stars"

no_saver_inside() { # no_saver_inside WINDOW
    ! saver_inside "$1" 1
}

# xdotool's search goes down the whole tree; the top level is the root window's children.
no_saver_at_top_level() {
    ! xwininfo -root -children | grep -q '"MirenzaForm1"'
}

# Starts the saver in the background with the given environment and arguments; sets SAVER.
start_saver() { # start_saver [VARIABLE=VALUE...] -- ARGUMENTS...
    split_environment "$@"
    env "${RUN_ENVIRONMENT[@]}" "$E2E_TMP/bin/mirenza" "${RUN_ARGUMENTS[@]}" \
        2>>"$E2E_TMP/stderr" &
    SAVER=$!
    E2E_PIDS+=($SAVER)
}

start_xvfb 640x480x24

# ---- XSCREENSAVER_WINDOW names the window: the sky scrolls inside it, at its size. ------------
open_host --report-client-messages 320x240 Locker ||
    { fail "host_window opens a window"; finish; exit; }
locker=$HOST_ID
locker_pid=$HOST_PID
start_saver XSCREENSAVER_WINDOW="$locker" -- /s
check "the saver draws inside the window XSCREENSAVER_WINDOW names" saver_inside "$locker"
sleep 1
tick=$(matching_tick "$locker" "$E2E_TMP/stars.signatures")
check "the window shows the rendered 320x240 frame of a tick (${tick:-none})" [ -n "$tick" ]
sleep 0.5
later=$(matching_tick "$locker" "$E2E_TMP/stars.signatures")
check "the sky scrolls on (tick ${later:-none})" [ -n "$later" ] && [ "${later:-0}" -gt "${tick:-0}" ]
check "no window of the saver is at the top level" no_saver_at_top_level
messages=$(host_messages)
check "the saver asks nothing of a window manager (${messages:-no request})" [ -z "$messages" ]

kill -TERM "$SAVER"
wait_for_exit "$SAVER" 1
check "SIGTERM ends the saver within a second, by the signal (128 + 15)" [ $? -eq 143 ]

# ---- -window-id wins over the variable; the run ends with the window. -----------------------
open_host --report-client-messages 200x150 Preview
preview=$HOST_ID
preview_pid=$HOST_PID
# Decimal, as some lockers give it.
start_saver XSCREENSAVER_WINDOW=$((locker)) -- /s -window-id "$preview"
check "-window-id wins: the saver draws in its window" saver_inside "$preview"
check "and not in the one XSCREENSAVER_WINDOW names" no_saver_inside "$locker"
sleep 1
messages=$(host_messages)
check "with -window-id too, the saver asks nothing of a window manager (${messages:-no request})" \
    [ -z "$messages" ]
kill "$preview_pid"
wait "$preview_pid" 2>/dev/null
wait_for_exit "$SAVER" 1
check "the saver ends with its window within a second, status 0" [ $? -eq 0 ]
kill "$locker_pid"

# ---- A window that does not exist: nothing is shown. ----------------------------------------
start_saver XSCREENSAVER_WINDOW=0x7fffff0 -- /s
wait_for_exit "$SAVER" 5
check "a window that does not exist ends the run at once, status 0" [ $? -eq 0 ]
check "and nothing was shown" [ -z "$(windows_named MirenzaForm1)" ]

# ---- Full screen on the saver's own window: SIGTERM ends it too. ----------------------------
start_saver -- /s
check "/s alone opens the full-screen window" wait_for_window MirenzaForm1 >/dev/null
kill -TERM "$SAVER"
wait_for_exit "$SAVER" 1
check "SIGTERM ends the full-screen saver within a second, by the signal" [ $? -eq 143 ]
check "the saver printed nothing" [ ! -s "$E2E_TMP/stderr" ]

# ---- The X server goes away under a running saver. -----------------------------------------
start_saver -- /s
wait_for_window MirenzaForm1 >/dev/null
kill "${E2E_PIDS[0]}"
wait_for_exit "$SAVER" 2
status=$?
check "without its X server the saver ends within two seconds, status 1 (got $status)" \
    [ "$status" -eq 1 ]
check "and says why on stderr" grep -q "X11 connection broke" "$E2E_TMP/stderr"

finish
