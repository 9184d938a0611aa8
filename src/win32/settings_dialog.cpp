#include "win32/settings_dialog.h"

#include <commctrl.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/run_time_error.h"
#include "platform/wide_text.h"
#include "sky/built_in_catalogue.h"
#include "sky/preview_picture.h"
#include "win32/paint_surface.h"
#include "win32/resource_ids.h"
#include "win32/settings_dialog_controls.h"
#include "win32/win32_runtime.h"

namespace mirenza {

namespace {

constexpr std::int32_t kLineStep = 1;
constexpr std::int32_t kPageStep = 10;

// A fixed frame with a close box, neither minimise nor maximise box.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kDialogExStyle = WS_EX_TOPMOST;

// A dialog box template without controls: they are made afterwards at their places in device
// pixels, which a template's dialog units cannot say.
std::vector<WORD> emptyDialogTemplate(std::wstring_view caption) {
    std::vector<WORD> words = {
        LOWORD(kDialogStyle),
        HIWORD(kDialogStyle),
        LOWORD(kDialogExStyle),
        HIWORD(kDialogExStyle),
        0,  // controls
        0,
        0,
        0,
        0,  // place and size, set once the controls are made
        0,  // no menu
        0,  // the system's dialog class
    };
    words.insert(words.end(), caption.begin(), caption.end());
    words.push_back(0);
    return words;
}

LONG_PTR programIcon(int sizeMetricX, int sizeMetricY) {
    return reinterpret_cast<LONG_PTR>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(MIRENZA_ICON), IMAGE_ICON,
                     ::GetSystemMetrics(sizeMetricX), ::GetSystemMetrics(sizeMetricY), LR_SHARED));
}

// The window's icons serve its title bar, its taskbar button and Alt-Tab; the shell asks the
// window class for them when the window is too busy to answer. The class is this process's own
// copy of the system's dialog class, whose other windows are Mirenza's message boxes.
void setIcons(HWND window) {
    const LONG_PTR big = programIcon(SM_CXICON, SM_CYICON);
    const LONG_PTR small = programIcon(SM_CXSMICON, SM_CYSMICON);
    ::SendMessageW(window, WM_SETICON, ICON_BIG, big);
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, small);
    ::SetClassLongPtrW(window, GCLP_HICON, big);
    ::SetClassLongPtrW(window, GCLP_HICONSM, small);
}

// Sets the outer size so that the client area has the size asked for, whatever the frame.
void setClientSize(HWND window, SIZE client) {
    RECT outer{};
    RECT inner{};
    ::GetWindowRect(window, &outer);
    ::GetClientRect(window, &inner);
    ::SetWindowPos(window, nullptr, 0, 0,
                   client.cx + (outer.right - outer.left) - (inner.right - inner.left),
                   client.cy + (outer.bottom - outer.top) - (inner.bottom - inner.top),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

std::optional<std::int32_t> sliderTarget(int request, std::int32_t value,
                                         std::int32_t thumbPosition) {
    switch (request) {
        case SB_LINELEFT:
            return value - kLineStep;
        case SB_LINERIGHT:
            return value + kLineStep;
        case SB_PAGELEFT:
            return value - kPageStep;
        case SB_PAGERIGHT:
            return value + kPageStep;
        case SB_LEFT:
            return SettingsDialogLogic::kSliderMinimum;
        case SB_RIGHT:
            return SettingsDialogLogic::kSliderMaximum;
        case SB_THUMBPOSITION:
            return thumbPosition;
        default:
            return std::nullopt;
    }
}

SettingsDialog::SettingsDialog(Win32Runtime& runtime, std::string language, std::int32_t appearRate,
                               const SaveTarget& settingsFile, HWND owner)
    : WindowBase(runtime),
      screen_(runtime.screenMetrics()),
      language_(std::move(language)),
      logic_(*this, uiLanguageFor(language_)) {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&classes);
    const std::vector<WORD> dialogTemplate = emptyDialogTemplate(toWide(kSettingsCaption));
    window_ = createDialog(*reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()), owner);
    if (window_ == nullptr) {
        throw RunTimeError(RunTimeFault::WindowNotCreated);
    }
    controls_ =
        std::make_unique<SettingsDialogControls>(window_, screen_, uiLanguageFor(language_));
    const SIZE client = settingsDialogClientSize(screen_);
    setClientSize(window_, client);
    background_ = drawDialogBackground(builtInCatalogue(), text_, language_, client.cx, client.cy);
    setIcons(window_);
    logic_.load(appearRate, settingsFile, runtime);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::show() {
    ::SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // Nobody else gives a new window the keyboard: without a window manager, nor when a
    // control panel started the program.
    ::SetForegroundWindow(window_);
    ::SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(controls_->okButton()), TRUE);
}

LRESULT SettingsDialog::handle(HWND /*window*/, UINT message, WPARAM wParam, LPARAM lParam) {
    // Until its controls are made the dialog answers nothing itself: the focus goes to OK once
    // it shows, and there is nothing to colour or draw yet.
    if (controls_ == nullptr) {
        return FALSE;
    }
    switch (message) {
        case WM_COMMAND:
            command(LOWORD(wParam));
            return TRUE;
        case WM_HSCROLL:
            if (const std::optional<std::int32_t> target =
                    sliderTarget(LOWORD(wParam), logic_.sliderValue(), HIWORD(wParam))) {
                logic_.moveSlider(*target);
            }
            return TRUE;
        case WM_CTLCOLORSTATIC:
            return reinterpret_cast<INT_PTR>(controls_->colourLabel(reinterpret_cast<HWND>(lParam),
                                                                    reinterpret_cast<HDC>(wParam)));
        case WM_DRAWITEM:
            controls_->drawRateCaption(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_CTLCOLORDLG:
            return reinterpret_cast<INT_PTR>(::GetStockObject(BLACK_BRUSH));
        case WM_PAINT:
            paint();
            return TRUE;
        case WM_CLOSE:
            close();
            return TRUE;
        default:
            return FALSE;
    }
}

// Escape and the close box arrive as IDCANCEL, like the Cancel button; Enter with the focus on
// the slider arrives as IDOK, which no button answers to.
void SettingsDialog::command(int controlId) {
    switch (controlId) {
        case SettingsDialogControls::kOkButtonId:
            logic_.ok();
            break;
        case SettingsDialogControls::kCancelButtonId:
            close();
            break;
        default:
            break;
    }
}

// The sky drawn at the client area's size, whatever the resolution.
void SettingsDialog::paint() {
    PAINTSTRUCT painting{};
    const HDC dc = ::BeginPaint(window_, &painting);
    paintSurface(dc, background_);
    ::EndPaint(window_, &painting);
}

void SettingsDialog::close() {
    destroyWindow(std::exchange(window_, nullptr));
    runtime().endProcess(0);
}

RECT SettingsDialog::outerRect() const {
    RECT outer{};
    ::GetWindowRect(window_, &outer);
    return outer;
}

// Windows are placed in device pixels.
WindowFrame SettingsDialog::outerFrame() const {
    const RECT outer = outerRect();
    return {outer.right - outer.left, outer.bottom - outer.top, 1.0F};
}

void SettingsDialog::moveTo(Point topLeft) {
    ::SetWindowPos(window_, nullptr, topLeft.x, topLeft.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SettingsDialog::showSliderValue(std::int16_t value) {
    ::SetScrollPos(controls_->rateSlider(), SB_CTL, value, TRUE);
}

void SettingsDialog::closeDialog() {
    close();
}

// Owned by the dialog, which stays open underneath for another try or Cancel.
void SettingsDialog::reportSaveFailure(const std::string& message) {
    ::MessageBoxW(window_, toWide(message).c_str(), L"Mirenza", MB_OK | MB_ICONWARNING);
}

}  // namespace mirenza
