#pragma once

#include <QImage>

namespace mirenza::skygen {

// Shrinks `source` to width x height, each target pixel the exact area-weighted mean of the
// source pixels it covers (fractional pixels by their covered fraction), rounded to nearest.
QImage reduceByArea(const QImage& source, int width, int height);

}  // namespace mirenza::skygen
