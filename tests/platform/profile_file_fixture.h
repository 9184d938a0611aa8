#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "support/temp_settings_folder.h"

// What the settings file tests of every system share: the names as the file holds them, and a
// folder of the test's own.

// "出現率" in code page 932 and in UTF-8; string literals so that table rows can splice them.
#define KANJI_SJIS "\x8F\x6F\x8C\xBB\x97\xA6"
#define KANJI_UTF8 "出現率"
#define KEY_SJIS "Pomuru" KANJI_SJIS
#define KEY_UTF8 "Pomuru" KANJI_UTF8
#define BOM "\xEF\xBB\xBF"

namespace mirenza {

constexpr std::string_view kSection = "Velloran Saver";
constexpr std::string_view kKey = KEY_UTF8;
constexpr std::int32_t kDefault = 100;

class ProfileFileTest : public testing::Test, protected TempSettingsFolder {};

inline void prepareIniFile(const std::filesystem::path& folder) {
    writeBytes(folder / "Mirenza.ini", "[Velloran Saver]\r\n" KEY_SJIS "=5\r\n");
}

}  // namespace mirenza
