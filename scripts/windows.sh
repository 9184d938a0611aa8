#!/usr/bin/env bash
# Installs what is missing, cross-builds the Windows program with mingw-w64 and runs its tests
# under Wine, in build-windows/:
#   scripts/windows.sh          build Mirenza.scr, the tests and Mirenza-Setup.exe, run the tests
#   scripts/windows.sh --build  build only
source "$(dirname "$0")/deps.sh"
need_packages windows
dir=build-windows
build_in "$dir" -DCMAKE_TOOLCHAIN_FILE="$MIRENZA_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DMIRENZA_TESTS=ON
case ${1:-} in
    "") ;;
    --build) exit 0 ;;
    *)
        echo "usage: $0 [--build]" >&2
        exit 2
        ;;
esac
cd "$MIRENZA_ROOT/$dir"
ctest --output-on-failure --timeout 600
