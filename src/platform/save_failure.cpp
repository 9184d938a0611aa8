/*
 * Puts into words why a settings save failed: the step that failed, then, when a system error code
 * came with it, a colon and what that error means. The error is worded through its kind where the
 * code falls into one, else through the system's own text, else as a bare number. Each phrase has
 * a Japanese and an English form, picked by the caller's language.
 */
#include "platform/save_failure.h"

#include <string_view>

namespace mirenza {

namespace {

// Every step but CreateFolder has a fixed phrase. CreateFolder takes the generic folder phrase
// after the switch, which saveFailureReason bypasses by naming the folder.
Wording stepWording(SaveStep step) {
    switch (step) {
        case SaveStep::TextHasLineBreak:
            return {"セクション名、キー名または値に改行があります",
                    "the section, the key or the value holds a line break"};
        case SaveStep::TextHasNoShiftJisForm:
            return {"セクション名、キー名または値にシフトJISで表せない文字があります",
                    "the section, the key or the value holds a character that Shift_JIS cannot "
                    "represent"};
        case SaveStep::KeyReadsAsSectionOrComment:
            return {"キー名が「[」か「;」で始まっています", "the key begins with \"[\" or \";\""};
        case SaveStep::FileIsReadOnly:
            return {"設定ファイルは読み取り専用です", "the settings file is read-only"};
        case SaveStep::FileEncodingUnknown:
            return {"設定ファイルの文字コードが分からないため、書き込めません",
                    "the settings file's encoding cannot be told, so it is not written"};
        case SaveStep::OpenFile:
            return {"設定ファイルを開けません", "cannot open the settings file"};
        case SaveStep::InspectFile:
            return {"設定ファイルを調べられません", "cannot examine the settings file"};
        case SaveStep::FileIsAFolder:
            return {"設定ファイルとして使えません：フォルダーです",
                    "cannot use it as the settings file: it is a folder"};
        case SaveStep::FileIsNotRegular:
            return {"設定ファイルが通常のファイルではありません",
                    "the settings file is not a regular file"};
        case SaveStep::ReadFile:
            return {"設定ファイルを読めません", "cannot read the settings file"};
        case SaveStep::FileTooLarge:
            return {"設定ファイルが大きすぎて読み込めません",
                    "the settings file is too large to read"};
        case SaveStep::CreateTemporary:
            return {"一時ファイルを作れません", "cannot create a temporary file"};
        case SaveStep::WriteTemporary:
            return {"一時ファイルに書き込めません", "cannot write the temporary file"};
        case SaveStep::SetPermissions:
            return {"一時ファイルのアクセス権を設定できません",
                    "cannot set the temporary file's permissions"};
        case SaveStep::FlushTemporary:
            return {"一時ファイルをディスクに書き出せません",
                    "cannot write the temporary file out to the disk"};
        case SaveStep::CloseTemporary:
            return {"一時ファイルを閉じられません", "cannot close the temporary file"};
        case SaveStep::ReplaceFile:
            return {"設定ファイルを置き換えられません", "cannot replace the settings file"};
        case SaveStep::CreateFolder:
            break;
    }
    return {"フォルダーを作れません", "cannot create the folder"};
}

// Other gets an empty pair; errorWords never asks for it and falls back to the system's text
// instead.
Wording kindWording(SystemErrorKind kind) {
    switch (kind) {
        case SystemErrorKind::AccessDenied:
            return {"アクセスが拒否されました", "permission denied"};
        case SystemErrorKind::ReadOnlyFileSystem:
            return {"読み取り専用のファイルシステムです", "the file system is read-only"};
        case SystemErrorKind::DiskFull:
            return {"ディスクに空きがありません", "no space left on the disk"};
        case SystemErrorKind::QuotaExceeded:
            return {"ディスクの使用量の上限を超えました", "the disk quota is exceeded"};
        case SystemErrorKind::NotFound:
            return {"ファイルまたはフォルダーがありません", "no such file or folder"};
        case SystemErrorKind::NotAFolder:
            return {"フォルダーではありません", "not a folder"};
        case SystemErrorKind::IsAFolder:
            return {"フォルダーです", "it is a folder"};
        case SystemErrorKind::InUse:
            return {"ほかのプログラムが使用中です", "another program is using it"};
        case SystemErrorKind::NameTooLong:
            return {"名前が長すぎます", "the name is too long"};
        case SystemErrorKind::InputOutput:
            return {"入出力エラーが起きました", "an input/output error occurred"};
        case SystemErrorKind::Other:
            break;
    }
    return {"", ""};
}

// Three sources are tried in order: the program's own phrase for a known kind, the system's text
// for the code, and last the number itself.
std::string errorWords(UiLanguage language, std::uint32_t code) {
    const SystemErrorKind kind = systemErrorKindOf(code);
    if (kind != SystemErrorKind::Other) {
        return std::string(kindWording(kind).in(language));
    }
    std::string words = systemErrorWords(language, code);
    // An empty result is taken to mean the system had no words for the code in this language.
    if (!words.empty()) {
        return words;
    }
    // Example: an English report for code 1234 of kind Other with no system text reads "system
    // error 1234".
    return (language == UiLanguage::Japanese ? "システムエラー " : "system error ") +
           std::to_string(code);
}

}  // namespace

// Example: CreateFolder for folder "C:\Data" with systemError 0 in English gives: cannot create
// the folder "C:\Data", with nothing after it.
std::string saveFailureReason(UiLanguage language, const SaveFailure& failure) {
    const bool japanese = language == UiLanguage::Japanese;
    std::string reason;
    if (failure.step == SaveStep::CreateFolder) {
        // The folder named is the one whose creation failed, not the whole path to the settings
        // file.
        reason = japanese ? "フォルダー「" + failure.folder + "」を作れません"
                          : "cannot create the folder \"" + failure.folder + "\"";
    } else {
        reason = stepWording(failure.step).in(language);
    }
    // Zero means no system error came with the failure, so the step's phrase stands alone. The
    // Japanese form joins with a full-width colon and no space.
    if (failure.systemError != 0) {
        reason += japanese ? "：" : ": ";
        reason += errorWords(language, failure.systemError);
    }
    return reason;
}

}  // namespace mirenza
