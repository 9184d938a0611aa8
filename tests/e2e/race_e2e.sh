#!/usr/bin/env bash
# Two starts close together, under Xvfb: of the two, exactly one shows its window and the other
# ends at once with status 0, for the saver and for the settings dialog, at several gaps
# between the starts (the later ones reach the caption check while the first window is still
# being set up).
source "$(dirname "$0")/lib.sh"

start_xvfb 640x480x24

alive() { kill -0 "$1" 2>/dev/null; }

race() { # race CAPTION GAP ARGS...
    local caption=$1 gap=$2
    shift 2
    "$MIRENZA" "$@" 2>>"$E2E_TMP/stderr" &
    local first=$!
    E2E_PIDS+=($first)
    sleep "$gap"
    "$MIRENZA" "$@" 2>>"$E2E_TMP/stderr" &
    local second=$!
    E2E_PIDS+=($second)
    local what="$* started twice, $gap s apart"
    if ! wait_for_window "$caption" >/dev/null; then
        fail "$what: a window \"$caption\" appears"
        kill "$first" "$second" 2>/dev/null
        return
    fi
    # The loser needs no window to end; the winner's window has long been up by now.
    local loser=""
    for _ in $(seq 100); do
        if ! alive "$first"; then loser=$first; break; fi
        if ! alive "$second"; then loser=$second; break; fi
        sleep 0.05
    done
    local winner=$first
    [ "$loser" = "$first" ] && winner=$second
    if [ -z "$loser" ]; then
        fail "$what: one of them ends (both still run)"
    else
        wait "$loser"
        check "$what: the other ends with status 0 (was $?)" [ $? -eq 0 ]
    fi
    sleep 0.3
    local shown
    shown=$(windows_named "$caption" | wc -l)
    check "$what: exactly one window \"$caption\" ($shown)" [ "$shown" -eq 1 ]
    check "$what: the winner still runs" alive "$winner"
    kill "$first" "$second" 2>/dev/null
    wait "$first" "$second" 2>/dev/null
    wait_until_gone "$caption"
}

for round in 1 2; do
    for gap in 0 0.05 0.1 0.2 0.3 0.5; do
        race MirenzaForm1 "$gap" /s
        race "Mirenza設定" "$gap" /c
    done
done
check "nothing on stderr" [ ! -s "$E2E_TMP/stderr" ]

finish
