#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <string_view>

namespace mirenza {

// A path as the program's functions take it: UTF-8 on every system (std::filesystem's string()
// gives the ANSI code page on Windows).
inline std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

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
        const auto name = utf8Path(std::filesystem::relative(entry.path(), folder));
        entries[name] = entry.is_directory() ? "<folder>" : readBytes(entry.path());
    }
    return entries;
}

// A fresh folder of the test's own, removed with everything in it at the end, and the path of
// a settings file in it that does not exist yet.
class TempSettingsFolder {
protected:
    TempSettingsFolder() {
        namespace fs = std::filesystem;
        std::random_device random;
        for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
            const fs::path candidate =
                fs::path(::testing::TempDir()) / ("mirenza-test-" + std::to_string(random()));
            std::error_code error;
            if (fs::create_directory(candidate, error)) {
                folder_ = candidate;
            }
        }
        if (folder_.empty()) {
            ADD_FAILURE() << "cannot create a temporary folder";
        }
        settingsFile_ = utf8Path(folder_ / "Mirenza.ini");
    }
    // A test may leave entries that refuse removal: read-only files on Windows, folders
    // without write permission on Linux.
    ~TempSettingsFolder() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder_, error), end; !error && entry != end;
             entry.increment(error)) {
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(folder_, ignored);
    }
    TempSettingsFolder(const TempSettingsFolder&) = delete;
    TempSettingsFolder& operator=(const TempSettingsFolder&) = delete;

    std::filesystem::path folder_;
    std::string settingsFile_;
};

}  // namespace mirenza
