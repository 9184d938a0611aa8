// Any bytes as the settings file, read with any section and key: the read must neither crash
// nor leak, and must honour the documented ways of spelling a name and of finding a value.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/profile_file.h"

namespace {

using mirenza::getPrivateProfileInt;
using mirenza::fuzz::check;

std::string withBlanksAround(std::string_view name) {
    return " \t" + std::string(name) + "\t ";
}

std::string withAsciiCaseSwapped(std::string_view name) {
    std::string swapped(name);
    for (char& c : swapped) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return swapped;
}

// Whether "[section]" and "key=..." lines spell these names back. A line break cannot be
// part of a line, and a line whose text starts with '[' or ';' is a section or a comment.
bool spellableInLines(std::string_view section, std::string_view key) {
    const auto first = key.find_first_not_of(" \t");
    const bool keyLooksLikeOtherLine =
        first != std::string_view::npos && (key[first] == '[' || key[first] == ';');
    return section.find_first_of("\r\n") == std::string_view::npos &&
           key.find_first_of("\r\n") == std::string_view::npos && !keyLooksLikeOtherLine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const auto defaultValue = input.ConsumeIntegral<std::int32_t>();
    const auto storedValue = input.ConsumeIntegral<std::int32_t>();
    const bool crLf = input.ConsumeBool();
    const std::string file = input.ConsumeRemainingBytesAsString();

    const std::string path = (mirenza::fuzz::privateFolder() / "read.ini").string();
    mirenza::fuzz::writeFile(path, file);
    const std::int32_t value = getPrivateProfileInt(section, key, defaultValue, path);

    // A value found in the file does not depend on the default.
    const std::int32_t otherDefault = defaultValue ^ 1;
    const std::int32_t again = getPrivateProfileInt(section, key, otherDefault, path);
    check((value == defaultValue && again == otherDefault) || value == again,
          "the default comes back only when nothing is found");

    check(getPrivateProfileInt(withBlanksAround(section), withBlanksAround(key), defaultValue,
                               path) == value,
          "blanks around the names do not count");
    check(getPrivateProfileInt(withAsciiCaseSwapped(section), withAsciiCaseSwapped(key),
                               defaultValue, path) == value,
          "names compare without regard to ASCII case");
    if (file.find('[') == std::string::npos) {
        check(value == defaultValue, "a file without any section gives the default");
    }

    // The first matching section and key win, whatever follows them.
    if (spellableInLines(section, key)) {
        const std::string lineEnding = crLf ? "\r\n" : "\n";
        mirenza::fuzz::writeFile(path, "[" + section + "]" + lineEnding + key + "=" +
                                           std::to_string(storedValue) + lineEnding + file);
        check(getPrivateProfileInt(section, key, defaultValue, path) == storedValue,
              "a value stored first in the file is read back");
    }
    return 0;
}
