# Sourced by the other scripts: installs the Debian packages that are missing, and says
# nothing when none is. Every name is a package on Debian 12 and on Debian 13 alike.
#   need_packages build|run|test|npm|openssl|opencc|fuzz|windows|package|root ...
set -euo pipefail

MIRENZA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages_for() {
    case "$1" in
        build) echo cmake ninja-build g++ qt6-base-dev libx11-dev libxrandr-dev ;;
        run) echo fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-core fonts-droid-fallback \
            fonts-nanum ;;
        # opencc checks that the carried catalogue's Chinese names are in simplified characters;
        # librsvg2-common draws the icons of xscreensaver's settings, which warns without it.
        test) echo libgtest-dev libbenchmark-dev xvfb xdotool x11-utils x11-xserver-utils imagemagick \
            twm desktop-file-utils libxml2-utils man-db groff-base locales libc-l10n xscreensaver \
            opencc librsvg2-common ;;
        npm) echo npm ;;
        # The catalogue's Chinese names are converted to simplified characters when it is built.
        opencc) echo opencc ;;
        openssl) echo openssl ;;
        # libclang-rt-dev pulls in the runtime of the release's default clang (14 or 19).
        fuzz) echo clang libclang-rt-dev ;;
        # The Windows program: mingw-w64's -posix compilers and windres, GoogleTest's sources, Wine
        # with its 64-bit loader, NSIS, osslsigncode and openssl for signing (and a throw-away
        # certificate in the tests); the tests under Wine get their own Xvfb and fonts, and
        # chattr (e2fsprogs) for a settings file that cannot be replaced.
        windows) echo g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine \
            wine64 nsis osslsigncode openssl xvfb xdotool x11-utils imagemagick \
            fonts-ipafont-gothic fonts-ipafont-mincho e2fsprogs ;;
        # dpkg-shlibdeps, dpkg-gencontrol and dpkg-buildflags; lintian checks the result, and
        # python3-debian reads the copyright file in the tests.
        package) echo dpkg-dev lintian python3-debian ;;
        # scripts/debian-root.sh: a Debian root of another release to build and test in.
        root) echo mmdebstrap ;;
    esac
}

need_packages() {
    local missing=() group package
    for group in "$@"; do
        for package in $(packages_for "$group"); do
            if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
                missing+=("$package")
            fi
        done
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq \
        "${missing[@]}" >/dev/null
}

# Configures the build folder DIR (below the checkout) with the given CMake options (the cache
# keeps what is not given), then builds; quiet unless something fails.
build_in() {
    local dir="$MIRENZA_ROOT/$1" log status=0
    shift
    log=$(mktemp)
    cmake -S "$MIRENZA_ROOT" -B "$dir" -G Ninja "$@" >"$log" 2>&1 &&
        cmake --build "$dir" >"$log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || cat "$log"
    rm -f "$log"
    return "$status"
}
