// Any bytes as the settings file, then a write of any section, key and value: the write either
// refuses and leaves the file alone, or changes exactly one place of it so that reading gives
// back what was written; no temporary file stays behind either way.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/ansi_code_page.h"
#include "platform/profile_file.h"
#include "platform/run_time_error.h"

namespace {

using mirenza::fuzz::check;
using mirenza::fuzz::fail;

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<std::string> inCodePage932(std::string_view utf8) {
    try {
        return mirenza::toAnsiCodePage(utf8);
    } catch (const mirenza::RunTimeError&) {
        return std::nullopt;
    }
}

// What reading a value gives: blanks, an optional '-' and digits, saturated to 32 bits.
std::int32_t integerAtStartOf(std::string_view value) {
    const auto first = value.find_first_not_of(kBlanks);
    value.remove_prefix(first == std::string_view::npos ? value.size() : first);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc::result_out_of_range) {
        return value.starts_with('-') ? std::numeric_limits<std::int32_t>::min()
                                      : std::numeric_limits<std::int32_t>::max();
    }
    return error == std::errc{} ? number : 0;
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const auto length = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// A CR ends a line only before LF or at the end of the file.
std::string_view endingOf(std::string_view line) {
    for (const std::string_view ending : {"\r\n", "\n", "\r"}) {
        if (line.ends_with(ending)) {
            return ending;
        }
    }
    return {};
}

// The value was replaced in place: the same lines but one, and that one keeps everything up
// to its '=' and the blanks after it, and its line ending.
void checkReplacedValue(std::string_view before, std::string_view after, std::string_view value) {
    const auto oldLines = linesOf(before);
    const auto newLines = linesOf(after);
    check(oldLines.size() == newLines.size(), "a replaced value keeps the number of lines");
    const auto [oldLine, newLine] =
        std::mismatch(oldLines.begin(), oldLines.end(), newLines.begin(), newLines.end());
    if (oldLine == oldLines.end()) {
        return;
    }
    check(std::equal(oldLine + 1, oldLines.end(), newLine + 1), "only one line is edited");
    const std::string tail = std::string(value) + std::string(endingOf(*oldLine));
    check(newLine->ends_with(tail), "the edited line ends in the value and its line ending");
    const auto kept = newLine->substr(0, newLine->size() - tail.size());
    check(oldLine->starts_with(kept) && !kept.empty() &&
              std::string_view("= \t").find(kept.back()) != std::string_view::npos,
          "the edited line keeps its text up to the value");
}

// The entry was inserted: the old file with one block of whole lines put in at one place.
void checkInsertedEntry(std::string_view before, std::string_view after, std::string_view section,
                        std::string_view key, std::string_view value) {
    const auto newline = before.find('\n');
    const std::string lineEnding =
        newline != std::string_view::npos && (newline == 0 || before[newline - 1] != '\r') ? "\n"
                                                                                           : "\r\n";
    const std::string entry = std::string(key) + "=" + std::string(value) + lineEnding;
    const std::string sectionAndEntry = "[" + std::string(section) + "]" + lineEnding + entry;

    const std::size_t added = after.size() - before.size();
    const auto prefix = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
        before.begin());
    const auto suffix = static_cast<std::size_t>(
        std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend()).first -
        before.rbegin());
    for (std::size_t at = before.size() - std::min(suffix, before.size()); at <= prefix; ++at) {
        const bool lineStart = at == 0 || before[at - 1] == '\n' ||
                               (at == kByteOrderMark.size() && before.starts_with(kByteOrderMark));
        for (const std::string& block : {entry, sectionAndEntry}) {
            const std::string inserted = lineStart ? block : lineEnding + block;
            if (inserted.size() == added && after.substr(at, added) == inserted) {
                return;
            }
        }
    }
    fail("the new file is the old one with the entry inserted at the start of a line");
}

bool hasUtf16Mark(std::string_view file) {
    return file.starts_with("\xFF\xFE") || file.starts_with("\xFE\xFF");
}

// UTF-16 saved without its mark, as far as bytes tell: most units have a NUL on the same side.
bool mayBeUnmarkedUtf16(std::string_view file) {
    std::size_t nulBytes[2] = {0, 0};
    for (std::size_t i = 0; i < file.size(); ++i) {
        nulBytes[i % 2] += file[i] == '\0' ? 1 : 0;
    }
    const std::size_t units = file.size() / 2;
    return units > 0 && (nulBytes[0] * 2 > units || nulBytes[1] * 2 > units);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeBool()
                                  ? std::to_string(input.ConsumeIntegral<std::int32_t>())
                                  : input.ConsumeRandomLengthString(64);
    const bool fileExists = input.ConsumeBool();
    const std::string before = fileExists ? input.ConsumeRemainingBytesAsString() : "";

    const auto& folder = mirenza::fuzz::privateFolder();
    const std::string path = (folder / "write.ini").string();
    if (fileExists) {
        mirenza::fuzz::writeFile(path, before);
    } else {
        ::unlink(path.c_str());
    }

    const mirenza::ProfileWriteResult result =
        mirenza::writePrivateProfileString(section, key, value, path);

    const auto sectionBytes = inCodePage932(trimBlanks(section));
    const auto keyBytes = inCodePage932(trimBlanks(key));
    const auto valueBytes = inCodePage932(value);
    const bool hasLineBreak = (section + key + value).find_first_of("\r\n") != std::string::npos;
    const bool keyLooksLikeOtherLine =
        keyBytes && !keyBytes->empty() && (keyBytes->front() == '[' || keyBytes->front() == ';');
    const auto names = mirenza::fuzz::namesIn(folder);
    if (hasLineBreak || !sectionBytes || !keyBytes || !valueBytes || keyLooksLikeOtherLine) {
        check(!result.ok, "a write that cannot be read back is refused");
        check(names.size() == (fileExists ? 1u : 0u), "a refused write creates no file");
        if (fileExists) {
            check(mirenza::fuzz::readFile(path) == before, "a refused write changes nothing");
        }
        return 0;
    }
    // A file whose encoding cannot be told is refused rather than given a line in another one.
    const bool encodingUnknown =
        fileExists && (hasUtf16Mark(before) ? before.size() % 2 != 0 : mayBeUnmarkedUtf16(before));
    if (encodingUnknown) {
        check(!result.ok, "a file of unknown encoding is refused");
        check(mirenza::fuzz::readFile(path) == before, "a refused write changes nothing");
        return 0;
    }
    check(result.ok, "a write to a private folder succeeds");
    check(names.size() == 1, "a write leaves no temporary file behind");

    const std::string after = mirenza::fuzz::readFile(path);
    // A UTF-16 file's lines are not lines of bytes, which the checks below compare; the unit
    // tests check its bytes, and here it gives back what was written.
    if (hasUtf16Mark(before)) {
        check(mirenza::getPrivateProfileInt(section, key, ~integerAtStartOf(value), path) ==
                  integerAtStartOf(value),
              "reading a UTF-16 file gives back the value written");
        return 0;
    }
    if (std::count(after.begin(), after.end(), '\n') ==
        std::count(before.begin(), before.end(), '\n')) {
        checkReplacedValue(before, after, *valueBytes);
    } else {
        checkInsertedEntry(before, after, *sectionBytes, *keyBytes, *valueBytes);
    }
    const auto defaultValue = ~integerAtStartOf(value);
    check(
        mirenza::getPrivateProfileInt(section, key, defaultValue, path) == integerAtStartOf(value),
        "reading gives back the value written");
    return 0;
}
