#include "platform/profile_file.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/ansi_code_page.h"
#include "platform/ascii_case.h"
#include "platform/profile_file_io.h"
#include "platform/run_time_error.h"
#include "platform/utf16_text.h"

namespace mirenza {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::size_t kNoPosition = std::string_view::npos;

// ---- Names -------------------------------------------------------------------------------

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isShiftJisLeadByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string_view skipBlanks(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    return text.substr(static_cast<std::size_t>(first - text.begin()));
}

std::optional<std::string> shiftJisSpelling(std::string_view utf8) {
    try {
        return toAnsiCodePage(utf8);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

// The two spellings a name may have in the file: code page 932 as Japanese systems save it
// (absent when the name has no such form) and UTF-8 as a Linux editor saves it.
struct NameSpellings {
    std::optional<std::string> shiftJis;
    std::string_view utf8;
};

// Blanks around a name do not count in the file, so they do not count in the name asked for
// either; a name kept with them could never match a line nor be written as one.
NameSpellings spellingsOf(std::string_view utf8) {
    const std::string_view name = skipBlanks(utf8);
    const auto last = std::find_if_not(name.rbegin(), name.rend(), isBlank);
    const std::string_view trimmed = name.substr(0, static_cast<std::size_t>(name.rend() - last));
    return {shiftJisSpelling(trimmed), trimmed};
}

// The trail byte of a Shift_JIS double-byte character can be an ASCII letter; folding it
// would make two different characters equal, so double-byte characters compare exactly.
bool startsWithName(std::string_view text, std::string_view name, bool shiftJis) {
    if (text.size() < name.size()) {
        return false;
    }
    std::size_t i = 0;
    while (i < name.size()) {
        if (shiftJis && isShiftJisLeadByte(name[i]) && i + 1 < name.size()) {
            if (text[i] != name[i] || text[i + 1] != name[i + 1]) {
                return false;
            }
            i += 2;
        } else {
            if (foldAsciiCase(text[i]) != foldAsciiCase(name[i])) {
                return false;
            }
            ++i;
        }
    }
    return true;
}

// Where `terminator` stands in `text` when the text is the name in either spelling, then
// optional blanks, then the terminator.
std::optional<std::size_t> terminatorAfterName(std::string_view text, const NameSpellings& name,
                                               char terminator) {
    const auto match = [&](std::string_view spelling, bool shiftJis) -> std::optional<std::size_t> {
        if (!startsWithName(text, spelling, shiftJis)) {
            return std::nullopt;
        }
        const auto rest = skipBlanks(text.substr(spelling.size()));
        if (rest.empty() || rest.front() != terminator) {
            return std::nullopt;
        }
        return text.size() - rest.size();
    };
    if (name.shiftJis) {
        if (const auto position = match(*name.shiftJis, true)) {
            return position;
        }
    }
    return match(name.utf8, false);
}

// ---- Layout ------------------------------------------------------------------------------

struct Line {
    std::size_t begin;
    std::size_t contentEnd;  // where the line ending starts
    std::size_t end;         // just past the line ending
};

// Lines end at LF; a CR before it, or a CR that ends the file, belongs to the line ending.
Line lineAt(std::string_view content, std::size_t begin) {
    const std::size_t newline = content.find('\n', begin);
    const std::size_t end = newline == kNoPosition ? content.size() : newline + 1;
    std::size_t contentEnd = newline == kNoPosition ? content.size() : newline;
    if (contentEnd > begin && content[contentEnd - 1] == '\r') {
        --contentEnd;
    }
    return {begin, contentEnd, end};
}

std::size_t bodyStart(std::string_view content) {
    return content.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

struct SettingLocation {
    bool sectionFound = false;
    // Just past the last non-blank line of the section, where a missing key is added.
    std::size_t sectionTail = 0;
    bool keyFound = false;
    // The value text: after '=' and the blanks that follow it, up to the line ending.
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

SettingLocation locateSetting(std::string_view content, const NameSpellings& section,
                              const NameSpellings& key) {
    SettingLocation found;
    std::size_t position = bodyStart(content);
    while (position < content.size()) {
        const Line line = lineAt(content, position);
        position = line.end;
        const auto text = skipBlanks(content.substr(line.begin, line.contentEnd - line.begin));
        if (text.empty()) {
            continue;
        }
        if (text.front() == '[') {
            if (found.sectionFound) {
                break;
            }
            if (terminatorAfterName(skipBlanks(text.substr(1)), section, ']')) {
                found.sectionFound = true;
                found.sectionTail = line.end;
            }
            continue;
        }
        if (!found.sectionFound) {
            continue;
        }
        found.sectionTail = line.end;
        if (text.front() == ';') {
            continue;
        }
        if (const auto equals = terminatorAfterName(text, key, '=')) {
            const auto value = skipBlanks(text.substr(*equals + 1));
            found.keyFound = true;
            found.valueBegin = line.contentEnd - value.size();
            found.valueEnd = line.contentEnd;
            return found;
        }
    }
    return found;
}

// Text such as "12abc" reads as 12; the magnitude is capped just past the 32-bit range while
// digits accumulate, so no digit count can overflow and large numbers saturate.
std::int32_t parseLeadingInteger(std::string_view text) {
    text = skipBlanks(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        magnitude = std::min(magnitude * 10 + (c - '0'), kCap);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : std::min(magnitude, kCap - 1));
}

// New lines follow the file's own convention; a file without any line ending yet gets CRLF,
// the convention of files written on Japanese systems.
std::string_view lineEndingOf(std::string_view content) {
    const std::size_t newline = content.find('\n');
    const bool bareLineFeed =
        newline != kNoPosition && (newline == 0 || content[newline - 1] != '\r');
    return bareLineFeed ? "\n" : "\r\n";
}

// The entry is spelled in the file's encoding: code page 932 in a file read byte for byte,
// UTF-8 in the text of a UTF-16 file, which goes back to UTF-16 as a whole.
Edit planEdit(std::string_view content, const NameSpellings& section, const NameSpellings& key,
              std::string_view value, bool unicode) {
    const SettingLocation found = locateSetting(content, section, key);
    if (found.keyFound) {
        return {found.valueBegin, found.valueEnd - found.valueBegin, std::string(value)};
    }
    const auto spelled = [&](const NameSpellings& name) {
        return unicode ? std::string(name.utf8) : *name.shiftJis;
    };
    const std::string_view lineEnding = lineEndingOf(content);
    // Text added after a last line that has no line ending must first end that line.
    const auto lineBreakBefore = [&](std::size_t at) {
        return at > bodyStart(content) && content[at - 1] != '\n' ? lineEnding : "";
    };
    std::string entry = spelled(key) + "=" + std::string(value) + std::string(lineEnding);
    if (found.sectionFound) {
        return {found.sectionTail, 0, std::string(lineBreakBefore(found.sectionTail)) + entry};
    }
    return {content.size(), 0,
            std::string(lineBreakBefore(content.size())) + "[" + spelled(section) + "]" +
                std::string(lineEnding) + entry};
}

// ---- Encoding ----------------------------------------------------------------------------

// UTF-16 saved without a byte-order mark: most units have a NUL byte on the same side, as the
// ASCII letters that make up most of a settings file have.
bool looksLikeUnmarkedUtf16(std::string_view bytes) {
    std::size_t nulBytes[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') {
            ++nulBytes[i % 2];
        }
    }
    const std::size_t units = bytes.size() / 2;
    return units > 0 && (nulBytes[0] * 2 > units || nulBytes[1] * 2 > units);
}

// The settings file's text as the parser reads it. A file that starts with a UTF-16 byte-order
// mark is UTF-16 of that order, as the system's own profile functions read it; every other file
// is read byte for byte, its names in code page 932 or UTF-8.
class FileText {
public:
    explicit FileText(std::string_view bytes) : bytes_(bytes) {
        if (bytes.starts_with(kUtf16LittleEndianMark)) {
            order_ = ByteOrder::LittleEndian;
        } else if (bytes.starts_with(kUtf16BigEndianMark)) {
            order_ = ByteOrder::BigEndian;
        }
        if (order_) {
            decoded_ = utf8FromUtf16(bytes.substr(kUtf16LittleEndianMark.size()), *order_);
        }
    }
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;

    std::string_view text() const { return order_ ? std::string_view(decoded_) : bytes_; }
    bool isUtf16() const { return order_.has_value(); }

    // Whether a change can be written in the file's own encoding. Not when that encoding cannot
    // be told: UTF-16 without a mark (read byte for byte, a change would mix two encodings), or
    // UTF-16 ending in half a unit, after which nothing can be added in step.
    bool takesChanges() const {
        return order_ ? bytes_.size() % 2 == 0 : !looksLikeUnmarkedUtf16(bytes_);
    }

    // A change of text() as a change of the file's bytes, in the file's encoding.
    Edit inFile(const Edit& edit) const {
        if (!order_) {
            return edit;
        }
        const std::string_view text = decoded_;
        return {kUtf16LittleEndianMark.size() + 2 * utf16Length(text.substr(0, edit.at)),
                2 * utf16Length(text.substr(edit.at, edit.erase)),
                utf16FromUtf8(edit.insert, *order_)};
    }

private:
    std::string_view bytes_;
    std::optional<ByteOrder> order_;
    std::string decoded_;
};

}  // namespace

bool isTemporaryNameOf(std::string_view name, std::string_view targetName) {
    constexpr std::size_t kSuffixLength = 7;
    if (name.size() != targetName.size() + kSuffixLength || !name.starts_with(targetName) ||
        name[targetName.size()] != '.') {
        return false;
    }
    return std::all_of(name.end() - (kSuffixLength - 1), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

ProfileSnapshot::ProfileSnapshot(const std::string& path) {
    const LoadedFile file = loadFile(path);
    if (file.status == LoadedFile::Status::Loaded) {
        text_ = FileText(file.content).text();
    }
}

std::optional<std::string_view> ProfileSnapshot::valueOf(std::string_view section,
                                                         std::string_view key) const {
    const std::string_view content = text_;
    const SettingLocation found = locateSetting(content, spellingsOf(section), spellingsOf(key));
    if (!found.keyFound) {
        return std::nullopt;
    }
    return content.substr(found.valueBegin, found.valueEnd - found.valueBegin);
}

std::int32_t ProfileSnapshot::intValue(std::string_view section, std::string_view key,
                                       std::int32_t defaultValue) const {
    const std::optional<std::string_view> value = valueOf(section, key);
    return value ? parseLeadingInteger(*value) : defaultValue;
}

std::string ProfileSnapshot::stringValue(std::string_view section, std::string_view key,
                                         std::string_view defaultValue) const {
    const std::optional<std::string_view> found = valueOf(section, key);
    if (!found) {
        return std::string(defaultValue);
    }
    std::string_view value = *found;
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    return std::string(value);
}

std::int32_t getPrivateProfileInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue, const std::string& path) {
    return ProfileSnapshot(path).intValue(section, key, defaultValue);
}

std::string getPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& path) {
    return ProfileSnapshot(path).stringValue(section, key, defaultValue);
}

ProfileWriteResult writePrivateProfileString(std::string_view section, std::string_view key,
                                             std::string_view value, const std::string& path) {
    // A line break would split the entry and change the layout of the rest of the file.
    for (const std::string_view text : {section, key, value}) {
        if (text.find_first_of("\r\n") != kNoPosition) {
            return failed(SaveStep::TextHasLineBreak);
        }
    }
    const NameSpellings sectionSpellings = spellingsOf(section);
    const NameSpellings keySpellings = spellingsOf(key);
    const std::optional<std::string> encodedValue = shiftJisSpelling(value);
    if (!sectionSpellings.shiftJis || !keySpellings.shiftJis || !encodedValue) {
        return failed(SaveStep::TextHasNoShiftJisForm);
    }
    // Such a line would read as a section or a comment: the value could never be read back, and
    // a section line would cut the keys after it off from their section.
    if (keySpellings.shiftJis->starts_with('[') || keySpellings.shiftJis->starts_with(';')) {
        return failed(SaveStep::KeyReadsAsSectionOrComment);
    }
    LoadedFile file = loadFile(path);
    if (file.status == LoadedFile::Status::Failed) {
        return {false, std::move(file.failure)};
    }
    // A rename would replace a file that its owner made read-only; honour that instead.
    if (file.status == LoadedFile::Status::Loaded && file.readOnly) {
        return failed(SaveStep::FileIsReadOnly);
    }
    const FileText text(file.content);
    if (!text.takesChanges()) {
        return failed(SaveStep::FileEncodingUnknown);
    }
    const Edit edit = planEdit(text.text(), sectionSpellings, keySpellings,
                               text.isUtf16() ? value : *encodedValue, text.isUtf16());
    return replaceFile(path, file, text.inFile(edit));
}

}  // namespace mirenza
