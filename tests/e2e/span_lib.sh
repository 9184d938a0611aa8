# Sourced by the scripts that check one sky across several monitors, after lib.sh: the span's
# frames as mirenza-render (MIRENZA_RENDER) draws them, cut at the monitors' places, and the tick
# each monitor of the screen shows. FRAMES is the last tick rendered unless --frames is given.

# Renders ticks 0 to FRAMES (or those of --frames) of the span into FOLDER and writes, for each
# monitor, the signature of every frame cut at its place: "SIGNATURE TICK" lines in
# FOLDER@GEOMETRY.signatures.
render_span() { # render_span FOLDER SIZE "GEOMETRY..." [RENDER OPTIONS...]
    local folder=$E2E_TMP/$1 size=$2 geometries=$3 geometry
    shift 3
    "$MIRENZA_RENDER" --size "$size" --frames "$(seq -s, 0 "$FRAMES")" --out "$folder" "$@" ||
        return 1
    for geometry in $geometries; do
        convert "$folder"/frame-*.png -crop "$geometry" +repage -format '%# %t\n' info: |
            sed 's/ frame-/ /' >"$folder@$geometry.signatures"
    done
}

# The tick of SKY's rendered frames that each monitor shows in the screenshot SHOT, one line per
# monitor, "none" where no frame matches.
shot_ticks() { # shot_ticks SKY SHOT GEOMETRY...
    local sky=$1 shot=$2 geometry signature
    shift 2
    for geometry in "$@"; do
        signature=$(convert "$shot" -crop "$geometry" +repage -format '%#' info:)
        grep -m1 "^$signature " "$E2E_TMP/$sky@$geometry.signatures" | cut -d' ' -f2 | grep . ||
            echo none
    done
}

monitor_ticks() { # monitor_ticks SKY GEOMETRY...
    import -window root "$E2E_TMP/shot.png" 2>/dev/null || return 1
    shot_ticks "$1" "$E2E_TMP/shot.png" "${@:2}"
}

# Prints the tick once every monitor shows its part of SKY's frame of that one tick, within
# five seconds: a click has the next frame draw the other sky first.
span_tick() { # span_tick SKY GEOMETRY...
    local _ ticks
    for _ in $(seq 50); do
        ticks=$(monitor_ticks "$@" | sort -u)
        if [ "$(wc -l <<<"$ticks")" -eq 1 ] && [ "$ticks" != none ]; then
            echo "$ticks"
            return 0
        fi
        sleep 0.1
    done
    echo "${ticks//$'\n'/ }" >&2
    return 1
}
