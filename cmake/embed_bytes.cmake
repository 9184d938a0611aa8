# Writes a C++ source that holds a file's bytes:
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DSYMBOL=name -DHEADER=path/of/header.h -P embed_bytes.cmake
# The source defines `std::span<const std::uint8_t> SYMBOL()` in namespace mirenza.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Lines of 32 bytes keep the generated file readable for a compiler's error messages.
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.new" "// Generated from ${INPUT}; do not edit.
#include \"${HEADER}\"

namespace mirenza {

namespace {

constexpr std::uint8_t kBytes[${size}] = {
${bytes}
};

}  // namespace

std::span<const std::uint8_t> ${SYMBOL}() {
    return {kBytes, sizeof kBytes};
}

}  // namespace mirenza
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
