/*
 * Checks the profile-file reader and writer with table-driven gtest suites. Each row writes raw
 * bytes into the fixture's settings file, calls getPrivateProfileInt, getPrivateProfileString or
 * writePrivateProfileString, and compares the returned value or the file's exact bytes. Reads are
 * checked for name matching, integer parsing and saturation, and for the default they return when
 * a section, key or file cannot be found. Writes are checked byte for byte, for single-byte and
 * UTF-16 files, and against a folder snapshot that must show no leftover temporary file and, after
 * a failed write, no change at all.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ansi_code_page.h"
#include "platform/profile_file_fixture.h"
#include "platform/run_time_error.h"

namespace mirenza {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// Expected results for rows whose value lies at or beyond the int32 limits, where the reader
// saturates.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Failure messages name the table row rather than dump its bytes.
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
// gtest looks this overload up by argument-dependent lookup when it prints a parameter, so a
// failing row shows only its name; the requires clause limits it to row types that have a name
// member.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Byte order used by utf16Bytes; Little puts each unit's low byte first.
enum class Order { Little, Big };

// UTF-16 text as a file holds it, in either byte order.
std::string utf16Bytes(std::u16string_view text, Order order) {
    // Each 16-bit unit is split on its own, so a lone surrogate comes out unchanged. For example,
    // unit 0xFEFF gives bytes FF FE in Little order and FE FF in Big order.
    std::string bytes;
    for (const char16_t unit : text) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        bytes += order == Order::Little ? low : high;
        bytes += order == Order::Little ? high : low;
    }
    return bytes;
}

// ---- Code page -------------------------------------------------------------------------

TEST(AnsiCodePageTest, ConvertsUtf8ToShiftJis) {
    // Each row pairs UTF-8 input with the exact bytes toAnsiCodePage must return; the empty row
    // checks that empty input gives empty output.
    const struct {
        std::string_view utf8;
        std::string_view shiftJis;
    } cases[] = {
        {"", ""},
        {"Velloran Saver", "Velloran Saver"},
        {KEY_UTF8, KEY_SJIS},
        {"ｱ", "\xB1"},  // half-width katakana takes a single byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toAnsiCodePage(c.utf8), c.shiftJis) << c.utf8;
    }
}

// Each input must throw RunTimeError rather than yield a partial or replaced result.
TEST(AnsiCodePageTest, RejectsTextWithoutShiftJisForm) {
    for (const std::string_view utf8 : {"\xF0\x9F\x98\x80"sv,  // emoji, no code page 932 form
                                        "abc\xFF"sv,           // not UTF-8
                                        "\xE5\x87"sv}) {       // cut-off UTF-8 sequence
        EXPECT_THROW(toAnsiCodePage(utf8), RunTimeError);
    }
}

// ---- Reading ---------------------------------------------------------------------------

struct ReadCase {
    // Used as the gtest suffix, so it must be unique and use only letters, digits and underscores.
    const char* name;
    std::string_view file;
    std::int32_t expected;
    // Defaults to the fixture's names, so most rows give only the file bytes and the expected
    // result.
    std::string_view section = kSection;
    std::string_view key = kKey;
};

// Combines the fixture's temporary folder and settings path with the ReadCase parameter.
class ProfileReadTest : public ProfileFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, ReadsIntegerOrDefault) {
    // The bytes go to disk unchanged, so each row controls line endings, byte-order marks and
    // stray NUL bytes exactly.
    writeBytes(settingsFile_, GetParam().file);
    EXPECT_EQ(getPrivateProfileInt(GetParam().section, GetParam().key, kDefault, settingsFile_),
              GetParam().expected);
}

// Taken together the rows define the reader: only the first section whose trimmed name matches,
// ignoring case, is searched, and the search ends at its next section line. Lines starting with a
// semicolon after blanks, and lines without an equals sign, are skipped. The key may be stored in
// its Shift JIS or UTF-8 spelling, and the first match wins. The value is read as leading digits
// with an optional minus sign, so "12abc" gives 12 and "" or "-" give 0. Out-of-range numbers
// clamp, so 2147483648 gives kMax. Literals with the sv suffix keep their embedded NUL bytes.
const ReadCase kReadCases[] = {
    {"MissingSection", "[Other]\r\n" KEY_SJIS "=25\r\n", kDefault},
    {"SectionNameWithSuffix", "[Velloran Saver 2]\r\n" KEY_SJIS "=25\r\n", kDefault},
    {"SectionWithoutClosingBracket", "[Velloran Saver\r\n" KEY_SJIS "=25\r\n", kDefault},
    {"MissingKey", "[Velloran Saver]\r\nOther=25\r\n", kDefault},
    {"KeyNameWithSuffix", "[Velloran Saver]\r\n" KEY_SJIS "X=25\r\n", kDefault},
    {"KeyNameTruncated", "[Velloran Saver]\r\nPomuru=25\r\n", kDefault},
    {"KeyBeforeAnySection", KEY_SJIS "=25\r\n[Velloran Saver]\r\n", kDefault},
    {"KeyInNextSection", "[Velloran Saver]\r\na=1\r\n[Other]\r\n" KEY_SJIS "=25\r\n", kDefault},
    {"KeyOnlyInLaterDuplicateSection",
     "[Velloran Saver]\r\na=1\r\n[Velloran Saver]\r\n" KEY_SJIS "=25\r\n", kDefault},
    {"Value", "[Velloran Saver]\r\n" KEY_SJIS "=25\r\n", 25},
    {"ValueLetters", "[Velloran Saver]\r\n" KEY_SJIS "=abc\r\n", 0},
    {"ValueDigitsThenLetters", "[Velloran Saver]\r\n" KEY_SJIS "=12abc\r\n", 12},
    {"ValueEmpty", "[Velloran Saver]\r\n" KEY_SJIS "=\r\n", 0},
    {"ValueNegative", "[Velloran Saver]\r\n" KEY_SJIS "=-5\r\n", -5},
    {"ValueMinusOnly", "[Velloran Saver]\r\n" KEY_SJIS "=-\r\n", 0},
    {"ValueInt32Max", "[Velloran Saver]\r\n" KEY_SJIS "=2147483647\r\n", kMax},
    {"ValueInt32Min", "[Velloran Saver]\r\n" KEY_SJIS "=-2147483648\r\n", kMin},
    {"ValueJustAboveInt32Saturates", "[Velloran Saver]\r\n" KEY_SJIS "=2147483648\r\n", kMax},
    {"ValueJustBelowInt32Saturates", "[Velloran Saver]\r\n" KEY_SJIS "=-2147483649\r\n", kMin},
    {"Value14DigitsSaturates", "[Velloran Saver]\r\n" KEY_SJIS "=12345678901234\r\n", kMax},
    {"Value14DigitsNegativeSaturates", "[Velloran Saver]\r\n" KEY_SJIS "=-12345678901234\r\n",
     kMin},
    {"NamesCaseInsensitiveShiftJisKey", "[vELLORAN SAVER]\r\nPOMURU" KANJI_SJIS "=31\r\n", 31},
    {"NamesCaseInsensitiveUtf8Key", "[vELLORAN SAVER]\r\npomuru" KANJI_UTF8 "=32\r\n", 32},
    {"ShiftJisTrailByteInOtherCaseDoesNotMatch",
     "[Velloran Saver]\r\nPomuru\x8F\x4F\x8C\xBB\x97\xA6=25\r\n", kDefault},
    {"BlanksAroundNamesAndEquals", " \t[ \tVelloran Saver\t ] \r\n \t" KEY_SJIS " \t= \t 33 \r\n",
     33},
    {"CommentLinesIgnored",
     ";[Velloran Saver]\r\n" KEY_SJIS "=1\r\n[Velloran Saver]\r\n;" KEY_SJIS "=2\r\n \t; " KEY_UTF8
     "=3\r\n" KEY_SJIS "=34\r\n",
     34},
    {"LinesWithoutEqualsIgnored", "[Velloran Saver]\r\n" KEY_SJIS "\r\n" KEY_SJIS "=35\r\n", 35},
    {"FirstSectionWins",
     "[Velloran Saver]\r\n" KEY_SJIS "=36\r\n[Velloran Saver]\r\n" KEY_SJIS "=2\r\n", 36},
    {"FirstKeyWinsShiftJisFirst", "[Velloran Saver]\r\n" KEY_SJIS "=37\r\n" KEY_UTF8 "=2\r\n", 37},
    {"FirstKeyWinsUtf8First", "[Velloran Saver]\r\n" KEY_UTF8 "=38\r\n" KEY_SJIS "=2\r\n", 38},
    {"LfLineEndings", "[Other]\na=1\n[Velloran Saver]\n" KEY_SJIS "=39\n", 39},
    {"NoFinalLineEnding", "[Velloran Saver]\r\n" KEY_UTF8 "=40", 40},
    {"ByteOrderMarkSkipped", BOM "[Velloran Saver]\r\n" KEY_SJIS "=41\r\n", 41},
    {"NulAndInvalidBytes",
     "\0\xFF[\r\n[Velloran Saver]\r\n\x81\r\n\xFF\0=1\r\n" KEY_SJIS "=42\0"
     "9\r\n"sv,
     42},
    {"BlanksAroundNamesAskedForDoNotCount", "[Velloran Saver]\r\n" KEY_SJIS "=43\r\n", 43,
     " \tVelloran Saver\t ", "\t " KEY_UTF8 " \t"},
    {"BlankNamesMatchEmptyNames", "[ ]\r\n\t=44\r\n", 44, "\t", " "},
};

// The name generator turns each row's name into the test's name, so a duplicate name would fail
// instantiation.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileReadTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProfileFileTest, UnreadablePathGivesDefault) {
    // A missing file is the first of three unreadable paths, and each must yield the default
    // without throwing.
    EXPECT_EQ(getPrivateProfileInt(kSection, kKey, kDefault, settingsFile_), kDefault);  // missing

    writeBytes(folder_ / "plain", "[Velloran Saver]\r\n" KEY_SJIS "=25\r\n");
    // Treating the regular file "plain" as a folder makes "plain/x" impossible to open.
    EXPECT_EQ(getPrivateProfileInt(kSection, kKey, kDefault, (folder_ / "plain/x").string()),
              kDefault);

    // A folder standing where the file should be is the third case that must fall back to the
    // default.
    fs::create_directory(settingsFile_);
    EXPECT_EQ(getPrivateProfileInt(kSection, kKey, kDefault, settingsFile_), kDefault);
}

// ---- Writing ---------------------------------------------------------------------------

struct WriteCase {
    const char* name;
    // When set, the bytes are written before the call, so an empty string tests an existing empty
    // file.
    std::optional<std::string_view> before;  // nothing: no file yet
    std::string_view after;
    std::string_view section = kSection;
    std::string_view key = kKey;
};

// Combines the fixture with the WriteCase parameter; every row writes the value "77".
class ProfileWriteTest : public ProfileFileTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileWriteTest, WritesExactBytesAndReadsBack) {
    if (GetParam().before) {
        writeBytes(settingsFile_, *GetParam().before);
    }
    const ProfileWriteResult result =
        writePrivateProfileString(GetParam().section, GetParam().key, "77", settingsFile_);
    // On failure the English reason is printed to show why the write was refused.
    EXPECT_TRUE(result.ok) << saveFailureReason(UiLanguage::English, result.failure);
    EXPECT_EQ(readBytes(settingsFile_), GetParam().after);
    // The read-back proves the written line is found again under the same, possibly blank-padded,
    // names.
    EXPECT_EQ(getPrivateProfileInt(GetParam().section, GetParam().key, kDefault, settingsFile_),
              77);
    // Only the settings file may remain; a temporary file that was not renamed or removed would
    // raise the count above one.
    EXPECT_EQ(snapshot(folder_).size(), 1u) << "a temporary file was left behind";
}

// The rows define the writer. A replacement keeps every other byte, including the key's stored
// spelling and the blanks before the value, and drops text after the value, so " \t= \t5 ; old"
// becomes " \t= \t77". A new key goes after the last non-blank line of the first matching section,
// spelled in Shift JIS. A new section is appended at the end. New lines take the file's first line
// ending, or CRLF when there is none, and a last line without an ending gets one first.
const WriteCase kWriteCases[] = {
    {"NewFile", std::nullopt, "[Velloran Saver]\r\n" KEY_SJIS "=77\r\n"},
    {"EmptyFile", "", "[Velloran Saver]\r\n" KEY_SJIS "=77\r\n"},
    {"ByteOrderMarkOnly", BOM, BOM "[Velloran Saver]\r\n" KEY_SJIS "=77\r\n"},
    {"ReplacesValueKeepingEverythingElse",
     "; settings\r\n[Other]\r\n" KEY_SJIS "=1\r\n\r\n[velloran SAVER] ; main\r\n a = 2\n\t" KEY_SJIS
     " \t= \t5 ; old\r\n;" KEY_SJIS "=3\r\n[Z]\r\nb=4\r\n",
     "; settings\r\n[Other]\r\n" KEY_SJIS "=1\r\n\r\n[velloran SAVER] ; main\r\n a = 2\n\t" KEY_SJIS
     " \t= \t77\r\n;" KEY_SJIS "=3\r\n[Z]\r\nb=4\r\n"},
    {"ReplacesValueKeepingUtf8Key", "[Velloran Saver]\n" KEY_UTF8 "=5\n",
     "[Velloran Saver]\n" KEY_UTF8 "=77\n"},
    {"ReplacesEmptyValue", "[Velloran Saver]\r\n" KEY_SJIS "=\r\nb=2\r\n",
     "[Velloran Saver]\r\n" KEY_SJIS "=77\r\nb=2\r\n"},
    {"ReplacesValueWithoutFinalLineEnding", "[Velloran Saver]\r\n" KEY_SJIS "=5",
     "[Velloran Saver]\r\n" KEY_SJIS "=77"},
    {"AddsKeyAfterLastNonBlankLineOfSection", "[Velloran Saver]\n a=1\n;note\n\n\n[Z]\nb=2\n",
     "[Velloran Saver]\n a=1\n;note\n" KEY_SJIS "=77\n\n\n[Z]\nb=2\n"},
    {"AddsKeyToEmptySection", "[Velloran Saver]\r\n\r\n[Z]\r\n",
     "[Velloran Saver]\r\n" KEY_SJIS "=77\r\n\r\n[Z]\r\n"},
    {"AddsKeyToFirstOfDuplicateSections",
     "[Velloran Saver]\r\na=1\r\n[Velloran Saver]\r\n" KEY_SJIS "=5\r\n",
     "[Velloran Saver]\r\na=1\r\n" KEY_SJIS "=77\r\n[Velloran Saver]\r\n" KEY_SJIS "=5\r\n"},
    {"AddsKeyToSectionEndingFileWithoutLineEnding", "[Velloran Saver]\r\na=1",
     "[Velloran Saver]\r\na=1\r\n" KEY_SJIS "=77\r\n"},
    {"AppendsSection", "[Z]\r\nb=2\r\n", "[Z]\r\nb=2\r\n[Velloran Saver]\r\n" KEY_SJIS "=77\r\n"},
    {"AppendsSectionAfterLastLineWithoutLineEnding", "[Z]\nb=2",
     "[Z]\nb=2\n[Velloran Saver]\n" KEY_SJIS "=77\n"},
    {"FirstLineEndingChoosesNewLineEnding", "[Z]\nb=2\r\n",
     "[Z]\nb=2\r\n[Velloran Saver]\n" KEY_SJIS "=77\n"},
    {"SingleLineWithoutLineEndingGetsCrLf", "; x",
     "; x\r\n[Velloran Saver]\r\n" KEY_SJIS "=77\r\n"},
    {"KeepsByteOrderMark", BOM "[Velloran Saver]\r\n" KEY_SJIS "=5\r\n",
     BOM "[Velloran Saver]\r\n" KEY_SJIS "=77\r\n"},
    {"KeepsNulAndInvalidBytes", "\xFF\0\x81\r\n[Velloran Saver]\r\n" KEY_SJIS "=5\r\n\0"sv,
     "\xFF\0\x81\r\n[Velloran Saver]\r\n" KEY_SJIS "=77\r\n\0"sv},
    {"BlanksAroundNamesAreNotWritten", "[Z]\r\n", "[Z]\r\n[Velloran Saver]\r\n" KEY_SJIS "=77\r\n",
     " Velloran Saver\t", "\t" KEY_UTF8 " "},
    {"BlanksAroundNamesFindTheExistingKey", "[Velloran Saver]\n" KEY_SJIS "=5\n",
     "[Velloran Saver]\n" KEY_SJIS "=77\n", "Velloran Saver ", " " KEY_UTF8},
};

// The row names become the test names, as in the read suite.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteTest, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProfileFileTest, JapaneseSectionIsWrittenInShiftJisAndReadInBothSpellings) {
    // ASSERT stops the test here, because the byte comparison and read-backs below depend on the
    // file this write creates.
    ASSERT_TRUE(writePrivateProfileString(KANJI_UTF8, "a", "1", settingsFile_).ok);
    // The UTF-8 section name from the call is stored in its Shift JIS form.
    EXPECT_EQ(readBytes(settingsFile_), "[" KANJI_SJIS "]\r\na=1\r\n");
    EXPECT_EQ(getPrivateProfileInt(KANJI_UTF8, "a", kDefault, settingsFile_), 1);

    // The same section stored in UTF-8 bytes must still match, so both spellings are read.
    writeBytes(settingsFile_, "[" KANJI_UTF8 "]\r\na=2\r\n");
    EXPECT_EQ(getPrivateProfileInt(KANJI_UTF8, "a", kDefault, settingsFile_), 2);
}

// ---- UTF-16 files ----------------------------------------------------------------------

TEST_F(ProfileFileTest, Utf16FilesWithAByteOrderMarkAreReadInEitherOrder) {
    // The same text is written in both byte orders; the leading U+FEFF is the byte-order mark that
    // makes the reader decode UTF-16.
    for (const Order order : {Order::Little, Order::Big}) {
        writeBytes(settingsFile_, utf16Bytes(u"\uFEFF[Other]\r\nLanguage=de\r\n[vELLORAN Saver]\r\n"
                                             u"Language = en \r\npomuru出現率=25\r\n",
                                             order));
        EXPECT_EQ(getPrivateProfileInt(kSection, kKey, kDefault, settingsFile_), 25);
        // The stored value " en " comes back trimmed to "en", and the section still matches
        // despite its different case.
        EXPECT_EQ(getPrivateProfileString(kSection, "Language", "", settingsFile_), "en");
    }
    // Without the mark the system reads the bytes as they are, and finds no key.
    writeBytes(settingsFile_,
               utf16Bytes(u"[Velloran Saver]\r\nPomuru出現率=25\r\n", Order::Little));
    // Without the mark, the units' interleaved zero bytes keep any name from matching, so the
    // default comes back.
    EXPECT_EQ(getPrivateProfileInt(kSection, kKey, kDefault, settingsFile_), kDefault);
}

// Before and after texts are given as units and encoded with utf16Bytes in the row's order, so
// each row's expected output is exact bytes in that order.
struct Utf16WriteCase {
    const char* name;
    Order order;
    std::u16string_view before;
    std::u16string_view after;
};

class ProfileUtf16WriteTest : public ProfileFileTest,
                              public testing::WithParamInterface<Utf16WriteCase> {};

// A write must keep the file in UTF-16 with the same byte order and line endings. The Language
// read-back shows that the neighbouring line in the section survived.
TEST_P(ProfileUtf16WriteTest, WritesInTheFilesOwnEncodingAndLineEndings) {
    writeBytes(settingsFile_, utf16Bytes(GetParam().before, GetParam().order));
    const ProfileWriteResult result =
        writePrivateProfileString(kSection, kKey, "77", settingsFile_);
    EXPECT_TRUE(result.ok) << saveFailureReason(UiLanguage::English, result.failure);
    // In the first row the trailing " ;" after the old value is dropped while the blanks around
    // the equals sign stay.
    EXPECT_EQ(readBytes(settingsFile_), utf16Bytes(GetParam().after, GetParam().order));
    EXPECT_EQ(getPrivateProfileInt(kSection, kKey, kDefault, settingsFile_), 77);
    EXPECT_EQ(getPrivateProfileString(kSection, "Language", "", settingsFile_), "en");
}

// Every unit but the value's stays, a character outside the Basic Multilingual Plane and a
// surrogate without its partner among them.
const Utf16WriteCase kUtf16WriteCases[] = {
    {"ReplacesValueKeepingEveryOtherUnit", Order::Little,
     u"\uFEFF; 星 \U0001F31F \xD800"
     u"x\r\n[Velloran Saver]\r\nLanguage=en\r\nPomuru出現率 = 5 ;\r\n"
     u"[Z]\r\nb=2\r\n",
     u"\uFEFF; 星 \U0001F31F \xD800"
     u"x\r\n[Velloran Saver]\r\nLanguage=en\r\nPomuru出現率 = 77\r\n"
     u"[Z]\r\nb=2\r\n"},
    {"AddsKeyWithTheFilesLfLineEndings", Order::Big,
     u"\uFEFF[Velloran Saver]\nLanguage=en\n\n[Z]\n",
     u"\uFEFF[Velloran Saver]\nLanguage=en\nPomuru出現率=77\n\n[Z]\n"},
    {"AddsSectionAfterALastLineWithoutLineEnding", Order::Little,
     u"\uFEFF[Other]\r\nLanguage=de\r\n[Velloran Saver]\r\nLanguage=en",
     u"\uFEFF[Other]\r\nLanguage=de\r\n[Velloran Saver]\r\nLanguage=en\r\nPomuru出現率=77\r\n"},
};

// Row names become the test names, as in the other suites.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileUtf16WriteTest, testing::ValuesIn(kUtf16WriteCases),
                         [](const testing::TestParamInfo<Utf16WriteCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Failing writes --------------------------------------------------------------------

struct FailureCase {
    const char* name;
    // Builds the files the row needs inside the fixture's empty folder before the write is tried.
    void (*prepare)(const fs::path& folder);
    const char* target;  // relative to the folder
    // Key and value vary so that rows can also trigger rejections of the input itself, not only of
    // the file system.
    std::string_view key;
    std::string_view value;
};

// Combines the fixture with the FailureCase parameter.
class ProfileFailedWriteTest : public ProfileFileTest,
                               public testing::WithParamInterface<FailureCase> {};

TEST_P(ProfileFailedWriteTest, ReportsReasonAndChangesNothing) {
    GetParam().prepare(folder_);
    // A snapshot of names and bytes is taken after preparation, so the check below catches any
    // created, removed or changed entry, temporary files included.
    const auto before = snapshot(folder_);
    const ProfileWriteResult result = writePrivateProfileString(
        kSection, GetParam().key, GetParam().value, (folder_ / GetParam().target).string());
    // The reason text is not checked here; only the failure flag and the unchanged folder are.
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(snapshot(folder_), before);
}

const FailureCase kFailureCases[] = {
    {"PathIsFolder",
     [](const fs::path& folder) {
         // Gives the folder named like the settings file some content, so its removal or
         // replacement would show in the snapshot.
         fs::create_directory(folder / "Mirenza.ini");
         writeBytes(folder / "Mirenza.ini" / "inner", "x");
     },
     "Mirenza.ini", kKey, "6"},
    {"FolderIsRegularFile", [](const fs::path& folder) { writeBytes(folder / "plain", "x"); },
     "plain/Mirenza.ini", kKey, "6"},
    {"FolderMissing", [](const fs::path&) {}, "missing/Mirenza.ini", kKey, "6"},
    {"ReadOnlyFile",
     [](const fs::path& folder) {
         prepareIniFile(folder);
         // Only read bits remain, so the file's owner cannot write it either.
         fs::permissions(folder / "Mirenza.ini", fs::perms::owner_read | fs::perms::group_read);
     },
     "Mirenza.ini", kKey, "6"},
    {"ValueWithLineBreak", prepareIniFile, "Mirenza.ini", kKey, "6\r\n[Other]"},
    {"KeyWithoutShiftJisForm", prepareIniFile, "Mirenza.ini", "\xF0\x9F\x98\x80", "6"},
    // Lines starting so read as a section or a comment: the value could not be read back.
    {"KeyStartingLikeSection", prepareIniFile, "Mirenza.ini", "[Other", "6"},
    {"KeyStartingLikeCommentAfterBlanks", prepareIniFile, "Mirenza.ini", " \t;note", "6"},
    // UTF-16 without a byte-order mark reads byte for byte; a change would mix two encodings.
    {"Utf16WithoutByteOrderMark",
     [](const fs::path& folder) {
         // The same content as a valid file, but without a byte-order mark, so the writer must
         // refuse instead of mixing encodings.
         writeBytes(folder / "Mirenza.ini",
                    utf16Bytes(u"[Velloran Saver]\r\nPomuru出現率=5\r\n", Order::Little));
     },
     "Mirenza.ini", kKey, "6"},
    {"Utf16EndingInHalfAUnit",
     [](const fs::path& folder) {
         // The marked text is six units, or 12 bytes; the extra 'b' makes 13, an odd length that
         // ends in half a unit.
         writeBytes(folder / "Mirenza.ini",
                    utf16Bytes(u"\uFEFF[Z]\r\n", Order::Little) + std::string(1, 'b'));
     },
     "Mirenza.ini", kKey, "6"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileFailedWriteTest, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

// A save killed before its rename leaves its temporary file; the next save clears such files
// and nothing else that merely looks alike.
TEST_F(ProfileFileTest, SaveRemovesTemporaryFilesLeftByAKilledSave) {
    // prepareIniFile leaves a valid settings file in place, so the save below has something to
    // replace.
    prepareIniFile(folder_);
    // Both leftovers are the settings file's name, a dot and six letters or digits.
    for (const char* leftover : {"Mirenza.ini.a1B2c3", "Mirenza.ini.ZZZZZZ"}) {
        writeBytes(folder_ / leftover, "[Velloran Saver]\r\n");
    }
    // Each kept name differs from that form in one way: a three-letter suffix, seven characters, a
    // hyphen, or another base name.
    const std::vector<std::string> kept = {"Mirenza.ini.bak", "Mirenza.ini.a1B2c3d",
                                           "Mirenza.ini.a1-2c3", "Other.ini.a1B2c3"};
    for (const std::string& name : kept) {
        writeBytes(folder_ / name, "keep");
    }

    // ASSERT stops here, because a failed save would make the name check meaningless.
    ASSERT_TRUE(writePrivateProfileString(kSection, kKey, "7", settingsFile_).ok);

    std::vector<std::string> expected = kept;
    expected.push_back("Mirenza.ini");
    // Sorted to match the snapshot, which lists names in order.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names;
    for (const auto& [name, bytes] : snapshot(folder_)) {
        names.push_back(name);
    }
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace mirenza
