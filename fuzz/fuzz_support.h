#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirenza::fuzz {

// libFuzzer reports an abort as a finding and keeps the input that caused it.
[[noreturn]] inline void fail(const char* property) {
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}

inline void check(bool holds, const char* property) {
    if (!holds) {
        fail(property);
    }
}

// A folder of this process's own under $TMPDIR (or /tmp), made on first use. libFuzzer ends
// its runs without running exit handlers, so removing it is left to whoever set TMPDIR:
// scripts/fuzz.sh gives every run a folder of its own and removes that.
inline const std::filesystem::path& privateFolder() {
    static const std::filesystem::path folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/mirenza-fuzz-XXXXXX";
        check(::mkdtemp(pattern.data()) != nullptr, "a private temporary folder can be made");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void writeFile(const std::string& path, std::string_view bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    check(file != nullptr, "the settings file can be created");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    check(std::fclose(file) == 0 && written, "the settings file can be written");
}

inline std::string readFile(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    check(file != nullptr, "the settings file can be opened");
    std::string bytes;
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.append(buffer, count);
    }
    check(std::fclose(file) == 0, "the settings file can be read");
    return bytes;
}

inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace mirenza::fuzz
