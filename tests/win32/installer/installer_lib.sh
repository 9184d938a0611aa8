# Sourced by the installer's tests: where the installer puts things, and checks that count their
# failures (the script ends with `finish`).
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"

system32="$WINEPREFIX/drive_c/windows/system32"
program_folder="$WINEPREFIX/drive_c/Program Files/Mirenza"
uninstaller='C:\Program Files\Mirenza\Uninstall.exe'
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

finish() {
    echo "$failures failed"
    [ "$failures" -eq 0 ]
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
