# Sourced by the Windows tests: a throwaway Wine prefix with its own Xvfb, shared by the tests
# of one build folder through CTest's fixtures.
#   wine_session.sh setup|cleanup SESSION_DIR   (the fixtures)
#   use_wine_session SESSION_DIR                (in a test: WINEPREFIX, DISPLAY and the rest)
# Wine without Mono or Gecko prompts, and quiet.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/imagemagick.sh"

use_wine_session() {
    local session=$1
    export WINEPREFIX="$session/prefix"
    if [ ! -f "$session/display" ]; then
        echo "no Wine session in $session: run the setup fixture first" >&2
        return 1
    fi
    DISPLAY=$(cat "$session/display")
    export DISPLAY
}

# Ends the session's wineserver and starts it anew, to be kept up between programs: Wine reads
# some settings (the monitors, Wine 10 the user's LogPixels too) only when its server starts.
# The prefix's services start with it, output-less: started by a test's next program, they would
# hold that program's stderr open as long as the server lives, and CTest would wait for its end.
restart_wineserver() {
    wineserver -k || true
    wineserver -w || true
    wineserver -p >/dev/null 2>&1 </dev/null
    wineboot >/dev/null 2>&1 </dev/null
}

# Runs a Windows program under Wine, ending it after TIMEOUT seconds (default 300).
run_windows() {
    timeout --kill-after=10 "${WINE_TIMEOUT:-300}" wine "$@"
}
