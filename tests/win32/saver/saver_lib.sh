# Sourced by the full-screen saver's scripts, after the end-to-end library and the Wine session:
# what the probe program says of a window, and the end of a run by a key.

# What the Win32 API says of the window captioned CAPTION, one "name value" per line, after the
# probe did what its OPTIONS say.
probe_window() { # probe_window PROBE [OPTIONS...] CAPTION
    run_windows "$@" | tr -d '\r'
}
fact() { # fact NAME: its value in $facts
    sed -n "s/^$1 //p" <<<"$facts"
}

# A key ends the saver's run PID with status 0, its window goes, and it printed nothing.
key_ends_saver() { # key_ends_saver PID
    local status=0
    xdotool key --clearmodifiers space
    wait_for_exit "$1" 15 || status=$?
    check "a key ends the saver with status 0 (was $status)" [ "$status" = 0 ]
    check "its window is gone" wait_until_gone MirenzaForm1 10
    check "the saver printed nothing" [ ! -s "$E2E_TMP/stderr" ]
}

# Starts the program SCR full screen in the background, its pid in $saver, and waits for its
# window; without one, the script ends there.
start_full_screen() { # start_full_screen SCR
    run_windows "$1" /s 2>>"$E2E_TMP/stderr" &
    saver=$!
    E2E_PIDS+=($saver)
    if ! wait_for_window MirenzaForm1 30 >/dev/null; then
        fail "/s opens a window captioned MirenzaForm1"
        finish
        exit
    fi
}
