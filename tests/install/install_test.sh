#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a user does with `cmake --install`, and checks one
# part of what lands there:
#   install_test.sh layout|program|icons|desktop_entry|manual|xscreensaver|xsecurelock|
#                   per_user_settings
# The xscreensaver part lays the prefix over /usr: it runs in a mount namespace of its own.
if [ "${1:-}" = xscreensaver ] && [ -z "${MIRENZA_OWN_MOUNTS:-}" ]; then
    MIRENZA_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/settings_dialog.sh"
: "${CMAKE_COMMAND:?path of cmake}" "${BUILD_DIR:?the build to install}"
: "${ICON_FILE:?path of assets/mirenza.ico}" "${PROJECT_VERSION:?the version of the project}"

PREFIX=$E2E_TMP/prefix

# Every file the installation holds, and nothing else.
EXPECTED_FILES="\
bin/mirenza
libexec/mirenza/saver_mirenza
libexec/xscreensaver/mirenza
share/applications/mirenza.desktop
share/icons/hicolor/16x16/apps/mirenza.png
share/icons/hicolor/24x24/apps/mirenza.png
share/icons/hicolor/256x256/apps/mirenza.png
share/icons/hicolor/32x32/apps/mirenza.png
share/icons/hicolor/48x48/apps/mirenza.png
share/icons/hicolor/64x64/apps/mirenza.png
share/man/man6/mirenza.6
share/xscreensaver/config/mirenza.xml"

same_text() { # same_text EXPECTED ACTUAL
    [ "$1" = "$2" ] || { diff <(echo "$1") <(echo "$2"); return 1; }
}

# Runs a command; true when it succeeds and writes nothing on stderr (which is shown if it does).
quietly_succeeds() {
    local errors=$E2E_TMP/stderr.$RANDOM
    "$@" >/dev/null 2>"$errors"
    local status=$?
    cat "$errors"
    [ "$status" -eq 0 ] && [ ! -s "$errors" ]
}

is_program() { # is_program PATH
    [ -f "$1" ] && [ -x "$1" ]
}

window_opens() { # window_opens CAPTION
    wait_for_window "$1" >/dev/null
}

check_layout() {
    check "the prefix holds exactly the expected files" \
        same_text "$EXPECTED_FILES" "$(cd "$PREFIX" && find . ! -type d | cut -c3- | sort)"
    check "bin/mirenza is the program that was built" cmp "$MIRENZA" "$PREFIX/bin/mirenza"
    local program
    for program in bin/mirenza libexec/mirenza/saver_mirenza libexec/xscreensaver/mirenza; do
        check "$program is executable" is_program "$PREFIX/$program"
    done
    check "no data file is executable" \
        same_text "" "$(find "$PREFIX/share" -type f -perm /111)"
}

check_program() {
    local errors=$E2E_TMP/no-display.err
    env -u DISPLAY "$PREFIX/bin/mirenza" /s 2>"$errors"
    local status=$?
    check "without a display the installed program exits with status 1 (got $status)" \
        [ "$status" -eq 1 ]
    check "and says so on stderr" grep -q "cannot open the X display" "$errors"

    # Answered without a display, as a terminal user asks them.
    local output
    output=$(env -u DISPLAY "$PREFIX/bin/mirenza" --version 2>"$errors")
    status=$?
    check "mirenza --version prints the version, status 0 (got $status)" \
        same_text "mirenza $PROJECT_VERSION" "$output"
    output=$(env -u DISPLAY "$PREFIX/bin/mirenza" --help 2>>"$errors")
    status=$?
    check "mirenza --help prints a usage text, status 0 (got $status)" \
        grep -q '^usage: mirenza ' <<<"$output"
    check "neither writes on stderr" same_text "" "$(cat "$errors")"

    start_xvfb 640x480x24
    local other
    for other in /x -h --helpme; do
        MIRENZA=$PREFIX/bin/mirenza expect_usage_exit "mirenza $other" "$other"
    done
}

# The index of the icon file's true-colour image of side SIZE, as ImageMagick lists them.
true_colour_image() { # true_colour_image SIZE
    identify -format '%p %w %z\n' "$ICON_FILE" | awk -v size="$1" '$2 == size && $3 == 8 { print $1 }'
}

icon_matches_ico() { # icon_matches_ico PNG SIZE
    local png=$1 size=$2 image
    same_text "PNG $size $size" "$(identify -format '%m %w %h' "$png")" || return 1
    image=$(true_colour_image "$size")
    same_text 1 "$(echo "$image" | grep -c .)" || return 1
    # ImageMagick decodes the icon file on its own: the reference for the image of that size.
    convert "$png" -depth 8 rgba:"$E2E_TMP/installed.rgba" &&
        convert "$ICON_FILE[$image]" -depth 8 rgba:"$E2E_TMP/expected.rgba" &&
        [ "$(stat -c %s "$E2E_TMP/expected.rgba")" -eq $((size * size * 4)) ] &&
        cmp "$E2E_TMP/expected.rgba" "$E2E_TMP/installed.rgba"
}

check_icons() {
    # The theme holds every true-colour size of the icon file, and only those.
    check "the theme's sizes are the icon file's true-colour sizes" \
        same_text "$(identify -format '%w %z\n' "$ICON_FILE" | awk '$2 == 8 { print $1 }' | sort -n)" \
        "$(cd "$PREFIX/share/icons/hicolor" && ls -d ./*/apps/mirenza.png | cut -d/ -f2 |
            cut -dx -f1 | sort -n)"
    local png size
    for png in "$PREFIX"/share/icons/hicolor/*/apps/mirenza.png; do
        size=$(basename "$(dirname "$(dirname "$png")")")
        size=${size%%x*}
        check "the ${size}x$size icon is the icon file's image of that size" \
            icon_matches_ico "$png" "$size"
    done
}

entry_value() { # entry_value KEY -> the key's value in the desktop entry
    awk -v key="$1" 'index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' \
        "$PREFIX/share/applications/mirenza.desktop"
}

check_desktop_entry() {
    local entry=$PREFIX/share/applications/mirenza.desktop
    check "desktop-file-validate finds nothing to say" quietly_succeeds desktop-file-validate "$entry"

    local key expected
    while IFS='|' read -r key expected; do
        check "$key=$expected" same_text "$expected" "$(entry_value "$key")"
    done <<EOF
Type|Application
Name|Mirenza Settings
Name[ja]|$SETTINGS_CAPTION
Exec|mirenza /c
Icon|mirenza
Terminal|false
EOF
    check "an English comment" grep -q '^[A-Z][a-z]' <<<"$(entry_value Comment)"
    check "a Japanese comment" env LC_ALL=C.UTF-8 grep -qP '[\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}]' \
        <<<"$(entry_value 'Comment[ja]')"
    check "listed among the settings" grep -q '\(^\|;\)Settings;' <<<"$(entry_value Categories)"
    check "the icon it names is in the icon theme" \
        test -f "$PREFIX/share/icons/hicolor/32x32/apps/$(entry_value Icon).png"

    local -a command
    read -ra command <<<"$(entry_value Exec)"
    check "Exec names a program in the prefix's bin" is_program "$PREFIX/bin/${command[0]:-}"

    # Started as a desktop starts it, with the prefix's bin on the PATH, it opens the dialog.
    start_xvfb 640x480x24
    PATH="$PREFIX/bin:$PATH" "${command[@]}" &
    local pid=$!
    E2E_PIDS+=("$pid")
    check "Exec opens the settings dialog" window_opens "$SETTINGS_CAPTION"
    kill "$pid"
    wait "$pid" 2>/dev/null
}

check_manual() {
    local page=$PREFIX/share/man/man6/mirenza.6
    check "the page is in section 6" grep -q '^\.TH MIRENZA 6 ' "$page"
    check "groff renders it without a warning" quietly_succeeds groff -man -Tutf8 -ww -z "$page"
    check "man renders it without a warning" \
        quietly_succeeds env LC_ALL=C.UTF-8 man --warnings -l "$page"
    check "its NAME line can be indexed" \
        same_text "$page: \"mirenza - night-sky screen saver with a cat in a flying saucer\"" \
        "$(lexgrog "$page")"

    local text
    text=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page" 2>/dev/null)
    local expected
    while read -r expected; do
        check "the page shows \"$expected\"" grep -qF -- "$expected" <<<"$text"
    done <<EOF
SYNOPSIS
DESCRIPTION
FILES
ENVIRONMENT
EXIT STATUS
mirenza /p id
-window-id id
XSCREENSAVER_WINDOW
SIGTERM
MirenzaForm1
$SETTINGS_CAPTION
[Velloran Saver]
Pomuru出現率=25
~/.config/mirenza/Mirenza.ini
Mirenza $PROJECT_VERSION
mirenza [--help | --version]
XSECURELOCK_SAVER=/usr/libexec/mirenza/saver_mirenza xsecurelock
XSECURELOCK_SAVER=/usr/local/libexec/mirenza/saver_mirenza xsecurelock
libexec/xscreensaver/mirenza
EOF
}

xpath() { # xpath EXPRESSION -> its value in mirenza.xml
    xmllint --xpath "$1" "$PREFIX/share/xscreensaver/config/mirenza.xml"
}

check_xscreensaver() {
    local config=$PREFIX/share/xscreensaver/config/mirenza.xml
    check "xmllint finds it well-formed" quietly_succeeds xmllint --noout "$config"
    local expression expected
    while IFS='|' read -r expression expected; do
        check "$expression is \"$expected\"" same_text "$expected" "$(xpath "$expression")"
    done <<'EOF'
name(/*)|screensaver
string(/screensaver/@name)|mirenza
string(/screensaver/@_label)|Mirenza
count(/screensaver/command)|1
string(/screensaver/command/@arg)|--root
count(/screensaver/_description)|1
EOF
    check "the description says something" \
        [ -n "$(xpath 'normalize-space(/screensaver/_description)')" ]
    check "the saver it names is in xscreensaver's folder of savers" \
        is_program "$PREFIX/libexec/xscreensaver/$(xpath 'string(/screensaver/@name)')"

    # xscreensaver looks for savers and their descriptions under /usr alone. In this run's own
    # mount namespace (see the top of the script) the prefix is laid over /usr, as the package
    # puts it there, and the system stays as it was.
    mount -t overlay overlay -o "lowerdir=$PREFIX:/usr" /usr ||
        { fail "the prefix laid over /usr"; return; }
    start_xvfb 1024x768x24
    prepare_user
    run_xscreensaver_settings
    run_xscreensaver_daemon
}

USER_HOME=$E2E_TMP/home

# The user: the one saver, chosen; no lock, so that input ends the saver.
prepare_user() {
    # A command run as "nobody" (xscreensaver refuses root) with a home of its own, on this
    # display; started in the background, its pid is the program's own.
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups
        env -i HOME="$USER_HOME" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$USER_HOME/runtime"
        DISPLAY="$DISPLAY")
    # Under the sanitizers, the system libraries' leaks stay suppressed for the saver it starts.
    [ -z "${LSAN_OPTIONS:-}" ] || as_user+=("LSAN_OPTIONS=$LSAN_OPTIONS")
    chmod 755 "$E2E_TMP"
    mkdir -p "$USER_HOME/runtime" && chmod 700 "$USER_HOME/runtime"
    printf '%s\n' 'mode:		one' 'selected:	0' 'lock:		False' 'splash:		False' \
        'programs:	mirenza --root \n' >"$USER_HOME/.xscreensaver"
    chown -R nobody "$USER_HOME"
}

# The installed program that the process ANCESTOR has started, directly or through its own
# children; nothing while none runs. Other runs of mirenza on the machine are not its.
saver_below() { # saver_below ANCESTOR -> prints the saver's pid
    local pid up
    for pid in $(pgrep -x mirenza); do
        [ "$(readlink "/proc/$pid/exe")" = /usr/bin/mirenza ] || continue
        up=$pid
        while [ "${up:-1}" -gt 1 ] && [ "$up" != "$1" ]; do
            up=$(ps -o ppid= -p "$up" | tr -d ' ')
        done
        [ "$up" = "$1" ] && { echo "$pid"; return 0; }
    done
    return 1
}

wait_for_saver_below() { # wait_for_saver_below ANCESTOR -> prints the saver's pid
    for _ in $(seq 200); do
        saver_below "$1" && return 0
        sleep 0.05
    done
    return 1
}

# The window a saver draws in: the one its command line names, or else XSCREENSAVER_WINDOW.
saver_window() { # saver_window PID
    local arguments
    arguments=$(tr '\0' ' ' <"/proc/$1/cmdline") || return 1
    if [[ $arguments =~ -window-id\ ([0-9a-fA-Fx]+) ]]; then
        echo "${BASH_REMATCH[1]}"
    else
        tr '\0' '\n' <"/proc/$1/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p' | grep .
    fi
}

top_level_of() { # top_level_of WINDOW -> the child of the root window that holds it
    local window=$1 parent
    while parent=$(xwininfo -id "$window" -children 2>/dev/null |
        sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'); do
        [ -n "$parent" ] || return 1
        xwininfo -id "$parent" 2>/dev/null | grep -q '(the root window)' && break
        window=$parent
    done
    echo "$window"
}

ended() { # ended PID: the process is gone within five seconds
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.05
    done
    return 1
}

# The settings program lists the saver and shows its preview in a window of its own, having found
# the program among the savers and read its description without a word on stderr.
run_xscreensaver_settings() {
    "${as_user[@]}" xscreensaver-settings >"$E2E_TMP/settings.out" \
        2>"$E2E_TMP/settings.err" &
    local pid=$! saver window top
    E2E_PIDS+=("$pid")
    saver=$(wait_for_saver_below "$pid")
    check "xscreensaver-settings runs the installed program for its preview" [ -n "$saver" ]
    window=$(saver_window "${saver:-0}")
    check "with the window it names (${window:-none})" [ -n "$window" ]
    check "and the saver draws inside that window" saver_inside "${window:-0}"
    top=$(top_level_of "${window:-0}")
    check "which lies in the settings program's window (${top:-none})" \
        grep -q '"xscreensaver-settings"' <<<"$(xprop -id "${top:-0}" WM_CLASS 2>/dev/null)"
    kill "$pid"
    wait "$pid" 2>/dev/null
    check "the preview ends with the settings program's window" ended "${saver:-0}"
    check "xscreensaver-settings warned of nothing" same_text "" "$(cat "$E2E_TMP/settings.err")"
}

# The daemon blanks the screen with the saver in a window of its own; a click unblanks, as any
# input does under xscreensaver. The daemon says what it thinks of its surroundings (no system
# bus, a user who may not unlock): only a word about the saver counts here.
run_xscreensaver_daemon() {
    "${as_user[@]}" xscreensaver --no-splash >"$E2E_TMP/daemon.out" 2>"$E2E_TMP/daemon.err" &
    local pid=$! saver window
    E2E_PIDS+=("$pid")
    for _ in $(seq 100); do
        "${as_user[@]}" xscreensaver-command --time >/dev/null 2>&1 && break
        sleep 0.1
    done
    "${as_user[@]}" xscreensaver-command --activate >/dev/null \
        2>>"$E2E_TMP/daemon.err"
    saver=$(wait_for_saver_below "$pid")
    check "xscreensaver runs the installed program when it blanks" [ -n "$saver" ]
    window=$(saver_window "${saver:-0}")
    check "and the saver draws inside xscreensaver's window (${window:-none})" \
        saver_inside "${window:-0}"
    xdotool mousemove 100 100 click 1
    check "a click unblanks: xscreensaver ends the saver" ended "${saver:-0}"
    "${as_user[@]}" xscreensaver-command --exit >/dev/null 2>&1
    wait_for_exit "$pid" 5
    check "xscreensaver said nothing of the saver" \
        same_text "" "$(grep -i mirenza "$E2E_TMP/daemon.err")"
}

check_xsecurelock() {
    local wrapper=$PREFIX/libexec/mirenza/saver_mirenza
    ln -s "$wrapper" "$E2E_TMP/saver_link"
    start_xvfb 640x480x24
    local how saver host pid
    # Screen lockers start the wrapper by its path, or through a link in a folder of savers.
    for how in "by its path:$wrapper" "through a link:$E2E_TMP/saver_link"; do
        saver=${how#*:}
        open_host 320x240 Locker || { fail "host_window opens a window"; continue; }
        host=$((HOST_ID))
        # As xsecurelock runs a saver: the window in the environment, and "-root", meant for
        # other savers, as the argument.
        XSCREENSAVER_WINDOW=$host "$saver" -root &
        pid=$!
        E2E_PIDS+=("$pid")
        check "started ${how%%:*}, the wrapper shows the saver in the locker's window" \
            saver_inside "$host"
        # The wrapper replaces itself, so that the locker's signals reach the saver.
        check "started ${how%%:*}, the locker's child is the installed program" \
            same_text "$(readlink -f "$PREFIX/bin/mirenza")" "$(readlink "/proc/$pid/exe")"
        kill "$pid"
        wait "$pid" 2>/dev/null
        wait_until_gone MirenzaForm1
    done
    local status
    "$wrapper" -bogus 2>"$E2E_TMP/wrapper.err"
    status=$?
    check "an option no locker gives ends the wrapper with status 1 (got $status)" \
        [ "$status" -eq 1 ]
    check "and it names the option" grep -q -- '"-bogus"' "$E2E_TMP/wrapper.err"
}

# An administrator's installation: the program's folder belongs to root, and "nobody" uses it,
# with a home of its own and a settings file beside the program that only root can change.
check_per_user_settings() {
    local home=$E2E_TMP/home runtime=$E2E_TMP/nobody-runtime
    local per_user=$home/.config/mirenza/Mirenza.ini beside=$PREFIX/bin/Mirenza.ini
    chmod 755 "$E2E_TMP"
    mkdir -p "$home" && chown nobody "$home"
    mkdir -m 700 "$runtime" && chown nobody "$runtime"
    settings_file 25 >"$beside"
    start_xvfb 1024x768x24
    local run
    for run in first second; do
        setpriv --reuid=nobody --regid=nogroup --clear-groups \
            env HOME="$home" XDG_RUNTIME_DIR="$runtime" "$PREFIX/bin/mirenza" /c \
            2>>"$E2E_TMP/stderr" &
        local pid=$!
        E2E_PIDS+=("$pid")
        wait_for_window "$SETTINGS_CAPTION" >/dev/null || { fail "$run run: the dialog opens"; return; }
        # The first run reads 25 beside the program and moves it to 35; the second reads the
        # per-user 35 back, and OK stores what it read.
        [ "$run" = first ] && click_dialog $SLIDER_TROUGH_RIGHT
        click_dialog $OK_BUTTON
        wait_for_exit "$pid" 5
        check "$run run: OK ends the run with status 0" [ $? -eq 0 ]
        wait_until_gone "$SETTINGS_CAPTION"
        check "$run run: OK stores 35 in the per-user file" cmp -s <(settings_file 35) "$per_user"
    done
    check "the file beside the program is left as it was" cmp -s <(settings_file 25) "$beside"
    check "the per-user folder is the user's alone" \
        same_text "700 nobody" "$(stat -c '%a %U' "$home/.config/mirenza")"
    check "nothing on stderr" same_text "" "$(cat "$E2E_TMP/stderr")"
}

if ! "$CMAKE_COMMAND" --install "$BUILD_DIR" --prefix "$PREFIX" >"$E2E_TMP/install.log" 2>&1; then
    cat "$E2E_TMP/install.log"
    fail "cmake --install into a fresh prefix"
    finish
    exit
fi
case ${1:-} in
    layout | program | icons | desktop_entry | manual | xscreensaver | xsecurelock | \
        per_user_settings) "check_$1" ;;
    *)
        fail "unknown part to check: ${1:-none}"
        ;;
esac
finish
