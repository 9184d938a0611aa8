/*
 * Sets sky names in GDI fonts and lays them over a pixel surface in a given colour. For each
 * language a face is picked from that script's candidate list by asking GDI which are installed,
 * and fonts are made per language and pixel height; both are cached for as long as the renderer
 * lives. measure and draw select the font into one memory device context. draw renders the text
 * white on black into a scratch bitmap around it, reads each pixel's brightness as coverage and
 * blends the colour into the target by that coverage, clipped to the target's bounds.
 */
#include "win32/gdi_text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/run_time_error.h"
#include "platform/wide_text.h"
#include "sky/name_script.h"
#include "win32/paint_surface.h"

namespace mirenza {

namespace {

// Windows' own faces for each script first; then the faces a Debian system has, which Wine
// offers through fontconfig.
std::span<const wchar_t* const> candidateFaces(std::string_view language) {
    static constexpr const wchar_t* japanese[] = {L"ＭＳ Ｐゴシック", L"MS PGothic", L"IPAPGothic"};
    static constexpr const wchar_t* chinese[] = {L"Microsoft YaHei", L"SimSun",
                                                 L"Droid Sans Fallback"};
    static constexpr const wchar_t* korean[] = {L"Malgun Gothic", L"Gulim", L"NanumGothic"};
    static constexpr const wchar_t* arabic[] = {L"Segoe UI", L"Tahoma", L"Noto Sans Arabic"};
    static constexpr const wchar_t* hebrew[] = {L"Segoe UI", L"Tahoma", L"Noto Sans Hebrew"};
    static constexpr const wchar_t* devanagari[] = {L"Nirmala UI", L"Mangal",
                                                    L"Noto Sans Devanagari"};
    static constexpr const wchar_t* latin[] = {L"Segoe UI", L"Tahoma", L"Noto Sans",
                                               L"DejaVu Sans"};
    // Latin names, and any script the switch does not list, use the Latin faces.
    switch (nameScriptOf(language)) {
        case NameScript::Japanese:
            return japanese;
        case NameScript::Chinese:
            return chinese;
        case NameScript::Korean:
            return korean;
        case NameScript::Arabic:
            return arabic;
        case NameScript::Hebrew:
            return hebrew;
        case NameScript::Devanagari:
            return devanagari;
        case NameScript::Latin:
            break;
    }
    return latin;
}

// Sets the bool that lParam points at and returns 0, which stops the enumeration at the first
// match.
int CALLBACK noteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool isInstalled(HDC dc, const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // A name longer than LF_FACESIZE - 1 characters is cut short and still terminated.
    wcsncpy_s(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    ::EnumFontFamiliesExW(dc, &wanted, noteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// Puts back whatever the device context held before, so no font of fonts_ stays selected once the
// call returns.
struct SelectedFont {
    SelectedFont(HDC dc, HFONT font) : dc_(dc), before_(::SelectObject(dc, font)) {}
    ~SelectedFont() { ::SelectObject(dc_, before_); }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    HDC dc_;
    HGDIOBJ before_;
};

// Rounds half up, so that a text lands on the same pixels of the sky whether its origin is given
// from this piece's corner or from its neighbour's.
int nearestPixel(double place) {
    // 2.5 gives 3 and -2.5 gives -2, the same step up either way.
    return static_cast<int>(std::floor(place + 0.5));
}

// One channel of `under` moved towards `over` by `coverage` (0 to 255).
std::uint32_t blendChannel(std::uint32_t under, std::uint32_t over, std::uint32_t coverage) {
    // Adding 127 rounds to the nearest value instead of down. With under 0, over 255 and coverage
    // 128: (0 + 32640 + 127) / 255 = 128. Coverage 0 gives `under`, coverage 255 gives `over`
    // exactly.
    return (under * (255 - coverage) + over * coverage + 127) / 255;
}

}  // namespace

// One memory device context serves every measure and draw; without it no name can be set, so
// construction fails.
GdiTextRenderer::GdiTextRenderer() : dc_(::CreateCompatibleDC(nullptr)) {
    if (dc_ == nullptr) {
        throw RunTimeError(RunTimeFault::SkyNamesWithoutDeviceContext);
    }
}

GdiTextRenderer::~GdiTextRenderer() {
    ::DeleteDC(dc_);
}

std::wstring GdiTextRenderer::faceFor(std::string_view language) const {
    const auto known = faces_.find(language);
    if (known != faces_.end()) {
        return known->second;
    }
    const std::span candidates = candidateFaces(language);
    // The search stops at the first installed face, so later candidates are never asked about.
    const auto installed =
        std::find_if(candidates.begin(), candidates.end(),
                     [&](const wchar_t* face) { return isInstalled(dc_, face); });
    // With none of them, the system's font mapper picks a face for the script.
    std::wstring face = installed != candidates.end() ? *installed : candidates.front();
    // Even the fallback is remembered, so the fonts are enumerated at most once per language.
    faces_.emplace(std::string(language), face);
    return face;
}

HFONT GdiTextRenderer::fontFor(const TextStyle& style) const {
    // A negative height is the em's, as a pixel size is elsewhere.
    const LONG height = -std::max(1L, std::lround(style.pixelSize));
    std::string key(style.language);
    key += ' ' + std::to_string(height);
    const auto known = fonts_.find(key);
    if (known != fonts_.end()) {
        return known->second.get();
    }
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = ANTIALIASED_QUALITY;
    wcsncpy_s(font.lfFaceName, faceFor(style.language).c_str(), LF_FACESIZE - 1);
    GdiObject<HFONT> made(::CreateFontIndirectW(&font));
    if (!made) {
        throw RunTimeError(RunTimeFault::SkyNamesWithoutFont);
    }
    // The map owns the font and never drops it, so the handle returned stays valid while the
    // renderer lives.
    return fonts_.emplace(std::move(key), std::move(made)).first->second.get();
}

TextExtent GdiTextRenderer::measure(std::string_view text, const TextStyle& style) const {
    const std::wstring wide = toWide(text);
    const SelectedFont selected(dc_, fontFor(style));
    SIZE size{};
    ::GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc_, &metrics);
    // The advance of the whole text, and the ascent and cell height of the selected font.
    return {static_cast<double>(size.cx), static_cast<double>(metrics.tmAscent),
            static_cast<double>(metrics.tmHeight)};
}

void GdiTextRenderer::draw(Surface& target, SkyPixel origin, std::string_view text,
                           const TextStyle& style, std::uint32_t colour) const {
    const TextExtent extent = measure(text, style);
    const std::wstring wide = toWide(text);
    const SelectedFont selected(dc_, fontFor(style));
    // The text's cell at whole pixels, widened by a margin for marks and overhangs that reach
    // past it.
    const int margin = static_cast<int>(std::ceil(style.pixelSize));
    const int left = static_cast<int>(std::floor(origin.x)) - margin;
    const int top = static_cast<int>(std::floor(origin.y - extent.ascent)) - margin;
    const int width = static_cast<int>(extent.advance) + 2 * margin + 1;
    const int height = static_cast<int>(extent.height) + 2 * margin + 1;
    const int fromX = std::max(left, 0);
    const int fromY = std::max(top, 0);
    const int toX = std::min(left + width, target.width());
    const int toY = std::min(top + height, target.height());
    // A text that lies wholly off the target draws nothing and makes no bitmap.
    if (fromX >= toX || fromY >= toY) {
        return;
    }
    // White on black in a piece of its own: each pixel's brightness is the glyphs' coverage.
    const BITMAPINFO info = topDownBitmapInfo(width, height);
    void* bits = nullptr;
    const GdiObject<HBITMAP> piece(
        ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!piece || bits == nullptr) {
        throw RunTimeError(RunTimeFault::OutOfMemory);
    }
    const HGDIOBJ before = ::SelectObject(dc_, piece.get());
    // Four bytes a pixel, all cleared: pixels no glyph touches read a coverage of 0 and are
    // skipped below.
    std::memset(bits, 0, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    ::SetBkMode(dc_, TRANSPARENT);
    ::SetTextColor(dc_, RGB(255, 255, 255));
    // The label's own direction, not the left-to-right reading GDI assumes: a right-to-left
    // name keeps its designation on its left.
    ::SetTextAlign(dc_, TA_BASELINE | TA_LEFT | TA_NOUPDATECP |
                            (readsRightToLeft(style.language) ? TA_RTLREADING : 0u));
    ::TextOutW(dc_, nearestPixel(origin.x) - left, nearestPixel(origin.y) - top, wide.c_str(),
               static_cast<int>(wide.size()));
    ::GdiFlush();
    ::SelectObject(dc_, before);
    // GdiFlush has made GDI finish writing the bitmap, so its pixels can be read through `bits`.
    const auto* coverage = static_cast<const std::uint32_t*>(bits);
    const std::uint32_t red = (colour >> 16) & 0xFF;
    const std::uint32_t green = (colour >> 8) & 0xFF;
    const std::uint32_t blue = colour & 0xFF;
    for (int y = fromY; y < toY; ++y) {
        const std::uint32_t* from = coverage + static_cast<std::size_t>(y - top) * width;
        std::uint32_t* const row = target.row(y);
        for (int x = fromX; x < toX; ++x) {
            // White text, greyscale-antialiased, gives equal red, green and blue, so the green
            // byte is the coverage.
            const std::uint32_t covered = (from[x - left] >> 8) & 0xFF;
            if (covered == 0) {
                continue;
            }
            const std::uint32_t under = row[x];
            // Each channel is blended on its own; the result's top byte is always zero.
            row[x] = blendChannel((under >> 16) & 0xFF, red, covered) << 16 |
                     blendChannel((under >> 8) & 0xFF, green, covered) << 8 |
                     blendChannel(under & 0xFF, blue, covered);
        }
    }
}

}  // namespace mirenza
