#include "platform/profile_file_io.h"

namespace mirenza {

// Placeholder until the Windows file I/O lands.
LoadedFile loadFile(const std::string&) {
    LoadedFile file;
    file.status = LoadedFile::Status::Missing;
    return file;
}

ProfileWriteResult replaceFile(const std::string&, const LoadedFile&, const Edit&) {
    return failed("not yet");
}

ProfileWriteResult createFolderOf(const std::string&) {
    return failed("not yet");
}

}  // namespace mirenza
