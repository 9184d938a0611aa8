#!/usr/bin/env bash
# Runs a command of this checkout in a minimal root of another Debian release, as root:
#   scripts/debian-root.sh RELEASE COMMAND...
#   scripts/debian-root.sh trixie scripts/test.sh      every test on Debian 13
#   scripts/debian-root.sh trixie scripts/package.sh   the Debian 13 package, in build-trixie/
# The root is made once with mmdebstrap, holding the packages that builds and tests need, and is
# kept in ~/.cache/mirenza/roots/RELEASE (or under $XDG_CACHE_HOME); delete it to make it anew.
# Each run copies the checkout's files as they are (what git tracks and what it does not
# ignore, without the build folders) to build-RELEASE/, which the command sees as /mirenza and
# where its builds stay afterwards. The command runs in a mount and process namespace of its
# own, with /proc, /sys, /dev, /dev/pts, a /dev/shm and a /tmp of its own: when it ends, however
# it ends, every process it left behind is killed and every mount goes away with the namespace.
# The root shares the host's network, and so the X servers' abstract sockets: the tests let each
# Xvfb pick a free display (-displayfd), so the root's and the host's never collide.
set -euo pipefail

if [ "${1:-}" = --inside ]; then
    # Process 1 of the new namespaces: mounts, then the command in the root.
    root=$2 copy=$3
    shift 3
    # The root a mount of its own, so that a command in it may make namespaces of its own
    # (unshare needs / to be a mount point); the other mounts go on top of it.
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
    mount --bind /etc/resolv.conf "$root/etc/resolv.conf"
    mkdir -p "$root/mirenza"
    mount --bind "$copy" "$root/mirenza"
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        TERM="${TERM:-dumb}" LANG=C.UTF-8 SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" \
        ${CMAKE_CXX_COMPILER_LAUNCHER:+CMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} \
        /bin/bash -c 'cd /mirenza && exec "$@"' debian-root "$@"
    exit
fi

if [ $# -lt 2 ]; then
    echo "usage: $0 RELEASE COMMAND..." >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "debian-root.sh: run as root (it makes a root, mounts and chroots)" >&2
    exit 2
fi
release=$1
shift
source "$(dirname "$0")/deps.sh"
need_packages root

cache=${XDG_CACHE_HOME:-$HOME/.cache}/mirenza/roots
root=$cache/$release
copy=$MIRENZA_ROOT/build-$release
mkdir -p "$cache"
# One run at a time in a root: a second one waits for the first.
exec 9>"$cache/$release.lock"
flock 9

if [ ! -x "$root/bin/bash" ]; then
    echo "Making a Debian $release root in $root (once)"
    rm -rf "$root.new"
    # ccache serves a build with CMAKE_CXX_COMPILER_LAUNCHER=ccache, as on the host.
    # It holds what every test run needs; a command that needs more (the Windows program, the
    # fuzzers, the package) installs it through scripts/deps.sh, and it stays in the root.
    packages=$(for group in build run test; do packages_for "$group"; done)
    mirror=http://deb.debian.org/debian
    mmdebstrap --variant=apt --quiet --include="$(echo ccache $packages | tr ' ' ,)" "$release" \
        "$root.new" "deb $mirror $release main" "deb $mirror $release-updates main" \
        "deb http://security.debian.org/debian-security $release-security main"
    mv "$root.new" "$root"
fi

rm -rf "$copy"
mkdir -p "$copy"
(
    cd "$MIRENZA_ROOT"
    git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
        [ ! -e "$file" ] || printf '%s\0' "$file" # a deleted file is still in the index
    done | tar --null -T - -cf -
) | tar -xf - -C "$copy"
# The package is dated by the last commit, which the copy, without .git, cannot read.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$MIRENZA_ROOT" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

unshare --mount --pid --fork --propagation private --kill-child \
    bash "$0" --inside "$root" "$copy" "$@" <&0 &
namespace=$!
# unshare ignores SIGTERM and SIGINT and the namespace's first process has no handler for them, so
# a signal to this script ends unshare, and with it (--kill-child) everything in the namespace.
for signal in HUP INT TERM; do
    trap 'kill -KILL "$namespace"; trap - '"$signal"'; kill -'"$signal"' $$' "$signal"
done
wait "$namespace"
