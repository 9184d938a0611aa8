// Settings files no editor should produce: each one reads as a number or as the default, and
// saving the rate into it changes only the rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hardening/hardening_settings.h"
#include "platform/profile_file.h"
#include "settings/settings_file.h"
#include "support/temp_settings_folder.h"

namespace mirenza {
namespace {

using namespace std::string_literals;
using hardening::kKeyShiftJis;

constexpr std::size_t kTenMegabytes = 10 << 20;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
const std::string kSection = "[Velloran Saver]\r\n";
const std::string kKey(kKeyShiftJis);
const std::string kKeyUtf8(kAppearRateKey);
const std::string kNewEntry = kKey + "=55\r\n";

// Bytes given as pieces, some repeated, so that the table stays small until a test builds the
// one file it needs.
struct Piece {
    Piece(std::string bytes, std::size_t times = 1) : bytes(std::move(bytes)), times(times) {}
    Piece(const char* bytes) : Piece(std::string(bytes)) {}
    std::string bytes;
    std::size_t times;
};
using Pieces = std::vector<Piece>;

std::string joined(const Pieces& pieces) {
    std::string bytes;
    for (const Piece& piece : pieces) {
        for (std::size_t i = 0; i < piece.times; ++i) {
            bytes += piece.bytes;
        }
    }
    return bytes;
}

// A file is head + old + tail; saving 55 turns it into head + written + tail.
struct BadFileCase {
    std::string name;
    Pieces head;
    Pieces old;
    Pieces tail;
    std::int32_t rate;  // what reading gives
    std::string written;
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

BadFileCase valueCase(std::string name, Pieces head, Pieces value, Pieces tail, std::int32_t rate) {
    return {std::move(name), std::move(head), std::move(value), std::move(tail), rate, "55"};
}

BadFileCase keyAddedCase(std::string name, Pieces file, std::string added) {
    return {std::move(name), std::move(file), {}, {}, kDefaultAppearRate, std::move(added)};
}

// Comment, blank and other lines, one a near miss of the key; it ends in a line that is not
// blank, so that a key added to the section goes after all of it.
const std::string kFillerLines = "; note \x83\x6C\r\n \t\r\nentry = 1\r\nPomuru=2\r\n";
const Piece kTenMegabytesOfLines(kFillerLines, kTenMegabytes / kFillerLines.size() + 1);

const BadFileCase kBadFiles[] = {
    valueCase("TenMegabytesBeforeTheKey", {kSection, kTenMegabytesOfLines, kKey + "="}, {"25"},
              {"\r\n"}, 25),
    keyAddedCase("TenMegabytesWithoutTheKey", {kSection, kTenMegabytesOfLines}, kNewEntry),
    valueCase("TenMegabyteLineBeforeTheKey",
              {kSection, "blob=", Piece("x", kTenMegabytes), "\r\n" + kKey + "="}, {"25"}, {"\r\n"},
              25),
    valueCase("MegabyteOfDigitsSaturates", {kSection + kKey + "="}, {Piece("9", 1 << 20)}, {"\r\n"},
              kMax),
    valueCase("NulBytesBeforeTheKey", {kSection + "\0\0[\0]\r\n\0=7\r\n"s + kKey + "="}, {"25"},
              {"\r\n"}, 25),
    valueCase("NulByteInsideTheValue", {kSection + kKey + "="},
              {"2\0"
               "5"s},
              {"\r\n"}, 2),
    keyAddedCase("NulByteInsideTheKeyName", {kSection + "Pomuru\0\x8F\x6F\x8C\xBB\x97\xA6=25\r\n"s},
                 kNewEntry),
    keyAddedCase("NulByteAfterTheKeyName", {kSection + kKey + "\0=25\r\n"s}, kNewEntry),
    valueCase("InvalidShiftJisBeforeTheKey",
              {kSection + "\x81\r\n\xFC\xFC\xFC=1\r\n\x85\x40\xA0\xFD=2\r\n" + kKey + "="}, {"25"},
              {"\r\n"}, 25),
    keyAddedCase("StrayLeadByteAfterTheKeyName", {kSection + kKey + "\x81=25\r\n"}, kNewEntry),
    keyAddedCase("KeyCutInsideADoubleByteCharacterAtTheEnd", {kSection + "Pomuru\x8F"},
                 "\r\n" + kNewEntry),
    valueCase("InvalidUtf8BeforeTheKey",
              {kSection +
               "\xC3\x28=1\r\n\xC0\xAF=2\r\n\xED\xA0\x80=3\r\n\xF8\x88\x80\x80\x80=4\r\n"
               "Pomuru\xE5\x87=5\r\n" +
               kKeyUtf8 + "="},
              {"25"}, {"\r\n"}, 25),
    valueCase("NoFinalLineEnding", {kSection + kKey + "="}, {"25"}, {}, 25),
    keyAddedCase("NoFinalLineEndingWithoutTheKey", {kSection + "a=1"}, "\r\n" + kNewEntry),
    valueCase("KeyTwiceFirstWins", {kSection + kKey + "="}, {"25"}, {"\r\n" + kKey + "=60\r\n"},
              25),
    valueCase("KeyTwiceUtf8FirstWins", {kSection + kKeyUtf8 + "="}, {"25"},
              {"\r\n" + kKey + "=60\r\n"}, 25),
    valueCase("ValueSaturatesHigh", {kSection + kKey + "="}, {"99999999999999"}, {"\r\n"}, kMax),
    valueCase("ValueSaturatesLow", {kSection + kKey + "="}, {"-99999999999999"}, {"\r\n"}, kMin),
    // Lines end at LF only: this is one line, the section header, without the key.
    keyAddedCase("CarriageReturnsOnly", {"[Velloran Saver]\r" + kKey + "=25\r"},
                 "\r\n" + kNewEntry),
};

// Where two byte strings part, so that a failure does not print megabytes.
std::string firstDifference(std::string_view actual, std::string_view expected) {
    const auto parting =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
    return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
           ", first difference at byte " + std::to_string(parting - actual.begin());
}

class BadSettingsFileTest : public testing::TestWithParam<BadFileCase>,
                            protected TempSettingsFolder {};

TEST_P(BadSettingsFileTest, ReadsTheNumberOrTheDefaultAndSavingChangesOnlyTheRate) {
    const BadFileCase& c = GetParam();
    const std::string head = joined(c.head);
    const std::string tail = joined(c.tail);
    writeBytes(settingsFile_, head + joined(c.old) + tail);
    EXPECT_EQ(
        getPrivateProfileInt(kSettingsSection, kAppearRateKey, kDefaultAppearRate, settingsFile_),
        c.rate);

    const ProfileWriteResult result =
        writePrivateProfileString(kSettingsSection, kAppearRateKey, "55", settingsFile_);
    ASSERT_TRUE(result.ok) << saveFailureReason(UiLanguage::English, result.failure);
    const std::string expected = head + c.written + tail;
    const std::string actual = readBytes(settingsFile_);
    EXPECT_TRUE(actual == expected) << firstDifference(actual, expected);
    EXPECT_EQ(
        getPrivateProfileInt(kSettingsSection, kAppearRateKey, kDefaultAppearRate, settingsFile_),
        55);
    EXPECT_EQ(snapshot(folder_).size(), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Files, BadSettingsFileTest, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFileCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace mirenza
