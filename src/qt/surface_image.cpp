/*
 * Lays a QImage over a surface's own pixels without copying, and copies any QImage into a new
 * surface with each pixel's top byte cleared.
 */
#include "qt/surface_image.h"

namespace mirenza {

QImage imageOf(const Surface& surface) {
    // The stride counts 32-bit pixels, so it is multiplied by 4 to give the image's bytes per
    // line.
    return QImage(reinterpret_cast<const uchar*>(surface.data()), surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.stride()) * 4, QImage::Format_RGB32);
}

Surface surfaceOf(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(pixels.width(), pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y));
        std::uint32_t* const target = surface.row(y);
        for (int x = 0; x < pixels.width(); ++x) {
            // RGB32 images hold 0xFF in the top byte; the surface keeps it 0.
            target[x] = row[x] & 0x00FFFFFFu;
        }
    }
    return surface;
}

}  // namespace mirenza
