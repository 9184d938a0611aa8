#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace mirenza::test {

// One run of the real Mirenza.scr, started from a test and ended with it.
class ProgramRun {
public:
    ProgramRun(const std::wstring& program, const std::wstring& arguments);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool started() const { return process_ != nullptr; }
    // The run's exit status once it has ended within the time; nothing while it still runs.
    std::optional<DWORD> waitForExit(DWORD milliseconds) const;
    DWORD processId() const { return processId_; }

private:
    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
};

// A top-level window of the process with exactly this class and caption, waited for; null when
// none shows within the time.
HWND waitForWindow(DWORD processId, const wchar_t* windowClass, const wchar_t* caption,
                   DWORD milliseconds = 10000);

// A child control as another process sees it through the Win32 API.
struct Control {
    HWND window;
    std::wstring windowClass;
    std::wstring text;
    RECT place;  // in the dialog's client coordinates
    bool visible;
};

std::vector<Control> controlsOf(HWND dialog);
// The control with this text; fails the test when there is none.
Control controlWithText(const std::vector<Control>& controls, const std::wstring& text);
Control controlOfClass(const std::vector<Control>& controls, const std::wstring& name);

std::wstring windowText(HWND window);
RECT clientRectOnScreen(HWND window);

// Presses a button without waiting for what the press does (a message box would keep a sent
// press from returning).
void pressButton(HWND button);
// Asks the dialog to scroll its slider as the scroll bar itself would.
void sendScroll(HWND dialog, HWND slider, WORD request, WORD thumbPosition = 0);

// Input as a user makes it, to the window under the pointer or with the keyboard.
void pressKey(WORD virtualKey);
void movePointer(POINT onScreen);
void pressPointer();
void releasePointer();

// The window that has the keyboard focus in the thread of `window`.
HWND focusOf(HWND window);

// Handles the messages of the test's own windows, which the program's windows may talk to.
void pumpMessages();

// Polls until the condition holds or the time is up; true when it held.
template <typename Condition>
bool eventually(Condition condition, DWORD milliseconds = 5000) {
    for (DWORD waited = 0;; waited += 50) {
        if (condition()) {
            return true;
        }
        if (waited >= milliseconds) {
            return false;
        }
        pumpMessages();
        ::Sleep(50);
    }
}

// Files as bytes.
std::optional<std::string> readFileBytes(const std::wstring& path);
void writeFileBytes(const std::wstring& path, const std::string& bytes);
bool pathExists(const std::wstring& path);
// Removes a file or an empty folder, if there is one.
void removePath(const std::wstring& path);

std::wstring folderOf(const std::wstring& path);
std::wstring environmentVariable(const wchar_t* name);
std::string narrow(const std::wstring& text);

}  // namespace mirenza::test
