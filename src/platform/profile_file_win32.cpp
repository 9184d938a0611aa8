#include <windows.h>

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/profile_file_io.h"
#include "platform/wide_text.h"

namespace mirenza {

namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

    bool close() {
        const bool closed = !valid() || ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

    void reset(HANDLE handle) {
        close();
        handle_ = handle;
    }

private:
    HANDLE handle_;
};

// WriteFile may store fewer bytes than asked; the rest is retried until it says why it cannot
// go on. Returns that error, or 0.
DWORD writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        constexpr std::size_t kLargestWrite = 1u << 30;
        const auto chunk =
            static_cast<DWORD>(bytes.size() < kLargestWrite ? bytes.size() : kLargestWrite);
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
            return ::GetLastError();
        }
        if (written == 0) {
            return ERROR_DISK_FULL;
        }
        bytes.remove_prefix(written);
    }
    return 0;
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

std::string folderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos) {
        return ".";
    }
    // The root of a drive, "C:\", is a folder of its own; "C:" alone would name the drive's
    // current folder.
    const bool driveRoot = separator == 2 && path[1] == ':';
    return path.substr(0, separator == 0 || driveRoot ? separator + 1 : separator);
}

// How much of a folder's path names something that is there without being made: a drive
// ("C:", "C:\"), the root of the current drive ("\"), a share ("\\server\share\") or the same
// behind the "\\?\" prefix.
std::size_t rootLength(std::string_view folder) {
    const auto afterParts = [&](std::size_t from, int parts) {
        std::size_t position = from;
        for (int part = 0; part < parts && position < folder.size(); ++part) {
            const std::size_t separator = folder.find_first_of("\\/", position);
            position = separator == std::string_view::npos ? folder.size() : separator + 1;
        }
        return position;
    };
    const auto driveLength = [&](std::size_t at) -> std::size_t {
        if (folder.size() < at + 2 || folder[at + 1] != ':') {
            return 0;
        }
        return folder.size() > at + 2 && isSeparator(folder[at + 2]) ? 3 : 2;
    };
    constexpr std::string_view kLongPrefix = "\\\\?\\";
    constexpr std::string_view kLongSharePrefix = "\\\\?\\UNC\\";
    if (folder.starts_with(kLongSharePrefix)) {
        return afterParts(kLongSharePrefix.size(), 2);
    }
    if (folder.starts_with(kLongPrefix)) {
        return kLongPrefix.size() + driveLength(kLongPrefix.size());
    }
    if (folder.size() >= 2 && isSeparator(folder[0]) && isSeparator(folder[1])) {
        return afterParts(2, 2);
    }
    if (const std::size_t drive = driveLength(0)) {
        return drive;
    }
    return !folder.empty() && isSeparator(folder[0]) ? 1 : 0;
}

// Names that no other save is using at the same moment: CREATE_NEW refuses a taken one and
// the next is tried.
std::string temporaryNameCandidate(const std::string& target, unsigned attempt) {
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    std::uint64_t bits = static_cast<std::uint64_t>(now.QuadPart) ^
                         (std::uint64_t{::GetCurrentProcessId()} << 32) ^ attempt;
    // splitmix64: spreads nearby counter values over all six characters.
    bits += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    bits ^= bits >> 31;
    constexpr std::string_view kCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = target + ".";
    for (int i = 0; i < 6; ++i) {
        name += kCharacters[bits % kCharacters.size()];
        bits /= kCharacters.size();
    }
    return name;
}

// Deletes the temporary file on every way out except a successful replace, so that no failure
// leaves one behind.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) {
        constexpr unsigned kAttempts = 100;
        for (unsigned attempt = 0; attempt < kAttempts; ++attempt) {
            path_ = toWide(temporaryNameCandidate(target, attempt));
            file_.reset(::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
            if (file_.valid() || ::GetLastError() != ERROR_FILE_EXISTS) {
                break;
            }
        }
        exists_ = file_.valid();
    }
    ~TemporaryFile() {
        file_.close();
        if (exists_) {
            ::DeleteFileW(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return exists_; }
    HANDLE handle() const { return file_.get(); }
    bool close() { return file_.close(); }

    // ReplaceFileW keeps what the old file carries besides its bytes (attributes, access
    // rights); MoveFileExW serves when there is no old file. Neither fails merely because the
    // target exists, as a POSIX rename would not either. The old file is moved to a backup
    // named like a temporary file: without one, ReplaceFileW may leave a file of its own choice
    // behind when it fails (Wine does), and a crash between its two renames leaves a file that
    // the next save clears.
    DWORD replace(const std::string& target, bool targetExisted) {
        const std::wstring wideTarget = toWide(target);
        if (targetExisted) {
            const std::wstring backup = toWide(temporaryNameCandidate(target, 0));
            if (::ReplaceFileW(wideTarget.c_str(), path_.c_str(), backup.c_str(),
                               REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
                exists_ = false;
                ::DeleteFileW(backup.c_str());
                return 0;
            }
            const DWORD error = ::GetLastError();
            if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
                // The old file stands under the backup's name and ours under its own: ours
                // takes the target's name, or else the old file gets it back.
                if (moveTo(wideTarget)) {
                    ::DeleteFileW(backup.c_str());
                    return 0;
                }
                const DWORD moveError = ::GetLastError();
                ::MoveFileExW(backup.c_str(), wideTarget.c_str(), MOVEFILE_WRITE_THROUGH);
                return moveError;
            }
            // Anything but the old file having gone away since it was read leaves both files
            // as they were.
            if (error != ERROR_FILE_NOT_FOUND) {
                return error;
            }
        }
        return moveTo(wideTarget) ? 0 : ::GetLastError();
    }

private:
    bool moveTo(const std::wstring& target) {
        if (!::MoveFileExW(path_.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return false;
        }
        exists_ = false;
        return true;
    }

    std::wstring path_;
    FileHandle file_{INVALID_HANDLE_VALUE};
    bool exists_ = false;
};

// Called once a save has succeeded. Removing the temporary file of a save that is still
// running elsewhere at this moment only makes that save fail and say so.
void removeLeftoverTemporaries(const std::string& path) {
    const std::size_t nameStart = path.find_last_of("\\/") + 1;
    const std::string folderPrefix = path.substr(0, nameStart);
    const std::string targetName = path.substr(nameStart);
    WIN32_FIND_DATAW entry{};
    const HANDLE search =
        ::FindFirstFileW(toWide(folderPrefix + targetName + ".*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::string name = fromWide(entry.cFileName);
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            isTemporaryNameOf(name, targetName)) {
            ::DeleteFileW(toWide(folderPrefix + name).c_str());
        }
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
}

}  // namespace

LoadedFile loadFile(const std::string& path) {
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is told apart from a file that
    // cannot be opened; sharing everything keeps an editor that holds the file open working.
    const FileHandle handle(::CreateFileW(
        toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.valid()) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return notLoaded(LoadedFile::Status::Missing);
        }
        return loadFailure(SaveStep::OpenFile, error);
    }
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK) {
        return loadFailure(SaveStep::FileIsNotRegular);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle.get(), &info)) {
        return loadFailure(SaveStep::InspectFile, ::GetLastError());
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        return loadFailure(SaveStep::FileIsAFolder);
    }
    // Access rights stay with the file's access control list, which the replace carries over;
    // LoadedFile::permissions has nothing to count here.
    LoadedFile file;
    file.readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    try {
        // The size is a hint only: the file may change while it is read.
        file.content.reserve((std::size_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
        char buffer[64 * 1024];
        for (;;) {
            DWORD count = 0;
            if (!::ReadFile(handle.get(), buffer, sizeof buffer, &count, nullptr)) {
                return loadFailure(SaveStep::ReadFile, ::GetLastError());
            }
            if (count == 0) {
                return file;
            }
            file.content.append(buffer, count);
        }
    } catch (const std::bad_alloc&) {
        return loadFailure(SaveStep::FileTooLarge);
    } catch (const std::length_error&) {
        return loadFailure(SaveStep::FileTooLarge);
    }
}

ProfileWriteResult replaceFile(const std::string& path, const LoadedFile& old, const Edit& edit) {
    const std::string_view content = old.content;
    TemporaryFile temporary(path);
    if (!temporary.created()) {
        return failed(SaveStep::CreateTemporary, ::GetLastError());
    }
    DWORD error = writeAll(temporary.handle(), content.substr(0, edit.at));
    if (error == 0) {
        error = writeAll(temporary.handle(), edit.insert);
    }
    if (error == 0) {
        error = writeAll(temporary.handle(), content.substr(edit.at + edit.erase));
    }
    if (error != 0) {
        return failed(SaveStep::WriteTemporary, error);
    }
    if (!::FlushFileBuffers(temporary.handle())) {
        return failed(SaveStep::FlushTemporary, ::GetLastError());
    }
    if (!temporary.close()) {
        return failed(SaveStep::CloseTemporary, ::GetLastError());
    }
    error = temporary.replace(path, old.status == LoadedFile::Status::Loaded);
    if (error != 0) {
        return failed(SaveStep::ReplaceFile, error);
    }
    removeLeftoverTemporaries(path);
    return {true, {}};
}

// New folders get the access rights they inherit from the folder above, as the system gives
// a user's application data folders; those are the user's alone.
ProfileWriteResult createFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    for (std::size_t end = folder.find_first_of("\\/", rootLength(folder));;
         end = folder.find_first_of("\\/", end + 1)) {
        const std::string part = folder.substr(0, end);
        // "a\\b" and a trailing separator leave empty parts, which name nothing new.
        if (!part.empty() && !isSeparator(part.back())) {
            const std::wstring widePart = toWide(part);
            DWORD attributes = ::GetFileAttributesW(widePart.c_str());
            if (attributes == INVALID_FILE_ATTRIBUTES) {
                DWORD error = ::GetLastError();
                if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
                    // Another program may make the same folder at the same moment.
                    error = ::CreateDirectoryW(widePart.c_str(), nullptr) ? 0 : ::GetLastError();
                }
                if (error != 0 && error != ERROR_ALREADY_EXISTS) {
                    return failed(SaveStep::CreateFolder, error, part);
                }
                attributes = ::GetFileAttributesW(widePart.c_str());
            }
            if (attributes == INVALID_FILE_ATTRIBUTES ||
                (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                return failed(SaveStep::CreateFolder, ERROR_DIRECTORY, part);
            }
        }
        if (end == std::string::npos) {
            return {true, {}};
        }
    }
}

}  // namespace mirenza
