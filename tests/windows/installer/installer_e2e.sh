#!/usr/bin/env bash
# Mirenza-Setup.exe under Wine: a silent install puts the .scr into the 64-bit system folder and
# registers the uninstaller; the installed .scr runs from there; /CURRENT makes it the current
# screen saver; the uninstaller removes the .scr, itself and its key, and resets the current
# screen saver only when it names Mirenza.
#   installer_e2e.sh MIRENZA-SETUP.EXE VERSION
set -euo pipefail
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"
setup=$1
version=$2

system32="$WINEPREFIX/drive_c/windows/system32"
program_folder="$WINEPREFIX/drive_c/Program Files/Mirenza"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mirenza'
desktop_key='HKCU\Control Panel\Desktop'

failures=0
check() { # check DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@"; then
        echo "ok: $description"
    else
        echo "FAILED: $description"
        failures=$((failures + 1))
    fi
}

# The data of a registry value as `reg query` prints it; empty when the value is missing.
reg_value() { # reg_value KEY NAME
    { wine reg query "$1" /v "$2" 2>/dev/null </dev/null || true; } | tr -d '\r' |
        sed -n "s/^ *$2 \{4\}REG_[A-Z_]* \{4\}//p"
}

key_exists() { # key_exists KEY
    wine reg query "$1" >/dev/null 2>&1 </dev/null
}

# Waits up to 30 seconds for a command to hold: the uninstaller returns at once and works on
# from a copy of itself.
eventually() { # eventually COMMAND...
    for _ in $(seq 150); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

uninstalled() {
    [ ! -e "$system32/Mirenza.scr" ] && [ ! -e "$program_folder" ] && ! key_exists "$uninstall_key"
}

uninstall() {
    local command
    command=$(reg_value "$uninstall_key" QuietUninstallString)
    check "the key names a quiet uninstaller ($command)" \
        [ "$command" = '"C:\Program Files\Mirenza\Uninstall.exe" /S' ]
    run_windows 'C:\Program Files\Mirenza\Uninstall.exe' /S </dev/null
    check "the uninstaller removes the .scr, itself, its folder and its key" eventually uninstalled
}

scr_size_kib=$((($(stat -c %s "$MIRENZA_SCR") + 1023) / 1024))
wine reg delete "$desktop_key" /v SCRNSAVE.EXE /f >/dev/null 2>&1 </dev/null || true

# A silent install, without /CURRENT.
status=0
run_windows "$setup" /S </dev/null || status=$?
check "the silent install ends with status 0 (was $status)" [ "$status" -eq 0 ]
check "the .scr is in the 64-bit system folder, byte for byte" cmp -s "$MIRENZA_SCR" "$system32/Mirenza.scr"
check "nothing went to the 32-bit system folder" [ ! -e "$WINEPREFIX/drive_c/windows/syswow64/Mirenza.scr" ]
check "the uninstaller is in the program's folder" [ -f "$program_folder/Uninstall.exe" ]
while IFS='|' read -r name expected; do
    actual=$(reg_value "$uninstall_key" "$name")
    check "$name is $expected (was $actual)" [ "${actual,,}" = "${expected,,}" ]
done <<EOF_VALUES
DisplayName|Mirenza
DisplayVersion|$version
Publisher|Mirenza
DisplayIcon|C:\windows\System32\Mirenza.scr,0
UninstallString|"C:\Program Files\Mirenza\Uninstall.exe"
EstimatedSize|$(printf '0x%x' "$scr_size_kib")
EOF_VALUES
check "a silent install leaves the current screen saver alone" [ -z "$(reg_value "$desktop_key" SCRNSAVE.EXE)" ]

status=0
run_windows 'C:\windows\system32\Mirenza.scr' /p 0 </dev/null || status=$?
check "the installed .scr runs from the system folder: /p 0 ends with status 0 (was $status)" \
    [ "$status" -eq 0 ]

# Another screen saver is current: the uninstaller keeps it.
other='C:\windows\system32\Other.scr'
wine reg add "$desktop_key" /v SCRNSAVE.EXE /d "$other" /f >/dev/null 2>&1 </dev/null
uninstall
actual=$(reg_value "$desktop_key" SCRNSAVE.EXE)
check "another current screen saver stays (was $actual)" [ "$actual" = "$other" ]

# With /CURRENT the installed .scr becomes the current screen saver, until it is uninstalled.
status=0
run_windows "$setup" /S /CURRENT </dev/null || status=$?
check "the silent install with /CURRENT ends with status 0 (was $status)" [ "$status" -eq 0 ]
actual=$(reg_value "$desktop_key" SCRNSAVE.EXE)
check "/CURRENT makes it the current screen saver (was $actual)" \
    [ "${actual,,}" = 'c:\windows\system32\mirenza.scr' ]
actual=$(reg_value "$desktop_key" ScreenSaveActive)
check "/CURRENT turns the screen saver on (was $actual)" [ "$actual" = 1 ]
uninstall
check "the uninstaller resets the current screen saver that names it" \
    [ -z "$(reg_value "$desktop_key" SCRNSAVE.EXE)" ]

echo "$failures failed"
[ "$failures" -eq 0 ]
