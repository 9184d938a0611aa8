#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <string>

#include "platform/runtime_services.h"
#include "platform/surface.h"
#include "platform/ui_language.h"
#include "qt/qt_text_renderer.h"
#include "settings/settings_dialog_logic.h"

class QScrollBar;

namespace mirenza {

// The settings dialog window: the sky picture, the slider for the appearance rate, OK and
// Cancel. Its behaviour lives in SettingsDialogLogic; this class builds the controls, hands the
// clicks and the slider's changes on and shows what the logic decides.
class SettingsDialog : public QDialog, private SettingsDialogView {
    Q_OBJECT

public:
    // The dialog as stored, its texts and the sky's names in the language: the controls at their
    // places, the slider at its minimum.
    explicit SettingsDialog(std::string language);

    // The load step: centres the dialog on the screen and sets the slider to the rate read at
    // start-up. OK stores into the target's file.
    void load(std::int32_t appearRate, const SaveTarget& settingsFile, const ScreenInfo& screen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Qt places windows in device-independent pixels.
    WindowFrame outerFrame() const override;
    void moveTo(Point topLeft) override;
    void showSliderValue(std::int16_t value) override;
    void closeDialog() override;
    void reportSaveFailure(const std::string& message) override;

    std::string language_;
    QtTextRenderer text_;
    Surface background_{0, 0};
    QImage backgroundImage_;  // over background_'s pixels
    SettingsDialogLogic logic_;
    QScrollBar* rateSlider_;
};

}  // namespace mirenza
