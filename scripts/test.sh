#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit and end-to-end).
source "$(dirname "$0")/deps.sh"
need_packages build run test
build -DMIRENZA_TESTS=ON -DMIRENZA_BENCH=ON
cd "$MIRENZA_ROOT/build"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
