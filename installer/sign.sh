#!/usr/bin/env bash
# Signs a Windows program in place with Authenticode, for a build configured with
# -DMIRENZA_SIGN=ON: the certificate and its key come from the PKCS#12 file named by
# MIRENZA_SIGN_CERT, unlocked with MIRENZA_SIGN_PASSWORD; MIRENZA_SIGN_TIMESTAMP, when set, is
# the address of the certificate authority's time-stamping service, which keeps the signature
# valid after the certificate expires.
#   sign.sh FILE
set -euo pipefail
file=$1
if [ -z "${MIRENZA_SIGN_CERT:-}" ] || [ ! -r "$MIRENZA_SIGN_CERT" ]; then
    echo "sign.sh: MIRENZA_SIGN_CERT must name a readable PKCS#12 file (was '${MIRENZA_SIGN_CERT:-}')" >&2
    exit 1
fi
timestamp=()
[ -n "${MIRENZA_SIGN_TIMESTAMP:-}" ] && timestamp=(-ts "$MIRENZA_SIGN_TIMESTAMP")
signed="$file.signed"
trap 'rm -f "$signed"' EXIT
# The password goes through a pipe, not the command line, where other users could read it.
osslsigncode sign -pkcs12 "$MIRENZA_SIGN_CERT" -readpass <(printf '%s' "${MIRENZA_SIGN_PASSWORD:-}") \
    -n Mirenza -h sha256 "${timestamp[@]}" -in "$file" -out "$signed" >/dev/null
mv "$signed" "$file"
