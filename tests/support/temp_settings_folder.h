#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace mirenza {

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry below the folder with its bytes, so that a comparison catches any file that was
// changed, added (a leftover temporary file) or removed.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto name = std::filesystem::relative(entry.path(), folder).string();
        entries[name] = entry.is_directory() ? "<folder>" : readBytes(entry.path());
    }
    return entries;
}

// A fresh folder of the test's own, removed with everything in it at the end, and the path of
// a settings file in it that does not exist yet.
class TempSettingsFolder {
protected:
    TempSettingsFolder() {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "mirenza-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary folder";
        }
        folder_ = pattern;
        settingsFile_ = (folder_ / "Mirenza.ini").string();
    }
    ~TempSettingsFolder() { std::filesystem::remove_all(folder_); }
    TempSettingsFolder(const TempSettingsFolder&) = delete;
    TempSettingsFolder& operator=(const TempSettingsFolder&) = delete;

    std::filesystem::path folder_;
    std::string settingsFile_;
};

}  // namespace mirenza
