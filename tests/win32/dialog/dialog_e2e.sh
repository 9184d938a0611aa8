#!/usr/bin/env bash
# The settings dialog end to end under Wine: copies of Mirenza.scr in a folder of the test's own
# and in one that nobody may write to, and the test program that drives their dialogs.
#   dialog_e2e.sh TEST_PROGRAM [gtest arguments...]
set -euo pipefail
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"
test_program=$1
shift

work=$(mktemp -d "${TMPDIR:-/tmp}/mirenza-dialog.XXXXXX")
readonly_folder="$work/installed"

# Root writes into any folder whatever its mode bits; only the immutable attribute stops it.
lock_folder() {
    if [ "$(id -u)" = 0 ]; then
        chattr +i "$1"
    else
        chmod 555 "$1"
    fi
}

unlock_folder() {
    if [ "$(id -u)" = 0 ]; then
        chattr -i "$1" 2>/dev/null || true
    else
        chmod 755 "$1" 2>/dev/null || true
    fi
}

cleanup() {
    unlock_folder "$readonly_folder"
    rm -rf "$work"
}
trap cleanup EXIT

windows_path() {
    printf 'Z:%s' "${1//\//\\}"
}

mkdir "$work/own" "$readonly_folder"
cp "$MIRENZA_SCR" "$work/own/Mirenza.scr"
cp "$MIRENZA_SCR" "$readonly_folder/Mirenza.scr"
lock_folder "$readonly_folder"

MIRENZA_DIALOG_SCR=$(windows_path "$work/own/Mirenza.scr") \
MIRENZA_DIALOG_READONLY_SCR=$(windows_path "$readonly_folder/Mirenza.scr") \
    run_windows "$test_program" "$@"
