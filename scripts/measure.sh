#!/usr/bin/env bash
# Starts the full-screen saver in a private Xvfb at each screen size and prints one line per size:
# the time to its first frame, its CPU use and the X server's over N seconds of sky, and its
# memory at the end of them.
#   scripts/measure.sh [--binary PATH] [--seconds N] [SIZE...]
# PATH is build/mirenza unless given (built when missing), N the seconds over which CPU use is
# taken (20), SIZE is WIDTHxHEIGHT (1920x1080 and 3840x2160 unless given), or monitors side by
# side, WIDTHxHEIGHT+WIDTHxHEIGHT..., on one screen as wide as all of them, which the saver spans.
source "$(dirname "$0")/deps.sh"
source "$(dirname "$0")/monitors.sh"
need_packages test run

usage() {
    echo "usage: $0 [--binary PATH] [--seconds N] [WIDTHxHEIGHT[+WIDTHxHEIGHT...]...]" >&2
    exit 2
}
binary='' seconds=20 sizes=()
while [ $# -gt 0 ]; do
    case $1 in
        --binary) [ $# -ge 2 ] || usage; binary=$2; shift 2 ;;
        --seconds) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage; seconds=$2; shift 2 ;;
        -*) usage ;;
        *) [[ $1 =~ ^[1-9][0-9]*x[1-9][0-9]*(\+[1-9][0-9]*x[1-9][0-9]*)*$ ]] || usage
            sizes+=("$1"); shift ;;
    esac
done
[ ${#sizes[@]} -gt 0 ] || sizes=(1920x1080 3840x2160)
if [ -z "$binary" ]; then
    binary=$MIRENZA_ROOT/build/mirenza
    if [ ! -x "$binary" ]; then
        need_packages build
        build_in build -DMIRENZA_TESTS=OFF -DMIRENZA_BENCH=OFF
    fi
fi
[ -x "$binary" ] || { echo "no program at $binary" >&2; exit 1; }

# On tmpfs: Xvfb's framebuffer lives in a file here, and on a disk its pages would be written
# back while the server draws, which would count against the server.
tmp=$(mktemp -d /dev/shm/mirenza-measure.XXXXXX)
saver_pid='' xvfb_pid='' sleep_pid=''
cleanup() {
    local pid
    for pid in $saver_pid $xvfb_pid $sleep_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap cleanup EXIT
# Background jobs of a script ignore Ctrl-C, so the script itself must end and clean up.
trap 'exit 130' INT TERM

die() {
    echo "$*" >&2
    cat "$tmp/saver.log" "$tmp/xvfb.log" >&2 2>/dev/null
    exit 1
}

# A copy with a settings file beside it, so that the saucer shows up often.
mkdir "$tmp/bin" "$tmp/fb"
cp "$binary" "$tmp/bin/mirenza"
printf '[Velloran Saver]\nPomuru出現率=80\n' >"$tmp/bin/Mirenza.ini"
# The environment of a desktop session: the xcb platform, and a runtime folder (Qt warns without).
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$tmp/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
hz=$(getconf CLK_TCK)

# In the background, so that a signal ends the script at once, not after the sleep.
pause() {
    sleep "$1" &
    sleep_pid=$!
    wait "$sleep_pid"
    sleep_pid=''
}
now_us() { echo "${EPOCHREALTIME//[.,]/}"; }
cpu_ticks() { # cpu_ticks PID -> user + system time of all its threads, in clock ticks
    local stat fields
    stat=$(<"/proc/$1/stat")
    # Of the fields after the name in parentheses, utime and stime are the 12th and 13th.
    read -ra fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))
}
percent() { # percent TICKS MICROSECONDS -> % of one core
    awk -v t="$1" -v us="$2" -v hz="$hz" 'BEGIN { printf "%.1f", 100 * t / hz / (us / 1e6) }'
}
mib() { # mib FIELD -> the field of the saver's /proc status, in MiB
    awk -v f="$1:" '$1 == f { printf "%.1f", $2 / 1024 }' "/proc/$saver_pid/status"
}

measure() { # measure WIDTHxHEIGHT[+WIDTHxHEIGHT...]
    # Monitors side by side on a screen as wide as all of them and as high as the highest.
    local monitor monitors=() width=0 height=0
    for monitor in ${1//+/ }; do
        monitors+=("$monitor+$width+0")
        width=$((width + ${monitor%x*}))
        height=$((height > ${monitor#*x} ? height : ${monitor#*x}))
    done
    # -fbdir: the screen's pixels can be read from a file without a request to the server, so
    # watching for the first frame costs the server nothing. -nocursor: the cursor the server
    # draws into those pixels would look like a frame.
    rm -f "$tmp/display" "$tmp/fb/"*
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset -nocursor \
        -fbdir "$tmp/fb" \
        3>"$tmp/display" 2>"$tmp/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$tmp/display" ] && break
        sleep 0.05
    done
    [ -s "$tmp/display" ] || die "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$tmp/display")"
    [ "$(xdotool getdisplaygeometry)" = "$width $height" ] || die "Xvfb did not make a $1 screen"
    if [ ${#monitors[@]} -gt 1 ]; then
        set_monitors "${monitors[@]}" || die "the monitors $1 cannot be set"
    fi
    local fb=$tmp/fb/Xvfb_screen0
    cp "$fb" "$tmp/blank"

    # First frame: from just before the process is started until the screen's pixels first differ
    # from the blank screen, that is until the first frame with any sky in it is on the screen.
    # The figure is late by up to one whole-screen compare (tens of ms at 3840x2160) and a 10 ms
    # pause; the compares run at the lowest priority so that the start-up gets the CPU first.
    local start first_ms
    start=$(now_us)
    "$tmp/bin/mirenza" /s 2>"$tmp/saver.log" &
    saver_pid=$!
    while nice -n 19 cmp -s "$tmp/blank" "$fb"; do
        kill -0 "$saver_pid" 2>/dev/null || die "the saver ended before its first frame"
        (($(now_us) - start < 30000000)) || die "no frame on the screen within 30 s"
        sleep 0.01
    done
    first_ms=$((($(now_us) - start) / 1000))
    xdotool search --onlyvisible --name '^MirenzaForm1$' >/dev/null ||
        die "the screen changed, but the saver's window is not there"

    # CPU use of the running sky: what start-up still does after its first frame is left out.
    pause 2
    local t0 s0 x0 us
    t0=$(now_us) s0=$(cpu_ticks "$saver_pid") x0=$(cpu_ticks "$xvfb_pid")
    pause "$seconds"
    kill -0 "$saver_pid" 2>/dev/null || die "the saver ended by itself"
    us=$(($(now_us) - t0))
    printf '%-10s rss %s MiB  hwm %s MiB  cpu %s %%  xvfb cpu %s %%  first frame %d ms\n' "$1" \
        "$(mib VmRSS)" "$(mib VmHWM)" "$(percent $(($(cpu_ticks "$saver_pid") - s0)) "$us")" \
        "$(percent $(($(cpu_ticks "$xvfb_pid") - x0)) "$us")" "$first_ms"

    xdotool key --clearmodifiers space
    for _ in $(seq 100); do
        kill -0 "$saver_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$saver_pid" 2>/dev/null && echo "the saver did not end on a key; sent SIGTERM" >&2
    kill "$saver_pid" 2>/dev/null || true
    wait "$saver_pid" || true
    kill "$xvfb_pid"
    wait "$xvfb_pid" || true
    saver_pid='' xvfb_pid=''
}

for size in "${sizes[@]}"; do
    measure "$size"
done
