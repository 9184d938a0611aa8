#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/profile_file.h"

namespace mirenza {

// The settings file's bytes on the operating system's file system, behind the parsing and
// editing in profile_file.cpp.

struct LoadedFile {
    enum class Status { Loaded, Missing, Failed } status = Status::Loaded;
    // Why the file could not be loaded, when it failed.
    SaveFailure failure;
    std::string content;
    // Its owner made it read-only: a save must not replace it.
    bool readOnly = false;
    // What a replacement keeps of the old file's access rights, as the system counts them.
    std::uint32_t permissions = 0;
};

LoadedFile loadFile(const std::string& path);

inline LoadedFile notLoaded(LoadedFile::Status status, SaveFailure failure = {}) {
    LoadedFile file;
    file.status = status;
    file.failure = std::move(failure);
    return file;
}

// systemError is the system's error code, 0 where there is none.
inline LoadedFile loadFailure(SaveStep step, std::uint32_t systemError = 0) {
    return notLoaded(LoadedFile::Status::Failed, {step, systemError, {}});
}

inline ProfileWriteResult failed(SaveStep step, std::uint32_t systemError = 0,
                                 std::string folder = {}) {
    return {false, {step, systemError, std::move(folder)}};
}

// One change to a file's content: `erase` bytes at `at` give way to `insert`.
struct Edit {
    std::size_t at;
    std::size_t erase;
    std::string insert;
};

// Writes the edited content to a temporary file beside the target that replaces it only once
// it is fully on disk, so that a crash or a failure at any point leaves either the old or the
// new file. The new file keeps the old one's access rights, or gets a new file's.
ProfileWriteResult replaceFile(const std::string& path, const LoadedFile& old, const Edit& edit);

// Whether `name` is that of a temporary file replaceFile makes for a target named `targetName`:
// the target's name, a dot and six ASCII letters or digits. A save killed before its replace
// leaves one behind, which the next successful save removes.
bool isTemporaryNameOf(std::string_view name, std::string_view targetName);

}  // namespace mirenza
