#!/usr/bin/env bash
# Installs what is missing, cross-builds the Windows program with mingw-w64 and runs its tests
# under Wine, in build-windows/:
#   scripts/windows.sh          build Mirenza.scr, its tests and Mirenza-Setup.exe; run the tests
#   scripts/windows.sh --build  build only
# The tests compare the Windows program's screen with frames of the Linux renderer, which is
# built beside it in build-windows/linux/.
# Given MIRENZA_SIGN_CERT (a PKCS#12 file with the code-signing certificate and its key) and
# MIRENZA_SIGN_PASSWORD, it signs Mirenza.scr, the uninstaller and the installer
# (installer/sign.sh); without them nothing is signed.
source "$(dirname "$0")/deps.sh"
case ${1:-} in
    "" | --build) ;;
    *)
        echo "usage: $0 [--build]" >&2
        exit 2
        ;;
esac
need_packages build windows
build_in build-windows/linux -DMIRENZA_TESTS=OFF -DMIRENZA_BENCH=OFF
sign=OFF
[ -n "${MIRENZA_SIGN_CERT:-}" ] && sign=ON
build_in build-windows -DCMAKE_TOOLCHAIN_FILE="$MIRENZA_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DMIRENZA_TESTS=ON -DMIRENZA_SIGN=$sign \
    -DMIRENZA_LINUX_RENDER="$MIRENZA_ROOT/build-windows/linux/mirenza-render"
[ "${1:-}" = --build ] && exit 0
cd "$MIRENZA_ROOT/build-windows"
ctest --output-on-failure --timeout 900
