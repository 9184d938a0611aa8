/*
 * Converts UTF-8 to UTF-16 and back with the Windows code-page functions, each in two calls: one
 * to size the result, one to fill it.
 */
#include "platform/wide_text.h"

#include <windows.h>

#include <climits>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

int lengthOf(std::size_t size) {
    // The Windows functions take int lengths, so longer text is refused before the cast.
    if (size > static_cast<std::size_t>(INT_MAX)) {
        throw RunTimeError(RunTimeFault::TextTooLongForTheSystem);
    }
    return static_cast<int>(size);
}

}  // namespace

std::wstring toWide(std::string_view utf8) {
    // Empty input returns at once, without calling Windows with a zero length.
    if (utf8.empty()) {
        return {};
    }
    const int length = lengthOf(utf8.size());
    const int count = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), count);
    return wide;
}

std::string fromWide(std::wstring_view utf16) {
    if (utf16.empty()) {
        return {};
    }
    const int length = lengthOf(utf16.size());
    const int count =
        ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(count), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, utf8.data(), count, nullptr, nullptr);
    return utf8;
}

}  // namespace mirenza
