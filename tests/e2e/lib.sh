# Shared by the end-to-end scripts: a private Xvfb, checks that count, and clean-up of every
# process a script started.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/monitors.sh"
source "$(dirname "${BASH_SOURCE[0]}")/imagemagick.sh"

: "${MIRENZA:?path of the mirenza binary}"
E2E_TMP=$(mktemp -d)
# Every saver and every rendered frame show the Moon and the planets of one moment, so that the
# constellation sky on the screen is the rendered one (Jupiter is in its first screens).
export MIRENZA_SKY_DATE=2026-01-26T18:00:00Z
E2E_PIDS=()
E2E_PASSED=0
E2E_FAILED=0
# No locale at all, as in a bare service environment: the program must still give its windows
# their Japanese captions.
unset LANG LANGUAGE LC_ALL LC_CTYPE
# Qt warns on stderr without a runtime folder; a desktop session always has one.
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Starts Xvfb on a display number it picks itself (no race with other servers) and exports it;
# one X screen per geometry given.
start_xvfb() { # start_xvfb [GEOMETRY...]
    local geometries=("${@:-1024x768x24}") screens=() i
    for i in "${!geometries[@]}"; do
        screens+=(-screen "$i" "${geometries[$i]}")
    done
    rm -f "$E2E_TMP/display"
    # -noreset: by default the server resets when its last client leaves, and a client that
    # connects during the reset is turned away.
    Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp -noreset 3>"$E2E_TMP/display" \
        2>"$E2E_TMP/xvfb.log" &
    E2E_PIDS+=($!)
    for i in $(seq 200); do
        [ -s "$E2E_TMP/display" ] && break
        sleep 0.05
    done
    [ -s "$E2E_TMP/display" ] || { echo "Xvfb did not start"; cat "$E2E_TMP/xvfb.log"; exit 1; }
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
}

pass() { E2E_PASSED=$((E2E_PASSED + 1)); echo "ok: $1"; }
fail() { E2E_FAILED=$((E2E_FAILED + 1)); echo "FAILED: $1"; }
check() { # check DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@"; then pass "$description"; else fail "$description"; fi
}

finish() {
    echo "$E2E_PASSED passed, $E2E_FAILED failed"
    [ "$E2E_FAILED" -eq 0 ]
}

# Visible windows whose caption is exactly $1, one id per line.
windows_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null
}

wait_for_window() { # wait_for_window CAPTION [SECONDS] -> prints the id
    local caption=$1 tries=$(( ${2:-10} * 20 )) id
    for _ in $(seq "$tries"); do
        id=$(windows_named "$caption" | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# The X server destroys a client's windows only once it notices the client has gone; a test
# that starts the next instance must wait for that, or the instance check sees the old window.
wait_until_gone() { # wait_until_gone CAPTION [SECONDS]
    local caption=$1 tries=$(( ${2:-10} * 20 ))
    for _ in $(seq "$tries"); do
        xdotool search --name "^$caption\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}

wait_for_exit() { # wait_for_exit PID [SECONDS] -> returns the process's status, 124 on timeout
    local pid=$1 tries=$(( ${2:-10} * 20 ))
    for _ in $(seq "$tries"); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            return $?
        fi
        sleep 0.05
    done
    return 124
}

# Starts a helper program that opens a window and prints its id on the first line; sets
# HELPER_ID, HELPER_PID and HELPER_OUT (the file that receives its output).
start_window_helper() { # start_window_helper PROGRAM ARGS...
    HELPER_OUT="$E2E_TMP/helper.$RANDOM"
    "$@" >"$HELPER_OUT" &
    HELPER_PID=$!
    E2E_PIDS+=($HELPER_PID)
    for _ in $(seq 200); do
        if [ -s "$HELPER_OUT" ]; then
            HELPER_ID=$(head -n1 "$HELPER_OUT")
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Opens a plain X11 window with the given caption (and size); sets CAPTION_WINDOW_ID and
# CAPTION_WINDOW_PID.
open_caption_window() {
    : "${CAPTION_WINDOW:?path of the caption_window helper}"
    start_window_helper "$CAPTION_WINDOW" "$@" || return 1
    CAPTION_WINDOW_ID=$HELPER_ID
    CAPTION_WINDOW_PID=$HELPER_PID
}

# Closes the window of open_caption_window and waits until the server has destroyed it.
close_caption_window() { # close_caption_window CAPTION
    kill "$CAPTION_WINDOW_PID"
    wait "$CAPTION_WINDOW_PID" 2>/dev/null
    wait_until_gone "$1"
}

# Records every window mapped on the screen from now on, until stop_map_watch.
start_map_watch() {
    # The file is there before xev starts: the background job opens it only once it runs, and
    # the first mark must find it, empty, to count from.
    : >"$E2E_TMP/maps"
    xev -root -event substructure -event property >>"$E2E_TMP/maps" 2>/dev/null &
    MAP_WATCH_PID=$!
    E2E_PIDS+=($MAP_WATCH_PID)
    map_watch_mark || fail "xev watches the root window"
}
stop_map_watch() { # prints the number of MapNotify events seen
    map_watch_mark || { echo "unknown: xev reported nothing"; return 1; }
    kill "$MAP_WATCH_PID" 2>/dev/null
    wait "$MAP_WATCH_PID" 2>/dev/null
    grep -c '^MapNotify' "$E2E_TMP/maps"
}
# Changes a property of the root window until xev reports the change, within twenty seconds (a
# loaded machine may take seconds to start xev): xev has then reported every event of what the
# server did before.
map_watch_mark() {
    local seen
    seen=$(grep -c '(_MIRENZA_E2E_MARK)' "$E2E_TMP/maps")
    for _ in $(seq 400); do
        xprop -root -f _MIRENZA_E2E_MARK 8s -set _MIRENZA_E2E_MARK "$seen" 2>/dev/null
        sleep 0.05
        [ "$(grep -c '(_MIRENZA_E2E_MARK)' "$E2E_TMP/maps")" -gt "$seen" ] && return 0
    done
    return 1
}

# Opens a window of another program for ours to live in (host_window's arguments); sets
# HOST_ID (hexadecimal), HOST_PID and HOST_OUT (what the host printed after the id).
open_host() {
    : "${HOST_WINDOW:?path of the host_window helper}"
    start_window_helper "$HOST_WINDOW" "$@" || return 1
    HOST_ID=$HELPER_ID
    HOST_PID=$HELPER_PID
    HOST_OUT=$HELPER_OUT
}

# The client messages that the host opened last, with --report-client-messages, has heard so
# far (requests to a window manager among them), on one line.
host_messages() {
    tail -n +2 "$HOST_OUT" | paste -sd ';'
}

# Splits "[VARIABLE=VALUE...] -- ARGUMENTS..." into the arrays RUN_ENVIRONMENT and RUN_ARGUMENTS,
# for the scripts that start the program with an environment of its own.
split_environment() {
    RUN_ENVIRONMENT=()
    while [ "$1" != -- ]; do
        RUN_ENVIRONMENT+=("$1")
        shift
    done
    shift
    RUN_ARGUMENTS=("$@")
}

# Runs the program (MIRENZA) with ARGS and expects it to end by itself with status 0, printing
# nothing on either stream and mapping no window.
expect_quiet_exit() { # expect_quiet_exit DESCRIPTION ARGS...
    expect_exit_without_window "$@"
    check "$1: nothing on stderr" [ ! -s "$E2E_TMP/err" ]
}

# The run ends with status 0 and shows no window, having printed one line of usage on stderr.
expect_usage_exit() { # expect_usage_exit DESCRIPTION ARGS...
    expect_exit_without_window "$@"
    check "$1: one line on stderr" [ "$(wc -l <"$E2E_TMP/err")" -eq 1 ]
    check "$1: the line is the usage" grep -q '^usage: mirenza ' "$E2E_TMP/err"
}

# The run ends with status 0, prints nothing on stdout and maps no window; its stderr is left in
# $E2E_TMP/err.
expect_exit_without_window() { # expect_exit_without_window DESCRIPTION ARGS...
    local description=$1
    shift
    start_map_watch
    timeout 10 "$MIRENZA" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    local status=$?
    local maps
    maps=$(stop_map_watch)
    check "$description: exit status 0 (was $status)" [ "$status" -eq 0 ]
    check "$description: nothing on stdout" [ ! -s "$E2E_TMP/out" ]
    check "$description: shows no window ($maps mapped)" [ "$maps" -eq 0 ]
}

# The saver's window appears as a child of WINDOW within SECONDS (10 unless given).
saver_inside() { # saver_inside WINDOW [SECONDS]
    local tries=$((${2:-10} * 20))
    for _ in $(seq "$tries"); do
        xwininfo -id "$1" -children 2>/dev/null | grep -q '"MirenzaForm1"' && return 0
        sleep 0.05
    done
    return 1
}

# The pixel signature of every frame mirenza-render wrote into FOLDER, one "SIGNATURE TICK" per
# line in FOLDER.signatures, so that a screenshot is matched in one look-up while the saver runs on.
frame_signatures() { # frame_signatures FOLDER
    # One identify for all frames: a process per frame costs minutes on a busy machine.
    identify -format '%# %t\n' "$1"/frame-*.png | sed 's/ frame-/ /' >"$1.signatures"
}

# Prints the tick of the rendered frame that WINDOW (an id, or root) shows pixel for pixel.
matching_tick() { # matching_tick WINDOW SIGNATURES
    import -window "$1" "$E2E_TMP/shot.png" 2>/dev/null || return 1
    local signature
    signature=$(identify -format '%#' "$E2E_TMP/shot.png")
    grep -m1 "^$signature " "$2" | cut -d' ' -f2 | grep .
}
