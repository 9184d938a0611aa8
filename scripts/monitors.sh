# Sourced by the scripts that run the saver on several monitors of one Xvfb screen. The server
# must run with -noreset: it forgets RandR monitors when its last client leaves.

# Makes the X screen show the given monitors (RandR monitors, "WIDTHxHEIGHT+X+Y" each, at 96
# dots per inch), replacing those set before. The first is the primary: it takes the screen's
# output, which stands in for the automatic monitor that would otherwise cover the whole screen.
set_monitors() { # set_monitors GEOMETRY...
    local name geometry output=screen i=0
    # Automatic monitors are listed with a "+" before the name, the primary with a "*".
    for name in $(xrandr --listmonitors |
        awk 'NR > 1 && $2 !~ /^[*]?[+]/ { sub(/^[*]/, "", $2); print $2 }'); do
        xrandr --delmonitor "$name" >/dev/null || return 1
    done
    for geometry in "$@"; do
        [[ $geometry =~ ^([0-9]+)x([0-9]+)(\+[0-9]+\+[0-9]+)$ ]] || return 1
        local width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]} place=${BASH_REMATCH[3]}
        xrandr --setmonitor "M$i" \
            "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))$place" "$output" \
            >/dev/null || return 1
        output=none
        i=$((i + 1))
    done
}
