#include "win32/paint_surface.h"

namespace mirenza {

void paintSurface(HDC dc, const Surface& surface) {
    if (surface.width() == 0 || surface.height() == 0) {
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    // A row of the bitmap is a row of the surface's memory, padding included.
    info.bmiHeader.biWidth = surface.stride();
    // Negative: the rows run from the top, as the surface's do.
    info.bmiHeader.biHeight = -surface.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(surface.width()),
                        static_cast<DWORD>(surface.height()), 0, 0, 0,
                        static_cast<UINT>(surface.height()), surface.data(), &info, DIB_RGB_COLORS);
}

}  // namespace mirenza
