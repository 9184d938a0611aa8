// What the report of a run-time error says: wholly in one language, whichever the fault.
#include "platform/run_time_error.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <stdexcept>
#include <string>

namespace mirenza {
namespace {

// The first test treats the faults as the integers 0 through this value, one message per integer,
// so the count of distinct messages it expects is this value plus one.
constexpr auto kLastFault = static_cast<int>(RunTimeFault::Unexpected);

// Only ASCII letters are tested; every byte of a UTF-8 encoded Japanese character is 0x80 or
// above, so none of them falls in these ranges whether char is signed or not.
bool hasLatinLetter(const std::string& text) {
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return true;
        }
    }
    return false;
}

bool isAscii(const std::string& text) {
    for (const char c : text) {
        // The cast matters because plain char may be signed, and then a UTF-8 lead or trail byte
        // would be negative and pass a plain comparison with 0x80.
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

TEST(RunTimeErrorMessage, EveryFaultIsWordedInEachLanguageAloneAndApartFromTheOthers) {
    std::set<std::string> japanese;
    std::set<std::string> english;
    for (int fault = 0; fault <= kLastFault; ++fault) {
        const RunTimeFailure failure{static_cast<RunTimeFault>(fault), {}};
        const std::string inJapanese = runTimeErrorMessage(UiLanguage::Japanese, failure);
        const std::string inEnglish = runTimeErrorMessage(UiLanguage::English, failure);
        // rfind starting at position 0 can only match at index 0, so a result of 0 means the
        // message begins with the prefix.
        EXPECT_EQ(inJapanese.rfind("実行時エラー: ", 0), 0u) << inJapanese;
        EXPECT_FALSE(hasLatinLetter(inJapanese)) << "fault " << fault << ": " << inJapanese;
        EXPECT_EQ(inEnglish.rfind("Run-time error: ", 0), 0u) << inEnglish;
        EXPECT_TRUE(isAscii(inEnglish)) << "fault " << fault << ": " << inEnglish;
        // After the prefix, a sentence that starts with a capital.
        const char first = inEnglish[std::string("Run-time error: ").size()];
        EXPECT_TRUE(first >= 'A' && first <= 'Z') << inEnglish;
        japanese.insert(inJapanese);
        english.insert(inEnglish);
    }
    // A set keeps one copy of equal strings, so its size reaches the fault count only if no two
    // faults share a wording in that language.
    EXPECT_EQ(japanese.size(), static_cast<std::size_t>(kLastFault + 1));
    EXPECT_EQ(english.size(), static_cast<std::size_t>(kLastFault + 1));
}

TEST(RunTimeErrorMessage, TheDetailFollowsInBrackets) {
    const RunTimeFailure failure{RunTimeFault::PictureNotDecodable,
                                 "star-sky.png, GetFrame 0x88982F50"};
    // The detail is appended verbatim after a space and inside parentheses, identically in both
    // languages.
    EXPECT_EQ(runTimeErrorMessage(UiLanguage::English, failure),
              "Run-time error: A picture built into the program cannot be decoded "
              "(star-sky.png, GetFrame 0x88982F50)");
    EXPECT_EQ(runTimeErrorMessage(UiLanguage::Japanese, failure),
              "実行時エラー: プログラムに組み込まれた画像を読み込めません "
              "(star-sky.png, GetFrame 0x88982F50)");
    // Built without a detail, the error's what() gives the English wording with nothing appended.
    EXPECT_STREQ(RunTimeError(RunTimeFault::Overflow).what(), "Run-time error: Overflow");
}

TEST(RunTimeErrorMessage, WhatIsBeingHandledBecomesAFault) {
    const auto failureOf = [](auto raise) {
        try {
            raise();
        } catch (...) {
            // currentFailure is called inside the catch block, where an exception is being
            // handled; if raise returns normally, a default failure comes back instead.
            return currentFailure();
        }
        return RunTimeFailure{};
    };
    EXPECT_EQ(failureOf([] { throw RunTimeError(RunTimeFault::PictureMissing, "mirenza.ico"); }),
              (RunTimeFailure{RunTimeFault::PictureMissing, "mirenza.ico"}));
    EXPECT_EQ(failureOf([] { throw std::bad_alloc(); }).fault, RunTimeFault::OutOfMemory);
    // Any exception that is neither a RunTimeError nor bad_alloc, standard or not, becomes
    // Unexpected with an empty detail, so a library's own text never reaches the message.
    EXPECT_EQ(failureOf([] { throw std::out_of_range("a library's own words"); }),
              (RunTimeFailure{RunTimeFault::Unexpected, {}}));
    EXPECT_EQ(failureOf([] { throw 42; }).fault, RunTimeFault::Unexpected);
}

}  // namespace
}  // namespace mirenza
