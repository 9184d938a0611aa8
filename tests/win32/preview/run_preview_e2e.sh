#!/usr/bin/env bash
# Runs the preview's end-to-end test program with the Windows path of Mirenza.scr.
#   run_preview_e2e.sh TEST-PROGRAM
set -euo pipefail
source "$WINE_LIB"
use_wine_session "$WINE_SESSION"
run_windows "$1" "$(winepath -w "$MIRENZA_SCR")"
