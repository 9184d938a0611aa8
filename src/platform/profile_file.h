#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/save_failure.h"

namespace mirenza {

// Settings file in the private-profile (INI) layout: "[section]" lines followed by
// "key=value" lines, ';' starting a comment line. Names compare case-insensitively for ASCII
// letters, blanks around names and around '=' do not count, and the first matching section
// and the first matching key in it are the ones used. Names are passed in UTF-8; the file
// holds them in code page 932, but reading also accepts a name saved in UTF-8. A file that
// starts with a UTF-16 byte-order mark (as Notepad saves "Unicode") is UTF-16 throughout, and
// is read and written so.

// Returns the integer the value of `key` in `section` begins with: optional blanks, an
// optional '-', decimal digits; 0 when the value does not begin with a number. A number
// beyond the 32-bit range saturates to INT32_MAX or INT32_MIN. Returns defaultValue when the
// file cannot be read (missing, a folder, no permission), or the section or key is missing.
// Never throws because of what the file holds.
std::int32_t getPrivateProfileInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue, const std::string& path);

// The value of `key` in `section` with blanks around it taken off, as its bytes stand in the
// file (in UTF-8 when the file is UTF-16); defaultValue when the file cannot be read or the section
// or key is missing.
std::string getPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& path);

// A settings file read once for several values, each as the two functions above give it. A file
// that cannot be read holds no values.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const std::string& path);

    std::int32_t intValue(std::string_view section, std::string_view key,
                          std::int32_t defaultValue) const;
    std::string stringValue(std::string_view section, std::string_view key,
                            std::string_view defaultValue) const;

private:
    std::optional<std::string_view> valueOf(std::string_view section, std::string_view key) const;

    std::string text_;  // in UTF-8 when the file is UTF-16
};

struct ProfileWriteResult {
    bool ok;
    // Why not, when not ok (saveFailureReason words it).
    SaveFailure failure;
};

// Sets the value of `key` in `section`, creating the key, the section or the file as needed
// and leaving every other byte of the file as it was. Section, key and value are written in
// code page 932; any of them holding a line break or a character without a code page 932
// form is refused, so is a key starting with '[' or ';' (it would read as a section or a
// comment), and so is a file without any write permission. A UTF-16 file gets the change in
// UTF-16 of its own byte order; a file whose encoding cannot be told (UTF-16 without a
// byte-order mark) is refused rather than given lines of another encoding. The file is replaced
// atomically: after a failure it is exactly as before.
ProfileWriteResult writePrivateProfileString(std::string_view section, std::string_view key,
                                             std::string_view value, const std::string& path);

// Creates the folder that `path` lies in and any missing folder above it, each open to its
// owner alone, as a user's configuration folders are made.
ProfileWriteResult createFolderOf(const std::string& path);

}  // namespace mirenza
