/*
 * Sorts Windows error codes into the kinds of error a save meets on every system, and fetches
 * Windows' own message for a code in Japanese or English, converted to UTF-8.
 */
#include <windows.h>

#include <string_view>

#include "platform/save_failure.h"
#include "platform/wide_text.h"

namespace mirenza {

SystemErrorKind systemErrorKindOf(std::uint32_t code) {
    // Several codes fold into one kind, with unreachable network paths counting as NotFound; any
    // code not listed is Other.
    switch (code) {
        case ERROR_ACCESS_DENIED:
            return SystemErrorKind::AccessDenied;
        case ERROR_WRITE_PROTECT:
            return SystemErrorKind::ReadOnlyFileSystem;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return SystemErrorKind::DiskFull;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return SystemErrorKind::NotFound;
        case ERROR_DIRECTORY:
            return SystemErrorKind::NotAFolder;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return SystemErrorKind::InUse;
        case ERROR_FILENAME_EXCED_RANGE:
            return SystemErrorKind::NameTooLong;
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
            return SystemErrorKind::InputOutput;
        default:
            return SystemErrorKind::Other;
    }
}

// Windows' own words in exactly that language, where the system has them (it does not fall back
// to another language when asked for one).
std::string systemErrorWords(UiLanguage language, std::uint32_t code) {
    const LANGID languageId = language == UiLanguage::Japanese
                                  ? MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN)
                                  : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // through the buffer argument, hence the cast; length counts wide characters without the
    // terminator.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, languageId, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // Zero means there is no text in that language and nothing was allocated, so the caller names
    // the error by its number.
    if (length == 0) {
        return "";
    }
    // Trailing full stops and spaces are dropped too, so "Access is denied.\r\n" becomes "Access
    // is denied".
    std::wstring_view words(text, length);
    // The system's texts end in a line break, which would split the message box's line.
    while (!words.empty() &&
           (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' ' ||
            words.back() == L'.' || words.back() == L'。')) {
        words.remove_suffix(1);
    }
    // words points into text, so it is converted before LocalFree releases the buffer.
    std::string utf8 = fromWide(words);
    ::LocalFree(text);
    return utf8;
}

}  // namespace mirenza
