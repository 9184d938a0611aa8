#include "qt/surface_image.h"

namespace mirenza {

QImage imageOf(const Surface& surface) {
    return QImage(reinterpret_cast<const uchar*>(surface.data()), surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.stride()) * 4, QImage::Format_RGB32);
}

}  // namespace mirenza
