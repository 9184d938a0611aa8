/*
 * Words each run-time fault in Japanese and English, builds the report that puts a prefix before
 * it and appends any detail, and turns whatever exception is being handled into a failure to
 * report. RunTimeError's constructor uses the same report builder, in English, for what(), so logs
 * and the English report read alike.
 */
#include "platform/run_time_error.h"

#include <exception>
#include <new>
#include <string_view>

namespace mirenza {

namespace {

// Each fault maps to a Japanese and an English phrase. Unexpected, and any value that names no
// case, falls through to the generic wording after the switch.
Wording wordingOf(RunTimeFault fault) {
    switch (fault) {
        case RunTimeFault::Overflow:
            return {"オーバーフローしました", "Overflow"};
        case RunTimeFault::FloatingPointFault:
            return {"浮動小数点演算エラーです", "Floating-point fault"};
        case RunTimeFault::OutOfMemory:
            return {"メモリが不足しています", "Out of memory"};
        case RunTimeFault::TextNotInCodePage932:
            return {"文字コードを変換できません", "Text cannot be converted to code page 932"};
        case RunTimeFault::TextTooLongForTheSystem:
            return {"文字列が長すぎてシステムに渡せません", "Text too long to hand to the system"};
        case RunTimeFault::SurfaceSizeInvalid:
            return {"サーフェスの大きさが不正です", "Invalid surface size"};
        case RunTimeFault::PixelOutsideSurface:
            return {"座標がサーフェスの外です", "Pixel outside the surface"};
        case RunTimeFault::RasterOperationUnknown:
            return {"不明なラスタ演算です", "Unknown raster operation"};
        case RunTimeFault::StretchModeUnknown:
            return {"不明な伸縮モードです", "Unknown stretch mode"};
        case RunTimeFault::ReductionOutOfRange:
            return {"縮小の範囲が不正です", "Reduction out of range"};
        case RunTimeFault::ResamplingOutOfRange:
            return {"再標本化の範囲が不正です", "Resampling out of range"};
        case RunTimeFault::SkyColumnsOutOfRange:
            return {"空を描く範囲が不正です", "Sky columns out of range"};
        case RunTimeFault::CatalogueNotACatalogue:
            return {"星のカタログの形式が違います", "Not a star catalogue"};
        case RunTimeFault::CatalogueMalformed:
            return {"星のカタログが壊れています", "The star catalogue is malformed"};
        case RunTimeFault::CatalogueValueNotExact:
            return {"星のカタログに正確に収められない値です",
                    "The compact catalogue cannot hold this value exactly"};
        case RunTimeFault::SaucerSheetMalformed:
            return {"円盤の絵の大きさが不正です", "The large saucer sheet is not 4 x 2 cells"};
        case RunTimeFault::PictureUnknown:
            return {"不明な画像です", "Unknown picture"};
        case RunTimeFault::PictureMissing:
            return {"プログラムに組み込まれた画像がありません",
                    "A picture built into the program is missing"};
        case RunTimeFault::PictureNotDecodable:
            return {"プログラムに組み込まれた画像を読み込めません",
                    "A picture built into the program cannot be decoded"};
        case RunTimeFault::ControlUnknown:
            return {"設定ダイアログにないコントロールです",
                    "The settings dialog has no such control"};
        case RunTimeFault::BootClockUnreadable:
            return {"起動からの時間を読めません", "The clock since boot cannot be read"};
        case RunTimeFault::PrimaryMonitorNotFound:
            return {"プライマリモニターが見つかりません", "The primary monitor cannot be found"};
        case RunTimeFault::WindowClassNotRegistered:
            return {"ウィンドウクラスを登録できません", "A window class cannot be registered"};
        case RunTimeFault::WindowNotCreated:
            return {"ウィンドウを作成できません", "A window cannot be created"};
        case RunTimeFault::FontNotCreated:
            return {"フォントを作成できません", "A font cannot be made"};
        case RunTimeFault::TimerNotStarted:
            return {"タイマーを開始できません", "A timer cannot be started"};
        case RunTimeFault::SkyNamesWithoutDeviceContext:
            return {"空の名前を描くデバイスコンテキストがありません",
                    "No device context to set the names of the sky"};
        case RunTimeFault::SkyNamesWithoutFont:
            return {"空の名前を描くフォントがありません", "No font to set the names of the sky"};
        case RunTimeFault::Unexpected:
            break;
    }
    return {"予期しないエラーです", "Unexpected error"};
}

}  // namespace

// Base classes are initialised before members, so the message is built from detail before failure_
// moves it away.
RunTimeError::RunTimeError(RunTimeFault fault, std::string detail)
    : std::runtime_error(runTimeErrorMessage(UiLanguage::English, {fault, detail})),
      failure_{fault, std::move(detail)} {}

// The bare throw rethrows the exception currently being handled so that the catch clauses can sort
// it by type. If no exception is being handled, the language calls std::terminate.
RunTimeFailure currentFailure() {
    try {
        throw;
    } catch (const RunTimeError& error) {
        return error.failure();
    } catch (const std::bad_alloc&) {
        // A std::bad_alloc thrown anywhere, not only by the program's own code, becomes the
        // OutOfMemory fault.
        return {RunTimeFault::OutOfMemory, {}};
    } catch (...) {
        // Any other type, including std::exception subclasses other than RunTimeError, ends up as
        // Unexpected with no detail.
        return {RunTimeFault::Unexpected, {}};
    }
}

// Example: Overflow with detail "12" in English gives "Run-time error: Overflow (12)".
std::string runTimeErrorMessage(UiLanguage language, const RunTimeFailure& failure) {
    // The prefix is picked by language just like the fault's words, so the report never mixes
    // languages.
    constexpr Wording kPrefix{"実行時エラー: ", "Run-time error: "};
    std::string message(kPrefix.in(language));
    message.append(wordingOf(failure.fault).in(language));
    // Detail is appended as it stands in both languages, and when it is empty the parentheses are
    // left off.
    if (!failure.detail.empty()) {
        message.append(" (").append(failure.detail).append(")");
    }
    return message;
}

}  // namespace mirenza
