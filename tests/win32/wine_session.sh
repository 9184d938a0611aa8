#!/usr/bin/env bash
# The Wine session of one build folder's Windows tests:
#   wine_session.sh setup SESSION_DIR [--bare] XVFB_SCREENS... [--monitors GEOMETRY...]
#                                        a new prefix, an Xvfb with these screens for it,
#                                        fonts for the Japanese texts, and a wineserver kept up
#                                        between programs; with --bare, the prefix keeps Wine's
#                                        own font substitutes, as a user's new prefix has them;
#                                        with --monitors, RandR monitors ("WIDTHxHEIGHT+X+Y",
#                                        the primary first) on the screen
#   wine_session.sh cleanup SESSION_DIR  ends the server and Xvfb, removes the prefix
set -euo pipefail
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/../../scripts/monitors.sh"
action=$1
session=$2
shift 2
bare=false
if [ "${1:-}" = --bare ]; then
    bare=true
    shift
fi
screens=() monitors=()
while [ $# -gt 0 ] && [ "$1" != --monitors ]; do
    screens+=("$1")
    shift
done
[ $# -gt 0 ] && shift && monitors=("$@")

cleanup() {
    if [ -d "$session/prefix" ]; then
        WINEPREFIX="$session/prefix" wineserver -k 2>/dev/null || true
    fi
    if [ -f "$session/xvfb.pid" ]; then
        kill "$(cat "$session/xvfb.pid")" 2>/dev/null || true
    fi
    rm -rf "$session"
}

setup() {
    cleanup
    mkdir -p "$session"
    # The server picks a display number no other server holds and writes it once it listens;
    # a number chosen here from lock files could be taken by a server those files do not show.
    Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp -noreset 3>"$session/display.number" \
        >"$session/xvfb.log" 2>&1 &
    echo $! >"$session/xvfb.pid"
    for _ in $(seq 200); do
        [ -s "$session/display.number" ] && break
        sleep 0.05
    done
    [ -s "$session/display.number" ] || {
        echo "Xvfb did not start" >&2
        cat "$session/xvfb.log" >&2
        exit 1
    }
    echo ":$(head -n1 "$session/display.number")" >"$session/display"
    use_wine_session "$session"
    if [ ${#monitors[@]} -gt 0 ]; then
        set_monitors "${monitors[@]}"
    fi
    mkdir -p "$WINEPREFIX"
    # Kept up between the programs of the tests: each start is then a fraction of a second.
    wineserver -p >/dev/null 2>&1 </dev/null
    wineboot -i >/dev/null 2>&1 </dev/null
    # Without these, the Japanese texts are boxes: the prefix maps none of the fonts the dialog
    # names to a font that has the characters.
    local font key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
    if ! $bare; then
        for font in 'MS Shell Dlg' 'MS Shell Dlg 2' 'ＭＳ Ｐゴシック' 'MS PGothic' 'MS UI Gothic'; do
            wine reg add "$key" /v "$font" /d IPAPGothic /f >/dev/null 2>&1 </dev/null
        done
        for font in 'ＭＳ Ｐ明朝' 'MS PMincho'; do
            wine reg add "$key" /v "$font" /d IPAPMincho /f >/dev/null 2>&1 </dev/null
        done
    fi
    if [ ${#monitors[@]} -gt 0 ]; then
        # Wine's RandR code makes monitors of outputs and CRTCs, of which Xvfb has one; through
        # Xinerama, which Xvfb answers from the RandR monitors, it sees them all. It keeps the
        # monitors it found while its server runs.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d N /f >/dev/null 2>&1 \
            </dev/null
        restart_wineserver
    fi
}

case $action in
    setup) setup ;;
    cleanup) cleanup ;;
    *)
        echo "usage: $0 setup SESSION_DIR XVFB_SCREENS... | cleanup SESSION_DIR" >&2
        exit 2
        ;;
esac
