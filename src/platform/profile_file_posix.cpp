#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "platform/profile_file_io.h"

namespace mirenza {

namespace {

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

}  // namespace

LoadedFile loadFile(const std::string& path) {
    // O_NONBLOCK keeps a FIFO at the path from stalling the open; it is turned away below.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            return notLoaded(LoadedFile::Status::Missing);
        }
        return loadFailure(SaveStep::OpenFile, errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return loadFailure(SaveStep::InspectFile, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return loadFailure(SaveStep::FileIsAFolder);
    }
    if (!S_ISREG(info.st_mode)) {
        return loadFailure(SaveStep::FileIsNotRegular);
    }
    LoadedFile file;
    file.permissions = info.st_mode & 0777;
    file.readOnly = (info.st_mode & 0222) == 0;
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
                return loadFailure(SaveStep::ReadFile, errno);
            }
            if (count == 0) {
                return file;
            }
            file.content.append(buffer, static_cast<std::size_t>(count));
        }
    } catch (const std::bad_alloc&) {
        return loadFailure(SaveStep::FileTooLarge);
    } catch (const std::length_error&) {
        return loadFailure(SaveStep::FileTooLarge);
    }
}

ProfileWriteResult replaceFile(const std::string& path, const LoadedFile& old, const Edit& edit) {
    const std::string_view content = old.content;
    const mode_t permissions = old.status == LoadedFile::Status::Loaded
                                   ? static_cast<mode_t>(old.permissions)
                                   : newFilePermissions();
    TemporaryFile temporary(path);
    if (!temporary.created()) {
        return failed(SaveStep::CreateTemporary, errno);
    }
    int error = writeAll(temporary.fd(), content.substr(0, edit.at));
    if (error == 0) {
        error = writeAll(temporary.fd(), edit.insert);
    }
    if (error == 0) {
        error = writeAll(temporary.fd(), content.substr(edit.at + edit.erase));
    }
    if (error != 0) {
        return failed(SaveStep::WriteTemporary, error);
    }
    if (::fchmod(temporary.fd(), permissions) != 0) {
        return failed(SaveStep::SetPermissions, errno);
    }
    if (::fsync(temporary.fd()) != 0) {
        return failed(SaveStep::FlushTemporary, errno);
    }
    if (!temporary.close()) {
        return failed(SaveStep::CloseTemporary, errno);
    }
    if (!temporary.renameTo(path)) {
        return failed(SaveStep::ReplaceFile, errno);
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

ProfileWriteResult createFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        struct stat info {};
        if (::stat(part.c_str(), &info) != 0) {
            if (errno != ENOENT || (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)) {
                return failed(SaveStep::CreateFolder, errno, part);
            }
        } else if (!S_ISDIR(info.st_mode)) {
            return failed(SaveStep::CreateFolder, ENOTDIR, part);
        }
        if (end == std::string::npos) {
            return {true, {}};
        }
    }
}

}  // namespace mirenza
