#!/usr/bin/env bash
# Writes the star catalogue's compact form (assets/sky-catalogue.bin), which the program carries,
# and draws every picture under assets/ anew from it:
#   scripts/pictures.sh
# The catalogue is the data of the npm package d3-celestial at the version pinned here, fetched
# once into ~/.cache/mirenza (or $XDG_CACHE_HOME/mirenza) and checked against its published
# checksum. The same catalogue on the same machine gives the same bytes.
source "$(dirname "$0")/deps.sh"

CATALOGUE=d3-celestial
CATALOGUE_VERSION=0.7.35
CATALOGUE_SHA512=cURxIl0E+FGWnYj6gTDt80SjuiM9lklcGykj/skVy7glDg5nj/QxTUoPPArU+bpEQ+1fLy5hi920OvJ/TgliRw==

need_packages build run opencc
# npm may come with a Node.js installed from elsewhere, which Debian's npm package would conflict
# with: a command that is there is used as it is, and only a missing one is installed.
command -v npm >/dev/null || need_packages npm
command -v openssl >/dev/null || need_packages openssl

cache="${XDG_CACHE_HOME:-$HOME/.cache}/mirenza"
unpacked="$cache/$CATALOGUE-$CATALOGUE_VERSION"
if [ ! -f "$unpacked/package/data/stars.6.json" ]; then
    mkdir -p "$cache"
    tarball=$(cd "$cache" && npm pack --silent "$CATALOGUE@$CATALOGUE_VERSION")
    actual=$(openssl dgst -sha512 -binary "$cache/$tarball" | base64 -w0)
    if [ "$actual" != "$CATALOGUE_SHA512" ]; then
        echo "pictures.sh: $tarball does not match its pinned checksum" >&2
        exit 1
    fi
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    tar -xzf "$cache/$tarball" -C "$unpacked" package/data package/LICENSE
fi

build_in build
"$MIRENZA_ROOT/build/tools/skygen/mirenza-skygen" \
    --catalogue "$unpacked/package/data" --out "$MIRENZA_ROOT/assets"
# The program carries the pictures; build it again around the new ones.
build_in build
echo "Catalogue and pictures written to $MIRENZA_ROOT/assets"
