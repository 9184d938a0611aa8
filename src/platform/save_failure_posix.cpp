#include <cerrno>
#include <clocale>
#include <cstring>

#include "platform/save_failure.h"

namespace mirenza {

SystemErrorKind systemErrorKindOf(std::uint32_t code) {
    switch (static_cast<int>(code)) {
        case EACCES:
        case EPERM:
            return SystemErrorKind::AccessDenied;
        case EROFS:
            return SystemErrorKind::ReadOnlyFileSystem;
        case ENOSPC:
            return SystemErrorKind::DiskFull;
        case EDQUOT:
            return SystemErrorKind::QuotaExceeded;
        case ENOENT:
            return SystemErrorKind::NotFound;
        case ENOTDIR:
            return SystemErrorKind::NotAFolder;
        case EISDIR:
            return SystemErrorKind::IsAFolder;
        case EBUSY:
        case ETXTBSY:
            return SystemErrorKind::InUse;
        case ENAMETOOLONG:
            return SystemErrorKind::NameTooLong;
        case EIO:
            return SystemErrorKind::InputOutput;
        default:
            return SystemErrorKind::Other;
    }
}

// The C library's words are English in the "C" locale. Its translations are partial, so a
// translated text may still be English: Japanese names the error by its number instead.
std::string systemErrorWords(UiLanguage language, std::uint32_t code) {
    if (language != UiLanguage::English) {
        return "";
    }
    const locale_t english = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (english == static_cast<locale_t>(nullptr)) {
        return "";
    }
    std::string words = ::strerror_l(static_cast<int>(code), english);
    ::freelocale(english);
    return words;
}

}  // namespace mirenza
