#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/ansi_code_page.h"
#include "platform/run_time_error.h"

namespace mirenza {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kNoPosition = std::string_view::npos;

// ---- Names -------------------------------------------------------------------------------

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

char foldAsciiCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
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

// ---- File access -------------------------------------------------------------------------

std::string describeFailure(std::string_view action, int error) {
    return std::string(action) + ": " + std::generic_category().message(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

struct LoadedFile {
    enum class Status { Loaded, Missing, Failed } status = Status::Loaded;
    std::string failure;
    std::string content;
    mode_t permissions = 0;
};

LoadedFile loadFailure(std::string reason) {
    return {LoadedFile::Status::Failed, std::move(reason), {}, 0};
}

LoadedFile loadFile(const std::string& path) {
    // O_NONBLOCK keeps a FIFO at the path from stalling the open; it is turned away below.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            return {LoadedFile::Status::Missing, {}, {}, 0};
        }
        return loadFailure(describeFailure("cannot open the settings file", errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return loadFailure(describeFailure("cannot inspect the settings file", errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return loadFailure(describeFailure("cannot use the settings file", EISDIR));
    }
    if (!S_ISREG(info.st_mode)) {
        return loadFailure("the settings file is not a regular file");
    }
    LoadedFile file;
    file.permissions = info.st_mode & 0777;
    try {
        // The size is a hint only: the file may change while it is read.
        file.content.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                return loadFailure(describeFailure("cannot read the settings file", errno));
            }
            if (count == 0) {
                return file;
            }
            file.content.append(buffer, static_cast<std::size_t>(count));
        }
    } catch (const std::bad_alloc&) {
        return loadFailure("the settings file is too large to load");
    } catch (const std::length_error&) {
        return loadFailure("the settings file is too large to load");
    }
}

// POSIX can only read the umask by setting it; 022 holds for the instant in between so that
// a file another thread creates meanwhile still gets safe permissions.
mode_t newFilePermissions() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// write() may store fewer bytes than asked (a signal, a full disk); the rest is retried until
// write() says why it cannot go on. Returns that errno, or 0.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return errno;
        }
        if (count == 0) {
            return ENOSPC;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

// Deletes the temporary file on every way out except a successful rename, so that no
// failure leaves one behind.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
        : path_(target + ".XXXXXX"), fd_(::mkstemp(path_.data())), exists_(fd_ >= 0) {}
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (exists_) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return exists_; }
    int fd() const { return fd_; }

    // Some file systems report write-back errors only when the file is closed.
    bool close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

    bool renameTo(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            return false;
        }
        exists_ = false;
        return true;
    }

private:
    std::string path_;
    int fd_;
    bool exists_;
};

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A save killed between creating its temporary file and the rename leaves the file behind,
// named like the ones TemporaryFile makes: the target's name, a dot and six letters or digits.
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

// Called once a save has succeeded. Removing the temporary file of a save that is still
// running elsewhere at this moment only makes that save fail and say so.
void removeLeftoverTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string targetName = fs::path(path).filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(path), error), end; !error && entry != end;
         entry.increment(error)) {
        if (isTemporaryNameOf(entry->path().filename().string(), targetName) &&
            entry->is_regular_file(error)) {
            ::unlink(entry->path().c_str());
        }
    }
}

struct Edit {
    std::size_t at;
    std::size_t erase;
    std::string insert;
};

ProfileWriteResult failed(std::string reason) {
    return {false, std::move(reason)};
}

// The new content goes to a temporary file that only replaces the target once it is fully on
// disk, so a crash or a failure at any point leaves either the old or the new file.
ProfileWriteResult replaceFile(const std::string& path, std::string_view content, const Edit& edit,
                               mode_t permissions) {
    TemporaryFile temporary(path);
    if (!temporary.created()) {
        return failed(describeFailure("cannot create a temporary file", errno));
    }
    int error = writeAll(temporary.fd(), content.substr(0, edit.at));
    if (error == 0) {
        error = writeAll(temporary.fd(), edit.insert);
    }
    if (error == 0) {
        error = writeAll(temporary.fd(), content.substr(edit.at + edit.erase));
    }
    if (error != 0) {
        return failed(describeFailure("cannot write the temporary file", error));
    }
    if (::fchmod(temporary.fd(), permissions) != 0) {
        return failed(describeFailure("cannot set the permissions of the temporary file", errno));
    }
    if (::fsync(temporary.fd()) != 0) {
        return failed(describeFailure("cannot flush the temporary file", errno));
    }
    if (!temporary.close()) {
        return failed(describeFailure("cannot close the temporary file", errno));
    }
    if (!temporary.renameTo(path)) {
        return failed(describeFailure("cannot replace the settings file", errno));
    }
    // Makes the rename itself survive a crash. The new file is in place and readable whatever
    // this gives, so it cannot turn the save into a failure.
    const FileDescriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        ::fsync(folder.get());
    }
    removeLeftoverTemporaries(path);
    return {true, {}};
}

// New lines follow the file's own convention; a file without any line ending yet gets CRLF,
// the convention of files written on Japanese systems.
std::string_view lineEndingOf(std::string_view content) {
    const std::size_t newline = content.find('\n');
    const bool bareLineFeed =
        newline != kNoPosition && (newline == 0 || content[newline - 1] != '\r');
    return bareLineFeed ? "\n" : "\r\n";
}

Edit planEdit(std::string_view content, const NameSpellings& section, const NameSpellings& key,
              std::string_view value) {
    const SettingLocation found = locateSetting(content, section, key);
    if (found.keyFound) {
        return {found.valueBegin, found.valueEnd - found.valueBegin, std::string(value)};
    }
    const std::string_view lineEnding = lineEndingOf(content);
    // Text added after a last line that has no line ending must first end that line.
    const auto lineBreakBefore = [&](std::size_t at) {
        return at > bodyStart(content) && content[at - 1] != '\n' ? lineEnding : "";
    };
    std::string entry = *key.shiftJis + "=" + std::string(value) + std::string(lineEnding);
    if (found.sectionFound) {
        return {found.sectionTail, 0, std::string(lineBreakBefore(found.sectionTail)) + entry};
    }
    return {content.size(), 0,
            std::string(lineBreakBefore(content.size())) + "[" + *section.shiftJis + "]" +
                std::string(lineEnding) + entry};
}

}  // namespace

std::int32_t getPrivateProfileInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue, const std::string& path) {
    const LoadedFile file = loadFile(path);
    if (file.status != LoadedFile::Status::Loaded) {
        return defaultValue;
    }
    const std::string_view content = file.content;
    const SettingLocation found = locateSetting(content, spellingsOf(section), spellingsOf(key));
    if (!found.keyFound) {
        return defaultValue;
    }
    return parseLeadingInteger(content.substr(found.valueBegin, found.valueEnd - found.valueBegin));
}

ProfileWriteResult writePrivateProfileString(std::string_view section, std::string_view key,
                                             std::string_view value, const std::string& path) {
    // A line break would split the entry and change the layout of the rest of the file.
    for (const std::string_view text : {section, key, value}) {
        if (text.find_first_of("\r\n") != kNoPosition) {
            return failed("the section, key or value contains a line break");
        }
    }
    const NameSpellings sectionSpellings = spellingsOf(section);
    const NameSpellings keySpellings = spellingsOf(key);
    const std::optional<std::string> encodedValue = shiftJisSpelling(value);
    if (!sectionSpellings.shiftJis || !keySpellings.shiftJis || !encodedValue) {
        return failed("the section, key or value has a character without a code page 932 form");
    }
    // Such a line would read as a section or a comment: the value could never be read back, and
    // a section line would cut the keys after it off from their section.
    if (keySpellings.shiftJis->starts_with('[') || keySpellings.shiftJis->starts_with(';')) {
        return failed("the key starts with '[' or ';'");
    }
    LoadedFile file = loadFile(path);
    if (file.status == LoadedFile::Status::Failed) {
        return failed(std::move(file.failure));
    }
    // A rename would replace a file that its owner made read-only; honour that instead.
    if (file.status == LoadedFile::Status::Loaded && (file.permissions & 0222) == 0) {
        return failed("the settings file is read-only");
    }
    if (file.status == LoadedFile::Status::Missing) {
        file.permissions = newFilePermissions();
    }
    const Edit edit = planEdit(file.content, sectionSpellings, keySpellings, *encodedValue);
    return replaceFile(path, file.content, edit, file.permissions);
}

ProfileWriteResult createFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        struct stat info {};
        if (::stat(part.c_str(), &info) != 0) {
            if (errno != ENOENT || (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)) {
                return failed(describeFailure("cannot create the folder " + part, errno));
            }
        } else if (!S_ISDIR(info.st_mode)) {
            return failed(describeFailure("cannot create the folder " + part, ENOTDIR));
        }
        if (end == kNoPosition) {
            return {true, {}};
        }
    }
}

}  // namespace mirenza
