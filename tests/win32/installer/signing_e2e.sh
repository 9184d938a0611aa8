#!/usr/bin/env bash
# Signing with a throw-away self-signed certificate: sign.sh signs Mirenza.scr, makensis with
# SIGN signs the uninstaller and the installer, and `osslsigncode verify` accepts all three, the
# uninstaller as the installer writes it under Wine too. A wrong password fails and leaves the
# file as it was.
#   signing_e2e.sh SIGN.SH UNINSTALLER.NSI MIRENZA.NSI MAKENSIS-COMMAND...
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
sign_script=$1
uninstaller_script=$2
installer_script=$3
shift 3
makensis=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" \
    -days 2 -subj "/CN=Mirenza test signer" -addext extendedKeyUsage=codeSigning 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/signer.p12" \
    -passout pass:throw-away
export MIRENZA_SIGN_CERT="$work/signer.p12" MIRENZA_SIGN_PASSWORD=throw-away

verified() { # verified FILE
    osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >/dev/null 2>&1
}

scr="$work/Mirenza.scr"
cp "$MIRENZA_SCR" "$scr"
unverified() { ! verified "$1"; }
check "the built .scr is not signed yet" unverified "$scr"

status=0
MIRENZA_SIGN_PASSWORD=wrong bash "$sign_script" "$scr" 2>/dev/null || status=$?
check "a wrong password fails the signing (status $status)" [ "$status" -ne 0 ]
check "and leaves the file as it was" cmp -s "$MIRENZA_SCR" "$scr"

bash "$sign_script" "$scr"
check "sign.sh signs the .scr" verified "$scr"

made_uninstaller="$work/Uninstall.exe"
"${makensis[@]}" "-DOUTFILE=$made_uninstaller" "-DSIGN=$sign_script" "$uninstaller_script"
check "makensis with SIGN signs the uninstaller" verified "$made_uninstaller"
setup="$work/Mirenza-Setup.exe"
"${makensis[@]}" "-DSCR=$scr" "-DUNINSTALLER=$made_uninstaller" "-DOUTFILE=$setup" \
    "-DSIGN=$sign_script" "$installer_script"
check "makensis with SIGN signs the installer" verified "$setup"

status=0
run_windows "$setup" /S </dev/null || status=$?
check "the signed installer installs (status $status)" [ "$status" -eq 0 ]
check "the installed .scr is the signed one" cmp -s "$scr" "$system32/Mirenza.scr"
check "the installed uninstaller is signed" verified "$program_folder/Uninstall.exe"

run_windows "$uninstaller" /S </dev/null
check "the signed uninstaller uninstalls" eventually uninstalled

finish
