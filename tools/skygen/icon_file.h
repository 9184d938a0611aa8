#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace mirenza::skygen {

// One image of an .ico file: its side in pixels, its palette size (0 without a palette), its
// bits per pixel and its bytes (a DIB whose height counts the colour bitmap and the mask, or a
// PNG).
struct IconFileImage {
    int size = 0;
    int colours = 0;
    int bitsPerPixel = 0;
    QByteArray bytes;
};

// A 32-bit image with alpha as Windows expects it in an icon: a DIB up to 64 pixels, a PNG from
// 256 on, where a DIB would be 256 KB.
IconFileImage trueColourIconImage(const QImage& image);

// The bytes of an .ico file holding `images` in this order.
QByteArray iconFile(const std::vector<IconFileImage>& images);

}  // namespace mirenza::skygen
