#!/usr/bin/env bash
# Installs what is missing and builds the Debian package build-deb/mirenza_VERSION_ARCH.deb from
# the project's install rules, then checks it with lintian:
#   scripts/package.sh
#   sudo apt install ./build-deb/mirenza_VERSION_ARCH.deb
# The package's fields are in desktop/debian/control and its copyright file in
# desktop/debian/copyright; the version is the one in CMake's project() and nowhere else, with
# the Debian release the package is built on and for: 0.1.0~deb12u1 on Debian 12, 0.1.0~deb13u1
# on Debian 13. A package depends on the libraries of its release (one built on Debian 13 does
# not install on 12), and so each release has its own.
# scripts/debian-root.sh trixie scripts/package.sh builds the Debian 13 one on Debian 12.
set -euo pipefail
source "$(dirname "$0")/deps.sh"
need_packages build package
cd "$MIRENZA_ROOT"

out=$MIRENZA_ROOT/build-deb
build=$out/cmake # the CMake build folder
# Where Debian's tools look: debian/ for what they read and write, debian/mirenza for the tree
# that becomes the package.
meta=$out/debian
stage=$meta/mirenza
# dpkg-deb packs the permissions as they are on disk.
umask 022

upstream=$(sed -n 's/^project(Mirenza VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
if [ -z "$upstream" ]; then
    echo "package.sh: no project(Mirenza VERSION ...) in CMakeLists.txt" >&2
    exit 1
fi
# The release's number and name, as Debian's own updates of a stable release say them.
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ -z "$release" ] || [ -z "$codename" ]; then
    echo "package.sh: builds on a stable Debian release (12 or 13); /etc/os-release names none" >&2
    exit 1
fi
version=$upstream~deb${release}u1
# The time of the last commit stands for the build's time, so that the same checkout gives the
# same package (dpkg-deb clamps the files' times to it, the changelog is dated with it).
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH

log=$(mktemp)
trap 'rm -f "$log"' EXIT
quietly() { # quietly COMMAND...: shows the command's output only when it fails
    "$@" >"$log" 2>&1 || { cat "$log"; return 1; }
}

# Debian's compiler and linker flags, with all its hardening (lintian looks for it).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
quietly cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMIRENZA_TESTS=OFF -DMIRENZA_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
# Only what the install rules take: the program and its icons, not the tools under tools/. A
# file that a new install rule wants and this did not build makes the install below fail.
quietly cmake --build "$build" --target mirenza mirenza-icons

rm -rf "$meta" "$out"/mirenza_*.deb
quietly env DESTDIR="$stage" cmake --install "$build" --prefix /usr

# As Debian's own tools leave them: programs without debugging symbols or compiler notes,
# manual pages compressed without a name or a time stamp in them.
programs=()
while IFS= read -r -d '' file; do
    if readelf -h "$file" >/dev/null 2>&1; then
        strip --remove-section=.comment --remove-section=.note "$file"
        programs+=("$file")
    fi
done < <(find "$stage" -type f -print0)
find "$stage/usr/share/man" -type f -exec gzip -9n {} +

doc=$stage/usr/share/doc/mirenza
mkdir -p "$doc" "$stage/DEBIAN"
# The copyright file ends with the star catalogue's licence, in the format's indented form
# (the text comes with DOS line ends); the project's own MIT licence stands in it already.
{
    cat desktop/debian/copyright
    printf '\nLicense: BSD-3-Clause\n'
    awk '{ sub(/\r$/, ""); print ($0 == "" ? " ." : " " $0) }' assets/d3-celestial-LICENSE.txt
} >"$doc/copyright"

maintainer=$(sed -n 's/^Maintainer: //p' desktop/debian/control)
cat >"$meta/changelog" <<EOF
mirenza ($version) $codename; urgency=medium

  * Mirenza $upstream for Debian $release, packaged from the project's install rules.

 -- $maintainer  $(date -R -u -d "@$SOURCE_DATE_EPOCH")
EOF
# A native package (no Debian revision) keeps its one changelog as changelog.gz.
gzip -9n -c "$meta/changelog" >"$doc/changelog.gz"

# The libraries' packages, from what the programs link (into substvars), then the control file
# with them, the version from the changelog and the installed size.
cp desktop/debian/control "$meta/control"
(
    cd "$out"
    dpkg-shlibdeps -Tdebian/substvars "${programs[@]}"
    dpkg-gencontrol -pmirenza -Pdebian/mirenza -Tdebian/substvars -fdebian/files
)
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) \
    >"$stage/DEBIAN/md5sums"

quietly dpkg-deb --root-owner-group --build "$stage" "$out"
deb=$(echo "$out"/mirenza_*.deb)
# Errors fail the build; warnings are shown.
lintian --fail-on error "$deb"
echo "Built $deb"
