#!/usr/bin/env bash
# The Debian package through its life on this machine, as root (CI runs it on a fresh Debian 12,
# and on Debian 13 through scripts/debian-root.sh trixie tests/package/package_test.sh):
# scripts/package.sh builds it, apt installs it, the installed program runs once, dpkg lists the
# files of the install rules and the doc files, and a purge leaves none of them behind.
#   tests/package/package_test.sh
# A mirenza package installed before is purged first and at the end.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "package_test.sh: run as root (it installs and purges the package)" >&2
    exit 2
fi

# Xvfb, xev and man for the checks below.
source "$ROOT/scripts/deps.sh"
need_packages test
bash "$ROOT/scripts/package.sh"
DEB=$(echo "$ROOT"/build-deb/mirenza_*.deb)
VERSION=$(dpkg-deb -f "$DEB" Version)
UPSTREAM=$(sed -n 's/^project(Mirenza VERSION \([^ )]*\).*/\1/p' "$ROOT/CMakeLists.txt")
RELEASE=$(. /etc/os-release && echo "$VERSION_ID")
CODENAME=$(. /etc/os-release && echo "$VERSION_CODENAME")
LICENCE_TEXT=$ROOT/assets/d3-celestial-LICENSE.txt

export MIRENZA=/usr/bin/mirenza
source "$ROOT/tests/e2e/lib.sh"
# From here on a failing check is counted, and the run goes on to the purge.
set +e
export DEBIAN_FRONTEND=noninteractive
purge() { apt-get purge -y mirenza >"$E2E_TMP/purge.log" 2>&1; }
trap 'purge; e2e_cleanup' EXIT
purge

same_text() { # same_text EXPECTED ACTUAL
    [ "$1" = "$2" ] || { diff <(echo "$1") <(echo "$2"); return 1; }
}

# What the package must hold: every file that `cmake --install --prefix /usr` of the package's
# build puts down (the manual pages compressed), and the two doc files.
expected_files() {
    DESTDIR=$E2E_TMP/cmake-install cmake --install "$ROOT/build-deb/cmake" --prefix /usr \
        >/dev/null || return 1
    (cd "$E2E_TMP/cmake-install" && find . ! -type d | cut -c2- |
        sed 's|^/usr/share/man/.*|&.gz|')
    echo /usr/share/doc/mirenza/copyright
    echo /usr/share/doc/mirenza/changelog.gz
}
EXPECTED=$(expected_files | LC_ALL=C sort)

listed_files() { # the files (not the folders) that dpkg says the package installed
    local path
    dpkg-query -L mirenza | while IFS= read -r path; do
        [ -d "$path" ] || echo "$path"
    done | LC_ALL=C sort
}

package_state() {
    dpkg-query -W -f='${db:Status-Status}' mirenza 2>/dev/null || echo unknown
}

not() { ! "$@"; }

COPYRIGHT=/usr/share/doc/mirenza/copyright
dep5_parses() { /usr/bin/python3 "$ROOT/tests/package/dep5.py" "$COPYRIGHT"; }
licence_of() { /usr/bin/python3 "$ROOT/tests/package/dep5.py" "$COPYRIGHT" "$1"; }

field_names() { # field_names FIELD: the packages that the package's FIELD names, one a line
    dpkg-deb -f "$DEB" "$1" | tr ',|' '\n' | awk 'NF { print $1 }'
}
names() { # names FIELD PACKAGE
    field_names "$1" | grep -qx "$2"
}

# Every library the program links is in a package that the package depends on.
libraries_covered() {
    local library path owner uncovered=0
    for library in $(objdump -p "$MIRENZA" | awk '$1 == "NEEDED" { print $2 }'); do
        path=$(ldd "$MIRENZA" | awk -v l="$library" '$1 == l { print $3 }')
        # dpkg knows a library by the name its package ships, under /lib or /usr/lib.
        owner=$(dpkg-query -S "$path" "$(readlink -f "$path")" 2>/dev/null | head -n1 | cut -d: -f1)
        if ! names Depends "$owner"; then
            echo "$library ($path) comes from \"$owner\", which Depends does not name"
            uncovered=1
        fi
    done
    return "$uncovered"
}

# The copyright file carries the star catalogue's licence word for word.
licence_included() {
    local copyright=/usr/share/doc/mirenza/copyright line
    while IFS= read -r line; do
        line=${line%$'\r'}
        [ -z "$line" ] || grep -qxF " $line" "$copyright" || { echo "missing: $line"; return 1; }
    done <"$LICENCE_TEXT"
}

check "the version $VERSION is the project's for Debian $RELEASE" \
    same_text "$UPSTREAM~deb${RELEASE}u1" "$VERSION"
check "the package is named mirenza_${VERSION}_$(dpkg --print-architecture).deb" \
    same_text "mirenza_${VERSION}_$(dpkg --print-architecture).deb" "$(basename "$DEB")"
check "lintian says nothing" same_text "" "$(lintian "$DEB" 2>/dev/null)"
for font in fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-core fonts-droid-fallback \
    fonts-nanum; do
    check "it depends on $font" names Depends "$font"
done
for locker in xscreensaver xsecurelock; do
    check "it suggests $locker" names Suggests "$locker"
    check "it does not depend on $locker" not names Depends "$locker"
done

if ! apt-get install -y "$DEB" >"$E2E_TMP/install.log" 2>&1; then
    cat "$E2E_TMP/install.log"
    fail "apt-get install -y $DEB"
fi
check "dpkg has it installed (state: $(package_state))" same_text installed "$(package_state)"
check "the installed files match the package's checksums" same_text "" "$(dpkg --verify mirenza)"
for file in /usr/bin/mirenza /usr/share/xscreensaver/config/mirenza.xml; do
    check "the expected files include $file" grep -qx "$file" <<<"$EXPECTED"
done
check "dpkg -L lists the install rules' files and the doc files, and nothing else" \
    same_text "$EXPECTED" "$(listed_files)"
check "the libraries the program links come from packages it depends on" libraries_covered

start_xvfb 640x480x24
expect_usage_exit "the installed mirenza /x" /x
# The wrapper finds the program relative to itself; given a window that does not exist, the
# program it runs ends at once, quietly.
MIRENZA=/usr/libexec/mirenza/saver_mirenza XSCREENSAVER_WINDOW=123456789 \
    expect_quiet_exit "the wrapper for screen lockers, with no such window" -root

check "man finds the compressed page" same_text /usr/share/man/man6/mirenza.6.gz "$(man -w mirenza)"
# CMake wrote its project version into the page: the package's version must be of it.
check "the page's version is the package's ($UPSTREAM)" \
    grep -qF "\"Mirenza $UPSTREAM\"" <<<"$(zcat /usr/share/man/man6/mirenza.6.gz | grep '^\.TH')"
check "the changelog's entry is for $VERSION on $CODENAME" \
    same_text "mirenza ($VERSION) $CODENAME; urgency=medium" \
    "$(zcat /usr/share/doc/mirenza/changelog.gz | head -n1)"
check "the copyright file is in the machine-readable format" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    /usr/share/doc/mirenza/copyright
check "the copyright file parses as DEP-5" dep5_parses
check "it puts the project's files under MIT" same_text MIT "$(licence_of desktop/mirenza.6.in)"
check "it puts the saucer and the icon under MIT" \
    same_text "MIT MIT" "$(licence_of assets/saucer-sheet.png) $(licence_of assets/mirenza.ico)"
check "it puts the catalogue and the sky pictures under BSD-3-Clause" \
    same_text "BSD-3-Clause BSD-3-Clause BSD-3-Clause" \
    "$(licence_of assets/sky-catalogue.bin) $(licence_of assets/star-sky.png) $(licence_of docs/saver-star-sky.png)"
check "it holds the star catalogue's licence" licence_included

if ! purge; then
    cat "$E2E_TMP/purge.log"
    fail "apt-get purge -y mirenza"
fi
leftovers() {
    local path
    for path in $EXPECTED /usr/libexec/mirenza /usr/share/doc/mirenza; do
        [ ! -e "$path" ] || echo "$path"
    done
}
check "after the purge none of its files is left" same_text "" "$(leftovers)"
gone() { # gone STATE: purged, or never known
    [ "$1" = not-installed ] || [ "$1" = unknown ]
}
check "after the purge dpkg no longer has it (state: $(package_state))" gone "$(package_state)"
finish
