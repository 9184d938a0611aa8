#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit and end-to-end):
#   scripts/test.sh               in build/
#   scripts/test.sh --sanitizers  the same suite built with AddressSanitizer and
#                                 UndefinedBehaviorSanitizer (no recovery), in build-asan/
source "$(dirname "$0")/deps.sh"
need_packages build run test
case ${1:-} in
    "")
        dir=build
        build_in "$dir" -DMIRENZA_TESTS=ON -DMIRENZA_BENCH=ON
        ;;
    --sanitizers)
        dir=build-asan
        build_in "$dir" -DMIRENZA_TESTS=ON -DMIRENZA_BENCH=OFF -DMIRENZA_SANITIZE=ON
        ;;
    *)
        echo "usage: $0 [--sanitizers]" >&2
        exit 2
        ;;
esac
cd "$MIRENZA_ROOT/$dir"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
