#!/usr/bin/env bash
# The real binary given a megabyte of command line under Xvfb: it ends at once, or opens the
# window a short command line would open. Linux takes at most 128 KiB per argument, so the
# megabyte comes as several arguments.
source "$(dirname "$0")/../e2e/lib.sh"

# A copy of the program, so that its settings file lands in a folder of the test's own.
mkdir "$E2E_TMP/bin"
cp "$MIRENZA" "$E2E_TMP/bin/mirenza"
MIRENZA="$E2E_TMP/bin/mirenza"
INI="$E2E_TMP/bin/Mirenza.ini"

# Nine arguments of 120000 bytes each, 1.03 MiB in all, made of the pattern $1.
megabyte_of() {
    local chunk
    chunk=$(yes "$1" | tr -d '\n' | head -c 120000)
    MEGABYTE=()
    for _ in $(seq 9); do
        MEGABYTE+=("$chunk")
    done
}

# Runs the program with ARGS, expects its window CAPTION, ends it with KEY and expects status 0
# and nothing on stderr.
expect_window_closed_by_key() { # DESCRIPTION CAPTION KEY ARGS...
    local description=$1 caption=$2 key=$3 id
    shift 3
    "$MIRENZA" "$@" 2>"$E2E_TMP/err" &
    local pid=$!
    E2E_PIDS+=($pid)
    if ! id=$(wait_for_window "$caption"); then
        fail "$description: opens \"$caption\""
        kill "$pid"
        return
    fi
    pass "$description: opens \"$caption\""
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    xdotool key --clearmodifiers "$key"
    wait_for_exit "$pid" 5
    check "$description: $key ends it with status 0" [ $? -eq 0 ]
    check "$description: nothing on stderr" [ ! -s "$E2E_TMP/err" ]
    wait_until_gone "$caption"
}

start_xvfb 1024x768x24

megabyte_of $'q\xff!\xe5\x87 \xe5\x87\xba\t\x80%/p 12'
expect_usage_exit "an unknown mode and a megabyte of junk" /x "${MEGABYTE[@]}"
expect_usage_exit "a megabyte of junk that is no mode" "${MEGABYTE[@]}"
expect_window_closed_by_key "/s and a megabyte of junk" MirenzaForm1 q /s "${MEGABYTE[@]}"
expect_window_closed_by_key "/c and a megabyte of junk" "Mirenza設定" Escape /c "${MEGABYTE[@]}"
check "closing the dialog stored nothing" [ ! -e "$INI" ]

megabyte_of 9
expect_quiet_exit "/p and a number of a megabyte of digits" /p "${MEGABYTE[@]}"
megabyte_of f
expect_quiet_exit "/p 0x and a megabyte of hexadecimal digits" /p "0x${MEGABYTE[0]}" "${MEGABYTE[@]:1}"

finish
