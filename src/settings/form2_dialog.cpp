/*
 * Builds the settings dialog as a parentless, always-on-top window of fixed size, with a title, a
 * close button and the program's icon.
 */
#include "settings/form2_dialog.h"

#include "platform/qt_pictures.h"
#include "startup/program_texts.h"

namespace mirenza {

Form2Dialog::Form2Dialog()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    // The caption is taken by its byte length as UTF-8, so it needs no terminating character.
    setWindowTitle(QString::fromUtf8(kSettingsCaption.data(),
                                     static_cast<qsizetype>(kSettingsCaption.size())));
    setFixedSize(226, 150);
    setWindowIcon(programIcon());
}

}  // namespace mirenza
