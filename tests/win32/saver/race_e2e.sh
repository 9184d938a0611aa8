#!/usr/bin/env bash
# Two starts of the full-screen saver at the same moment under Wine, each naming a screen
# locker's window the way X11 lockers do (-window-id, XSCREENSAVER_WINDOW). Windows has no such
# window, so each would cover the screen itself: exactly one shows the saver, the other ends by
# itself with status 0.
#   race_e2e.sh SAVER-PROBE E2E-LIB
set -euo pipefail
probe=$1
export MIRENZA=$MIRENZA_SCR
source "$2"
set -euo pipefail
trap 'set +e; e2e_cleanup' EXIT
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"
source "$(dirname "$0")/saver_lib.sh"

alive() { kill -0 "$1" 2>/dev/null; }

race() { # race DESCRIPTION [VARIABLE=VALUE...] -- ARGUMENTS...
    local what=$1
    shift
    split_environment "$@"
    env "${RUN_ENVIRONMENT[@]}" timeout --kill-after=10 60 wine "$MIRENZA_SCR" \
        "${RUN_ARGUMENTS[@]}" 2>>"$E2E_TMP/stderr" &
    local first=$!
    env "${RUN_ENVIRONMENT[@]}" timeout --kill-after=10 60 wine "$MIRENZA_SCR" \
        "${RUN_ARGUMENTS[@]}" 2>>"$E2E_TMP/stderr" &
    local second=$!
    E2E_PIDS+=("$first" "$second")
    if ! wait_for_window MirenzaForm1 30 >/dev/null; then
        fail "$what: the saver's window appears"
        return
    fi
    # The loser ends without a window; a Wine process takes seconds to end.
    local loser=
    for _ in $(seq 300); do
        if ! alive "$first"; then loser=$first; break; fi
        if ! alive "$second"; then loser=$second; break; fi
        sleep 0.05
    done
    local winner=$first status
    [ "$loser" = "$first" ] && winner=$second
    if [ -z "$loser" ]; then
        fail "$what: one of them ends by itself (both still run)"
    else
        status=0
        wait "$loser" || status=$?
        check "$what: the other ends with status 0 (was $status)" [ "$status" = 0 ]
    fi
    facts=$(probe_window "$probe" MirenzaForm1)
    check "$what: exactly one window captioned MirenzaForm1 ($(fact windows))" \
        [ "$(fact windows)" = 1 ]
    key_ends_saver "$winner"
    if [ -z "$loser" ]; then
        xdotool key --clearmodifiers space
        wait_for_exit "$first" 15 || true
        wait_for_exit "$second" 15 || true
    fi
    wait_until_gone MirenzaForm1 10 || true
}

race "/s -window-id 5 started twice at once" -- /s -window-id 5
race "/s with XSCREENSAVER_WINDOW started twice at once" XSCREENSAVER_WINDOW=0x2a -- /s
finish
