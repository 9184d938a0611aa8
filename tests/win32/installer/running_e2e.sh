#!/usr/bin/env bash
# Installing and uninstalling while Mirenza runs, under Wine: the installer and the uninstaller
# close the running saver or settings dialog (asking first, unless silent) and go on once the
# file is free; a Mirenza that does not close (a stopped process) makes a silent run fail with
# status 2 and change nothing, instead of reporting success over a file still there.
#   running_e2e.sh MIRENZA-SETUP.EXE PREVIEW-HOST
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
setup=$1
preview_host=$2
installed_scr='C:\windows\system32\Mirenza.scr'

work=$(mktemp -d)
started=()
finish_up() {
    local pid
    for pid in "${started[@]}"; do
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish_up EXIT

# A plain `Uninstall.exe` copies itself away and returns at once; `_?=` keeps it in place, so
# that its status is its own. NSIS reads `_?=` only unquoted, as the last word of the raw command
# line, which a batch file passes on as written.
printf '@"%s" %%* _?=C:\\Program Files\\Mirenza\r\n@exit /b %%errorlevel%%\r\n' "$uninstaller" \
    >"$work/uninstall.bat"
uninstall_in_place() { # uninstall_in_place [/S]
    run_windows cmd /c "$(winepath -w "$work/uninstall.bat")" "$@" </dev/null
}

start_mirenza() { # start_mirenza ARGUMENTS...; the process in $mirenza
    wine "$installed_scr" "$@" </dev/null >/dev/null 2>&1 &
    mirenza=$!
    started+=("$mirenza")
}
ended() { # ended PID
    [ -z "$(ps -o stat= -p "$1" | grep -v Z || true)" ]
}
shown() { # shown CAPTION
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}
scr_removed() { [ ! -e "$system32/Mirenza.scr" ]; }
key_removed() { ! key_exists "$uninstall_key"; }

# A visible window whose caption starts with "Mirenza " (the installer's and its message boxes,
# in any language; not the settings dialog's) and that is none of the given ones.
other_installer_window() { # other_installer_window KNOWN...
    local window known
    for window in $(xdotool search --onlyvisible --name '^Mirenza ' 2>/dev/null || true); do
        for known in "$@"; do
            [ "$window" = "$known" ] && continue 2
        done
        echo "$window"
        return 0
    done
    return 1
}
wait_for_installer_window() { # wait_for_installer_window KNOWN...
    local window
    for _ in $(seq 150); do
        window=$(other_installer_window "$@") && echo "$window" && return 0
        sleep 0.2
    done
    return 1
}

# Runs a command in the background, its exit status then in FILE; the job's pid in $behind.
in_background() { # in_background FILE COMMAND...
    local file=$1
    shift
    (
        status=0
        "$@" || status=$?
        echo "$status" >"$file"
    ) &
    behind=$!
}

# Answers the first page and the question after it with Return; their windows in $page and
# $question.
answer_page_and_question() {
    page=$(wait_for_installer_window) && press_return "$page"
    question=$(wait_for_installer_window "$page") && press_return "$question"
    # A window that never came shows in the checks that follow.
    return 0
}

# Leaves the file to the next restart (Ignore, the third button) in the box that comes when
# Mirenza does not close, if it comes; its window in $still.
ignore_when_asked() {
    if still=$(wait_for_installer_window "$page" "$question"); then
        xdotool windowfocus --sync "$still"
        xdotool key Tab Tab Return
    fi
}

press_return() { # press_return WINDOW
    xdotool windowfocus --sync "$1"
    xdotool key Return
}

install() {
    local status=0
    run_windows "$setup" /S </dev/null || status=$?
    [ "$status" -eq 0 ] || echo "the silent install ended with status $status"
}

# The settings dialog runs; a silent uninstall closes it and removes everything.
install
start_mirenza /c
check "the settings dialog shows" eventually shown 'Mirenza設定'
status=0
uninstall_in_place /S || status=$?
check "a silent uninstall over the running dialog ends with status 0 (was $status)" [ "$status" -eq 0 ]
check "it closed the dialog" eventually ended "$mirenza"
check "it removed the .scr" scr_removed
check "it removed its key" key_removed
rm -rf "$program_folder"

# The preview runs inside a host's window; a silent uninstall asks it to close.
install
wine "$preview_host" </dev/null >"$work/host.out" 2>/dev/null &
host=$!
started+=("$host")
check "the host window is up" eventually grep -q '^[0-9]' "$work/host.out"
# The host writes its lines through the C runtime's text mode: CR LF.
start_mirenza /p "$(head -n 1 "$work/host.out" | tr -d '\r')"
check "the preview shows in its host" eventually grep -q '^shown' "$work/host.out"
status=0
uninstall_in_place /S || status=$?
check "a silent uninstall over the running preview ends with status 0 (was $status)" [ "$status" -eq 0 ]
check "the preview left its host" eventually grep -q '^gone' "$work/host.out"
check "its process ended" eventually ended "$mirenza"
check "the .scr is gone" scr_removed
check "the uninstaller's key is gone" key_removed
kill "$host"
rm -rf "$program_folder"

# A dialog that cannot close (its process stopped): the silent uninstall fails and keeps all.
install
start_mirenza /c
check "the settings dialog shows again" eventually shown 'Mirenza設定'
kill -STOP "$mirenza"
status=0
uninstall_in_place /S || status=$?
check "a silent uninstall over a Mirenza that does not close ends with status 2 (was $status)" \
    [ "$status" -eq 2 ]
check "the .scr stays" [ -e "$system32/Mirenza.scr" ]
check "the uninstaller stays registered" key_exists "$uninstall_key"
kill -CONT "$mirenza"

# An interactive uninstall asks, then closes the dialog: the confirmation page, the question
# (OK closes Mirenza), the last page, each answered with Return.
in_background "$work/interactive-status" uninstall_in_place
uninstalling=$behind
answer_page_and_question
check "after the question the dialog closes" eventually ended "$mirenza"
check "and the .scr goes" eventually scr_removed
press_return "$page"
wait "$uninstalling" || true
status=$(cat "$work/interactive-status" 2>/dev/null || echo none)
check "the interactive uninstall ends with status 0 (was $status)" [ "$status" = 0 ]
check "it removed its key" key_removed
rm -rf "$program_folder"

# A dialog that cannot close, uninstalled interactively: after the wait the user leaves the file
# to the next restart (Ignore, the third button); the uninstaller removes the rest, schedules the
# file's removal and asks whether to restart now (No, the default).
install
start_mirenza /c
check "the settings dialog shows once more" eventually shown 'Mirenza設定'
kill -STOP "$mirenza"
in_background "$work/restart-status" uninstall_in_place
uninstalling=$behind
answer_page_and_question
ignore_when_asked
check "the uninstaller goes on once the user leaves the file to the restart" eventually key_removed
press_return "$page"
restart=$(wait_for_installer_window "$page" "$question" "$still") && press_return "$restart"
check "it asks whether to restart now" [ -n "$restart" ]
wait "$uninstalling" || true
status=$(cat "$work/restart-status" 2>/dev/null || echo none)
check "that uninstall ends with status 0 (was $status)" [ "$status" = 0 ]
session_manager='HKLM\System\CurrentControlSet\Control\Session Manager'
pending=$(wine reg query "$session_manager" /v PendingFileRenameOperations 2>/dev/null </dev/null || true)
check "the .scr's removal waits for the restart" grep -qi 'system32\\Mirenza.scr' <<<"$pending"
kill -CONT "$mirenza"
check "the dialog closes once it can" eventually ended "$mirenza"
# No restart comes: the test does what it would have done.
rm -f "$system32/Mirenza.scr"
wine reg delete "$session_manager" /v PendingFileRenameOperations /f >/dev/null 2>&1 </dev/null
rm -rf "$program_folder"

# Reinstalling interactively over a dialog that cannot close: the user leaves the file to the
# next restart; the new file waits beside the old one until then.
install
start_mirenza /c
check "the settings dialog shows for the reinstall" eventually shown 'Mirenza設定'
kill -STOP "$mirenza"
in_background "$work/reinstall-status" run_windows "$setup" </dev/null
installing=$behind
answer_page_and_question
ignore_when_asked
check "the new file waits beside the old one" eventually cmp -s "$MIRENZA_SCR" "$system32/Mirenza.scr.new"
press_return "$page"
restart=$(wait_for_installer_window "$page" "$question" "$still") && press_return "$restart"
check "the installer asks whether to restart now" [ -n "$restart" ]
wait "$installing" || true
status=$(cat "$work/reinstall-status" 2>/dev/null || echo none)
check "that install ends with status 0 (was $status)" [ "$status" = 0 ]
pending=$(wine reg query "$session_manager" /v PendingFileRenameOperations 2>/dev/null </dev/null || true)
check "the replacement waits for the restart" grep -qi 'system32\\Mirenza.scr.new' <<<"$pending"
kill -CONT "$mirenza"
check "the dialog closes once it can" eventually ended "$mirenza"

# Uninstalled before that restart, it stays uninstalled after it: the waiting file goes, and so
# does its rename.
status=0
uninstall_in_place /S || status=$?
check "a silent uninstall before the restart ends with status 0 (was $status)" [ "$status" -eq 0 ]
check "it removed the .scr" scr_removed
check "it removed the file that waited for the restart" [ ! -e "$system32/Mirenza.scr.new" ]
pending=$(wine reg query "$session_manager" /v PendingFileRenameOperations 2>/dev/null </dev/null || true)
check "no rename waits for the restart" bash -c '! grep -qi "Mirenza.scr.new" <<<"$1"' _ "$pending"
wineboot -r >/dev/null 2>&1 </dev/null
check "after a restart there is no Mirenza.scr" [ ! -e "$system32/Mirenza.scr" ]
check "nor its uninstaller's key" key_removed
rm -rf "$program_folder"

# The saver runs full screen; a silent install closes it and replaces the file.
install
start_mirenza /s
check "the saver shows" eventually shown MirenzaForm1
status=0
run_windows "$setup" /S </dev/null || status=$?
check "a silent install over the running saver ends with status 0 (was $status)" [ "$status" -eq 0 ]
check "it closed the saver" eventually ended "$mirenza"
check "the .scr is the new one" cmp -s "$MIRENZA_SCR" "$system32/Mirenza.scr"

# A saver that cannot close: the silent install fails and leaves no new file waiting.
start_mirenza /s
check "the saver shows again" eventually shown MirenzaForm1
kill -STOP "$mirenza"
status=0
run_windows "$setup" /S </dev/null || status=$?
check "a silent install over a saver that does not close ends with status 2 (was $status)" \
    [ "$status" -eq 2 ]
check "no new file waits beside the old one" [ ! -e "$system32/Mirenza.scr.new" ]
kill -CONT "$mirenza"

run_windows "$uninstaller" /S </dev/null
check "the uninstaller closes the saver and removes everything" eventually uninstalled
check "the saver is gone" eventually ended "$mirenza"

finish
