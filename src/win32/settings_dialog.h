#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime_services.h"
#include "platform/surface.h"
#include "settings/settings_dialog_logic.h"
#include "settings/settings_location.h"
#include "win32/gdi_text_renderer.h"
#include "win32/window_base.h"

namespace mirenza {

class SettingsDialogControls;
class Win32Runtime;

// The settings dialog, captioned "Mirenza設定", owned by `owner` when it is not null: the sky
// picture, the slider for the appearance rate, OK and Cancel. Its behaviour lives in
// SettingsDialogLogic; this class makes the window, hands the clicks and the slider's moves on
// and shows what the logic decides. The process ends when the dialog closes.
class SettingsDialog : private WindowBase, private SettingsDialogView {
public:
    // Made hidden, its texts and the sky's names in the language, centred on the screen, the
    // slider at the rate read at start-up.
    SettingsDialog(Win32Runtime& runtime, std::string language, std::int32_t appearRate,
                   const SaveTarget& settingsFile, HWND owner);
    ~SettingsDialog() override;

    // Shows the dialog topmost and active, the keyboard focus on OK.
    void show();

private:
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void command(int controlId);
    void paint();
    void close();

    WindowFrame outerFrame() const override;
    void moveTo(Point topLeft) override;
    void showSliderValue(std::int16_t value) override;
    void closeDialog() override;
    void reportSaveFailure(const std::string& message) override;

    RECT outerRect() const;

    ScreenMetrics screen_;
    std::string language_;
    GdiTextRenderer text_;
    Surface background_{0, 0};
    SettingsDialogLogic logic_;
    HWND window_ = nullptr;
    std::unique_ptr<SettingsDialogControls> controls_;
};

// Where a scroll request moves the slider from `value`: arrows by 1, the trough by 10, Home and
// End to the ends; the thumb only once it is let go. Nothing for a request that moves nothing
// (the thumb being dragged, the end of a scroll).
std::optional<std::int32_t> sliderTarget(int request, std::int32_t value,
                                         std::int32_t thumbPosition);

}  // namespace mirenza
