#!/usr/bin/env bash
# Installs what is missing, builds, and starts the screen saver with the given arguments:
#   scripts/run.sh /s     full screen      scripts/run.sh /c     settings
#   scripts/run.sh /p ID  preview in the X window ID
source "$(dirname "$0")/deps.sh"
need_packages build run
build_in build -DMIRENZA_TESTS=OFF -DMIRENZA_BENCH=OFF
exec "$MIRENZA_ROOT/build/mirenza" "$@"
