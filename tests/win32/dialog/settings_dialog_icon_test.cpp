// The settings dialog's icons in the dialog's own process, where the icons it holds can be drawn
// (Wine answers another process's WM_GETICON with none): its window and its window class hold
// Mirenza's icon, big and small, wherever the title bar, the taskbar and Alt-Tab ask for it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/wide_text.h"
#include "settings/settings_caption.h"
#include "win32/paint_surface.h"
#include "win32/settings_dialog.h"
#include "win32/win32_runtime.h"

namespace mirenza {
namespace {

using Pixels = std::vector<std::uint32_t>;

// An icon drawn at a size over black, as a window's title bar or Alt-Tab draws it.
Pixels pixelsOf(HICON icon, int size) {
    const BITMAPINFO info = topDownBitmapInfo(size, size);
    void* bits = nullptr;
    const HDC dc = ::CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Pixels pixels;
    if (bitmap != nullptr) {
        const HGDIOBJ previous = ::SelectObject(dc, bitmap);
        if (::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL)) {
            ::GdiFlush();
            const auto* first = static_cast<const std::uint32_t*>(bits);
            pixels.assign(first, first + size * size);
        }
        ::SelectObject(dc, previous);
        ::DeleteObject(bitmap);
    }
    ::DeleteDC(dc);
    return pixels;
}

// Each image of that size in the icon file the program is built with (which the test carries
// as it is), drawn as above.
std::vector<Pixels> iconFileImages(int size) {
    const HRSRC resource = ::FindResourceW(nullptr, L"MIRENZA_ICON_FILE", RT_RCDATA);
    if (resource == nullptr) {
        return {};
    }
    const auto* file = static_cast<const BYTE*>(::LockResource(::LoadResource(nullptr, resource)));
    const DWORD fileSize = ::SizeofResource(nullptr, resource);
    // ICONDIR: reserved, type and count, 16 bits each; then one 16-byte ICONDIRENTRY per image:
    // width, height (0 for 256), colours, reserved, planes, bits per pixel, the image's size and
    // its offset in the file.
    std::vector<Pixels> images;
    WORD count = 0;
    std::memcpy(&count, file + 4, sizeof count);
    for (WORD i = 0; i < count && 6u + 16u * (i + 1u) <= fileSize; ++i) {
        const BYTE* entry = file + 6 + 16 * i;
        DWORD imageSize = 0;
        DWORD offset = 0;
        std::memcpy(&imageSize, entry + 8, sizeof imageSize);
        std::memcpy(&offset, entry + 12, sizeof offset);
        if ((entry[0] == 0 ? 256 : entry[0]) != size || offset + imageSize > fileSize) {
            continue;
        }
        const HICON icon = ::CreateIconFromResourceEx(const_cast<BYTE*>(file + offset), imageSize,
                                                      TRUE, 0x00030000, size, size, 0);
        if (icon != nullptr) {
            images.push_back(pixelsOf(icon, size));
            ::DestroyIcon(icon);
        }
    }
    return images;
}

TEST(SettingsDialogIconTest, WindowAndClassHoldMirenzasIconBigAndSmall) {
    Win32Runtime runtime;
    const SettingsDialog dialog(runtime, "en", 50, SaveTarget("unsaved.ini"), nullptr);
    const HWND window = ::FindWindowW(L"#32770", toWide(kSettingsCaption).c_str());
    ASSERT_NE(window, nullptr);
    const int big = ::GetSystemMetrics(SM_CXICON);
    const int small = ::GetSystemMetrics(SM_CXSMICON);
    struct Case {
        const char* name;
        LONG_PTR icon;
        int size;
    };
    const Case cases[] = {
        {"WM_GETICON ICON_BIG (Alt-Tab)", ::SendMessageW(window, WM_GETICON, ICON_BIG, 0), big},
        {"WM_GETICON ICON_SMALL (the title bar)", ::SendMessageW(window, WM_GETICON, ICON_SMALL, 0),
         small},
        {"WM_GETICON ICON_SMALL2 (the taskbar)", ::SendMessageW(window, WM_GETICON, ICON_SMALL2, 0),
         small},
        {"the class's icon", static_cast<LONG_PTR>(::GetClassLongPtrW(window, GCLP_HICON)), big},
        {"the class's small icon", static_cast<LONG_PTR>(::GetClassLongPtrW(window, GCLP_HICONSM)),
         small},
    };
    for (const Case& icon : cases) {
        SCOPED_TRACE(icon.name);
        ASSERT_NE(icon.icon, 0);
        const Pixels drawn = pixelsOf(reinterpret_cast<HICON>(icon.icon), icon.size);
        ASSERT_FALSE(drawn.empty());
        const std::vector<Pixels> ours = iconFileImages(icon.size);
        ASSERT_FALSE(ours.empty()) << "the icon file has no image of " << icon.size << " pixels";
        EXPECT_NE(std::find(ours.begin(), ours.end(), drawn), ours.end())
            << "the " << icon.size << "-pixel icon is none of the icon file's images";
    }
}

}  // namespace
}  // namespace mirenza
