/*
 * Converts UTF-8 to code page 932 through UTF-16, each step first sized and then done, and raises
 * TextNotInCodePage932 on any failure.
 */
#include <windows.h>

#include <climits>

#include "platform/ansi_code_page.h"
#include "platform/run_time_error.h"

namespace mirenza {

namespace {

constexpr UINT kJapaneseCodePage = 932;

[[noreturn]] void raiseConversionFault() {
    throw RunTimeError(RunTimeFault::TextNotInCodePage932);
}

}  // namespace

std::string toAnsiCodePage(std::string_view utf8) {
    // Empty text returns empty, as a zero length would make the calls below return 0, which is
    // read as failure.
    if (utf8.empty()) {
        return {};
    }
    // The API takes lengths as int, so longer text cannot be passed.
    if (utf8.size() > static_cast<std::size_t>(INT_MAX)) {
        raiseConversionFault();
    }
    const int utf8Length = static_cast<int>(utf8.size());
    // Invalid UTF-8 fails here instead of turning into U+FFFD.
    const int wideLength =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), utf8Length, nullptr, 0);
    // Zero means the conversion failed, invalid UTF-8 included.
    if (wideLength == 0) {
        raiseConversionFault();
    }
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    // The second call fills the buffer and must write exactly the sized count.
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), utf8Length, wide.data(),
                              wideLength) != wideLength) {
        raiseConversionFault();
    }
    // No best-fit: a character code page 932 lacks must fail, not turn into a look-alike.
    BOOL usedDefault = FALSE;
    // Sized with the same flags as the conversion; usedDefault is set if any character had to be
    // replaced by the default.
    const int length = ::WideCharToMultiByte(kJapaneseCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                             wideLength, nullptr, 0, nullptr, &usedDefault);
    if (length == 0 || usedDefault) {
        raiseConversionFault();
    }
    std::string output(static_cast<std::size_t>(length), '\0');
    // Checked again, as the filling call reports its own count and replacements.
    if (::WideCharToMultiByte(kJapaneseCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                              output.data(), length, nullptr, &usedDefault) != length ||
        usedDefault) {
        raiseConversionFault();
    }
    return output;
}

}  // namespace mirenza
