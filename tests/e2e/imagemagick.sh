# Sourced by the tests that look at pictures, so that they read the same with ImageMagick 6
# (Debian 12) and 7 (Debian 13). Version 7 is one program, magick, that runs each tool and warns
# when a tool is called by its old name; the counts are read as whole numbers whatever form a
# version prints them in.
if command -v magick >/dev/null; then
    convert() { magick "$@"; }
    compare() { magick compare "$@"; }
    identify() { magick identify "$@"; }
    import() { magick import "$@"; }
    mogrify() { magick mogrify "$@"; }
    montage() { magick montage "$@"; }
fi

# The pixels that differ between two pictures of one size, as a whole number (version 7 prints
# a count of a million and more as 1.56061e+06). The status is compare's: 0 alike, 1 different,
# 2 not comparable, when it prints compare's message instead.
pixels_differing() { # pixels_differing [OPTION...] PICTURE PICTURE
    local out status=0
    out=$(compare -metric AE "$@" null: 2>&1) || status=$?
    if [ "$status" -gt 1 ]; then
        echo "$out"
        return "$status"
    fi
    awk '{ printf "%.0f\n", $1; exit }' <<<"$out"
    return "$status"
}

# The pixels of a region of a picture for which an fx expression holds, as a whole number.
pixels_where() { # pixels_where PICTURE WIDTHxHEIGHT+X+Y EXPRESSION
    convert "$1" -crop "$2" +repage -fx "$3" -format '%[fx:round(mean*w*h)]' info:
}
