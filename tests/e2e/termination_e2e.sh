#!/usr/bin/env bash
# SIGTERM in every mode, under Xvfb: the program closes its windows and then ends by the signal
# itself, which is how its parent (a screen locker) tells a saver it ended from one that quit.
source "$(dirname "$0")/lib.sh"

start_xvfb 640x480x24

# Starts the program under a small parent that writes how it ended ("signal N" or "status N")
# to $E2E_TMP/ended once it has; sets CHILD to the program's pid.
start_watched() { # start_watched [VARIABLE=VALUE...] -- ARGUMENTS...
    split_environment "$@"
    rm -f "$E2E_TMP/ended" "$E2E_TMP/ended.child"
    env "${RUN_ENVIRONMENT[@]}" REPORT="$E2E_TMP/ended" perl -e '
        my $pid = fork() // die "fork: $!";
        if ($pid == 0) { exec(@ARGV) or exit 127; }
        open(my $out, ">", "$ENV{REPORT}.child") or die; print $out "$pid\n"; close($out);
        waitpid($pid, 0);
        open($out, ">", "$ENV{REPORT}.part") or die;
        print $out (($? & 127) ? "signal " . ($? & 127) : "status " . ($? >> 8)), "\n";
        close($out);
        rename("$ENV{REPORT}.part", $ENV{REPORT});
    ' "$MIRENZA" "${RUN_ARGUMENTS[@]}" 2>>"$E2E_TMP/stderr" &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do
        [ -s "$E2E_TMP/ended.child" ] && break
        sleep 0.05
    done
    CHILD=$(cat "$E2E_TMP/ended.child")
}

# How the program ended, once it has (within 3 seconds).
ending() {
    for _ in $(seq 60); do
        [ -s "$E2E_TMP/ended" ] && { cat "$E2E_TMP/ended"; return; }
        sleep 0.05
    done
    echo "still running"
}

terminate_and_check() { # terminate_and_check WHAT GONE_COMMAND...
    local what=$1
    shift
    kill -TERM "$CHILD"
    local ended
    ended=$(ending)
    check "$what: SIGTERM ends it by the signal ($ended)" [ "$ended" = "signal 15" ]
    check "$what: its window is gone" "$@"
}

shows() { # shows DESCRIPTION CAPTION: a top-level window with the caption appears
    if wait_for_window "$2" >/dev/null; then pass "$1"; else fail "$1"; fi
}
preview_inside() { # preview_inside WINDOW
    for _ in $(seq 100); do
        xwininfo -id "$1" -children 2>/dev/null | grep -q '"Form3"' && return 0
        sleep 0.05
    done
    return 1
}
no_top_level() { # no_top_level CAPTION
    ! xwininfo -root -children | grep -q "\"$1\""
}
no_child_in() { # no_child_in WINDOW CAPTION
    ! xwininfo -id "$1" -children 2>/dev/null | grep -q "\"$2\""
}

start_watched -- /s
shows "/s shows the saver" MirenzaForm1
terminate_and_check "/s" no_top_level MirenzaForm1

start_watched -- /c
shows "/c shows the dialog" "Mirenza設定"
terminate_and_check "/c" no_top_level "Mirenza設定"

open_host 320x240 Locker || { fail "host_window opens a window"; finish; exit; }
start_watched XSCREENSAVER_WINDOW="$HOST_ID" -- /s
check "/s inside a locker's window shows the saver there" saver_inside "$HOST_ID"
terminate_and_check "/s inside a locker's window" no_child_in "$HOST_ID" MirenzaForm1

start_watched -- /p "$HOST_ID"
check "/p shows the preview in the host" preview_inside "$HOST_ID"
terminate_and_check "/p" no_child_in "$HOST_ID" Form3

check "nothing on stderr" [ ! -s "$E2E_TMP/stderr" ]

finish
