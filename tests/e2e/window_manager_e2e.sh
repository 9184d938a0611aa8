#!/usr/bin/env bash
# The running-instance check under a reparenting window manager, where the windows with the
# captions sit inside the manager's frames instead of directly under the root window.
source "$(dirname "$0")/lib.sh"

start_xvfb 1024x768x24
printf 'RandomPlacement\nUsePPosition "on"\n' >"$E2E_TMP/twmrc"
twm -f "$E2E_TMP/twmrc" >/dev/null 2>&1 &
E2E_PIDS+=($!)
sleep 1

framed() { # framed CAPTION: the window with this caption has a parent other than the root
    local id
    id=$(xdotool search --name "^$1\$" | head -n1) || return 1
    ! xwininfo -id "$id" -tree | grep -q 'Parent window id: .*(the root window)'
}

for caption in "MirenzaForm1" "Mirenza設定"; do
    open_caption_window "$caption"
    sleep 0.5
    check "\"$caption\" sits in a frame of the window manager" framed "$caption"
    timeout 10 "$MIRENZA" /s
    check "/s ends at once beside a framed \"$caption\"" [ $? -eq 0 ]
    close_caption_window "$caption"
done

"$MIRENZA" /c &
dialog=$!
E2E_PIDS+=($dialog)
if wait_for_window "Mirenza設定" >/dev/null; then
    timeout 10 "$MIRENZA" /c
    check "a second /c ends at once beside the framed dialog" [ $? -eq 0 ]
else
    fail "/c opens its dialog under the window manager"
fi

kill "$dialog"
wait "$dialog" 2>/dev/null
wait_until_gone "Mirenza設定"

# Without an instance the saver does start: the check must not find what is not there.
timeout 3 "$MIRENZA" /s
check "/s keeps running when no instance exists" [ $? -eq 124 ]

finish
