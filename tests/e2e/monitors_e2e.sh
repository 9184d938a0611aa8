#!/usr/bin/env bash
# Monitors set on one wide X screen, as the saver sees them through Qt and through its X11
# services: side by side, one left of the primary, mixed heights, and a layout replacing another.
source "$(dirname "$0")/lib.sh"
: "${MONITOR_PROBE:?path of the monitor_probe helper}"

start_xvfb 5760x1440x24

# What the probe prints for SOURCE: the primary first, then the others from left to right.
expected_monitors() { # expected_monitors SOURCE PRIMARY OTHER...
    local source=$1 primary=$2
    shift 2
    echo "$source $primary"
    printf '%s\n' "$@" | sort -t+ -k2,2n -k3,3n | sed "s/^/$source /"
}

check_layout() { # check_layout DESCRIPTION PRIMARY OTHER...
    local description=$1 source seen
    shift
    check "$description: monitors set" set_monitors "$@"
    "$MONITOR_PROBE" >"$E2E_TMP/probe" 2>"$E2E_TMP/probe.err"
    for source in qt x11; do
        seen=$(grep "^$source " "$E2E_TMP/probe")
        check "$description: $source sees them (saw $(cut -d' ' -f2 <<<"$seen" | paste -sd ' '))" \
            [ "$seen" = "$(expected_monitors "$source" "$@")" ]
    done
}

check "one screen is one monitor" \
    [ "$("$MONITOR_PROBE" 2>/dev/null)" = "$(printf 'qt 5760x1440+0+0\nx11 5760x1440+0+0')" ]
check_layout "three, one left of the primary" 1920x1080+1920+0 1920x1080+0+0 1920x1080+3840+0
check_layout "two side by side" 1920x1080+0+0 1920x1080+1920+0
check_layout "mixed heights" 2560x1440+0+0 1920x1080+2560+0
check_layout "mixed heights, the primary smaller, right and lower" 1920x1080+2560+360 \
    2560x1440+0+0
finish
