#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit and end-to-end):
#   scripts/test.sh               in build/, then the Windows program's under Wine
#                                 (scripts/windows.sh, in build-windows/)
#   scripts/test.sh --linux       in build/ only, for work that does not touch Windows
#   scripts/test.sh --unit        in build/, without the end-to-end and install tests
#   scripts/test.sh --sanitizers  the same suite built with AddressSanitizer and
#                                 UndefinedBehaviorSanitizer (no recovery), in build-asan/
#   scripts/test.sh --release     the same suite as a distribution builds it (Release, -O3),
#                                 warnings still errors, linked with link-time optimisation so
#                                 that a One Definition Rule violation fails, in build-release/
source "$(dirname "$0")/deps.sh"
need_packages build run test
case ${1:-} in
    "" | --linux | --unit)
        dir=build
        build_in "$dir" -DMIRENZA_TESTS=ON -DMIRENZA_BENCH=ON
        ;;
    --sanitizers)
        dir=build-asan
        build_in "$dir" -DMIRENZA_TESTS=ON -DMIRENZA_BENCH=OFF -DMIRENZA_SANITIZE=ON
        ;;
    --release)
        dir=build-release
        build_in "$dir" -DCMAKE_BUILD_TYPE=Release -DMIRENZA_WERROR=ON -DMIRENZA_LTO=ON \
            -DMIRENZA_TESTS=ON -DMIRENZA_BENCH=ON
        ;;
    *)
        echo "usage: $0 [--linux | --unit | --sanitizers | --release]" >&2
        exit 2
        ;;
esac
only=()
[ "${1:-}" != --unit ] || only=(-E '^(e2e|install)\.')
(cd "$MIRENZA_ROOT/$dir" && ctest --output-on-failure --timeout 600 -j "$(nproc)" "${only[@]}")
if [ -z "${1:-}" ]; then
    bash "$MIRENZA_ROOT/scripts/windows.sh"
fi
