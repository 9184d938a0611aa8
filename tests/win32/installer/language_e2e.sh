#!/usr/bin/env bash
# The installer and the uninstaller speak the user's language where they have it, and English
# to everyone else: under Wine with a Japanese and a German user locale (made with localedef,
# since the system may have neither), the first window of each is captioned in Japanese, then in
# English.
#   language_e2e.sh MIRENZA-SETUP.EXE
set -euo pipefail
source "$(dirname "$0")/installer_lib.sh"
setup=$1

work=$(mktemp -d)
shown_pid=
finish_up() {
    [ -n "$shown_pid" ] && kill -9 "$shown_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish_up EXIT

mkdir "$work/locales"
for locale in ja_JP de_DE; do
    localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" >/dev/null 2>&1 || {
        echo "FAILED: localedef makes $locale.UTF-8"
        exit 1
    }
done
export LOCPATH=$work/locales

# The caption of the first window a program shows in the user locale LOCALE; the program is then
# ended. Wine names its X windows in UTF-8 as well, and marks them with the process's pid.
first_caption() { # first_caption LOCALE PROGRAM [ARGUMENTS...]
    local locale=$1 window=
    shift
    LANG=$locale LC_ALL=$locale wine "$@" </dev/null >/dev/null 2>&1 &
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --name '^Mirenza ' 2>/dev/null | head -n1) && \
            [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || return 0
    # NSIS ends its captions in a blank.
    xdotool getwindowname "$window" | sed 's/ *$//'
    shown_pid=$(xdotool getwindowpid "$window")
    kill -9 "$shown_pid"
    for _ in $(seq 150); do
        [ -z "$(xdotool search --onlyvisible --name '^Mirenza ' 2>/dev/null)" ] && break
        sleep 0.2
    done
    shown_pid=
}

while IFS='|' read -r locale setup_caption; do
    caption=$(first_caption "$locale" "$setup")
    check "under $locale the installer is \"$setup_caption\" (was \"$caption\")" \
        [ "$caption" = "$setup_caption" ]
done <<'EOF_CAPTIONS'
ja_JP.UTF-8|Mirenza セットアップ
de_DE.UTF-8|Mirenza Setup
EOF_CAPTIONS

status=0
run_windows "$setup" /S </dev/null || status=$?
check "the silent install ends with status 0 (was $status)" [ "$status" -eq 0 ]
while IFS='|' read -r locale uninstall_caption; do
    caption=$(first_caption "$locale" "$uninstaller")
    check "under $locale the uninstaller is \"$uninstall_caption\" (was \"$caption\")" \
        [ "$caption" = "$uninstall_caption" ]
done <<'EOF_CAPTIONS'
ja_JP.UTF-8|Mirenza アンインストール
de_DE.UTF-8|Mirenza Uninstall
EOF_CAPTIONS
run_windows "$uninstaller" /S </dev/null
check "the uninstaller removes everything" eventually uninstalled

finish
