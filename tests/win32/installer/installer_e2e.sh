#!/usr/bin/env bash
# Mirenza-Setup.exe under Wine: a silent install puts the .scr into the 64-bit system folder and
# registers the uninstaller; the installed .scr runs from there; /CURRENT makes it the current
# screen saver; the uninstaller removes the .scr, itself and its key, and resets the current
# screen saver only when it names Mirenza, and removes the settings file beside the .scr but not a
# user's own. The installed .scr, the installer and the uninstaller
# carry their version information and a DPI-aware manifest (FILE-IDENTITY-TEST checks them). The
# setup's first page asks for the space the installed files take (WINDOW-TEXT reads it).
#   installer_e2e.sh MIRENZA-SETUP.EXE VERSION FILE-IDENTITY-TEST WINDOW-TEXT
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
setup=$1
version=$2
identity_test=$3
window_text=$4

uninstall() {
    local command
    command=$(reg_value "$uninstall_key" QuietUninstallString)
    check "the key names a quiet uninstaller ($command)" \
        [ "$command" = '"C:\Program Files\Mirenza\Uninstall.exe" /S' ]
    run_windows "$uninstaller" /S </dev/null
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
Publisher|The Mirenza developers
DisplayIcon|C:\windows\System32\Mirenza.scr,0
UninstallString|"C:\Program Files\Mirenza\Uninstall.exe"
EstimatedSize|$(printf '0x%x' "$scr_size_kib")
EOF_VALUES
check "a silent install leaves the current screen saver alone" [ -z "$(reg_value "$desktop_key" SCRNSAVE.EXE)" ]

status=0
run_windows "$identity_test" 'C:\windows\system32\Mirenza.scr' "$(winepath -w "$setup")" \
    "$uninstaller" </dev/null || status=$?
check "the installed files say who they are (status $status)" [ "$status" -eq 0 ]

# The space the first page asks for counts each installed file once, in tenths of a MiB.
LC_ALL=C wine "$setup" </dev/null >/dev/null 2>&1 &
shown=$!
required=$(run_windows "$window_text" 'Mirenza Setup' 'Space required: ' </dev/null) || true
kill -9 "$shown" 2>/dev/null || true
wait "$shown" 2>/dev/null || true
installed=$(($(stat -c %s "$system32/Mirenza.scr") + $(stat -c %s "$program_folder/Uninstall.exe")))
mib=$(sed -n 's/^Space required: \([0-9.]*\) MB$/\1/p' <<<"$required")
check "the setup asks for the installed files' $installed bytes (\"$required\")" \
    awk -v mib="$mib" -v bytes="$installed" \
    'BEGIN { d = mib - bytes / 1048576; exit !(mib != "" && d <= 0.06 && d >= -0.06) }'

status=0
run_windows 'C:\windows\system32\Mirenza.scr' /p 0 </dev/null || status=$?
check "the installed .scr runs from the system folder: /p 0 ends with status 0 (was $status)" \
    [ "$status" -eq 0 ]

# Another screen saver is current: the uninstaller keeps it. The settings file beside the
# program goes with it; a user's own under %APPDATA% stays, as Windows programs leave them.
other='C:\windows\system32\Other.scr'
wine reg add "$desktop_key" /v SCRNSAVE.EXE /d "$other" /f >/dev/null 2>&1 </dev/null
printf '[Velloran Saver]\r\n' >"$system32/Mirenza.ini"
user_settings=$(winepath -u "$(wine cmd /c echo %APPDATA% </dev/null | tr -d '\r')")/Mirenza
mkdir -p "$user_settings"
printf '[Velloran Saver]\r\n' >"$user_settings/Mirenza.ini"
uninstall
check "the settings file beside the program is gone" [ ! -e "$system32/Mirenza.ini" ]
check "the user's own settings file stays" [ -f "$user_settings/Mirenza.ini" ]
rm -rf "$user_settings"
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

finish
