/*
 * Builds the header of a 32-bit top-down bitmap and copies a surface's pixels onto a device
 * context, unscaled, with SetDIBitsToDevice.
 */
#include "win32/paint_surface.h"

namespace mirenza {

BITMAPINFO topDownBitmapInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes rows run from the top, so 480 rows give -480.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void paintSurface(HDC dc, const Surface& surface, Point at) {
    // An empty surface has no rows to copy, so nothing is drawn.
    if (surface.width() == 0 || surface.height() == 0) {
        return;
    }
    // A row of the bitmap is a row of the surface's memory, padding included.
    const BITMAPINFO info = topDownBitmapInfo(surface.stride(), surface.height());
    ::SetDIBitsToDevice(dc, at.x, at.y, static_cast<DWORD>(surface.width()),
                        static_cast<DWORD>(surface.height()), 0, 0, 0,
                        static_cast<UINT>(surface.height()), surface.data(), &info, DIB_RGB_COLORS);
}

}  // namespace mirenza
