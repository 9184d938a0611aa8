/*
 * Drives another process's windows from a test. ProgramRun starts the program and ends it, if
 * needed, when the object is destroyed. waitForWindow polls top-level windows for one of that
 * process with the wanted class and caption. controlsOf lists the dialog's child controls with
 * their class, text, place and visibility. The input helpers either send messages straight to a
 * window or synthesize keyboard and mouse events, pausing after each event. The file and
 * environment helpers take wide paths and report failures through gtest.
 */
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace mirenza::test {

// The program path is quoted as the first token, so paths with spaces survive, and CreateProcessW
// gets a writable buffer through data(). On failure the constructor returns before storing a
// process handle.
ProgramRun::ProgramRun(const std::wstring& program, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty()) {
        commandLine += L" " + arguments;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started)) {
        ADD_FAILURE() << "cannot start " << narrow(program) << ": error " << ::GetLastError();
        return;
    }
    ::CloseHandle(started.hThread);
    process_ = started.hProcess;
    processId_ = started.dwProcessId;
}

ProgramRun::~ProgramRun() {
    if (process_ == nullptr) {
        return;
    }
    // A zero wait only tests whether the process has ended. If it is still running, it is
    // terminated with code 99 and waited on for up to 10 seconds before its handle is closed.
    if (!waitForExit(0)) {
        ::TerminateProcess(process_, 99);
        ::WaitForSingleObject(process_, 10000);
    }
    ::CloseHandle(process_);
}

// Returns nullopt both when nothing was started and when the wait times out. Otherwise it returns
// the process's exit code.
std::optional<DWORD> ProgramRun::waitForExit(DWORD milliseconds) const {
    if (process_ == nullptr || ::WaitForSingleObject(process_, milliseconds) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD status = 0;
    ::GetExitCodeProcess(process_, &status);
    return status;
}

namespace {

struct WindowSearch {
    DWORD processId;
    const wchar_t* windowClass;
    const wchar_t* caption;
    HWND found = nullptr;
};

// Returning FALSE stops the enumeration at the first visible match. Class names longer than 63
// characters are cut off, so such a class never matches.
BOOL CALLBACK matchTopLevel(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<WindowSearch*>(search);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    wchar_t windowClass[64] = {};
    ::GetClassNameW(window, windowClass, 64);
    if (processId == wanted.processId && windowText(window) == wanted.caption &&
        std::wstring(windowClass) == wanted.windowClass && ::IsWindowVisible(window)) {
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

// The rectangle is mapped from screen coordinates to its parent's client coordinates, so place is
// relative to the containing window.
BOOL CALLBACK collectChild(HWND window, LPARAM controls) {
    wchar_t windowClass[64] = {};
    ::GetClassNameW(window, windowClass, 64);
    RECT place{};
    ::GetWindowRect(window, &place);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    reinterpret_cast<std::vector<Control>*>(controls)->push_back(
        {window, windowClass, windowText(window), place, ::IsWindowVisible(window) != FALSE});
    return TRUE;
}

// Sleeps 150 ms after every event, including each key's press and release.
void sendInput(INPUT input) {
    ::SendInput(1, &input, sizeof input);
    // The target runs in another process: give it the time to take the input.
    ::Sleep(150);
}

INPUT mouseInput(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

}  // namespace

void pumpMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::DispatchMessageW(&message);
    }
}

// Returns null if no match has turned up by the time polling ends, because found is set only on a
// match.
HWND waitForWindow(DWORD processId, const wchar_t* windowClass, const wchar_t* caption,
                   DWORD milliseconds) {
    WindowSearch search{processId, windowClass, caption};
    eventually(
        [&] {
            ::EnumWindows(matchTopLevel, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        milliseconds);
    return search.found;
}

std::vector<Control> controlsOf(HWND dialog) {
    std::vector<Control> controls;
    ::EnumChildWindows(dialog, collectChild, reinterpret_cast<LPARAM>(&controls));
    return controls;
}

// Returns the first control with exactly that text. If none has it, the test gets a non-fatal
// failure and an empty Control, so it goes on.
Control controlWithText(const std::vector<Control>& controls, const std::wstring& text) {
    for (const Control& control : controls) {
        if (control.text == text) {
            return control;
        }
    }
    ADD_FAILURE() << "no control with the text " << narrow(text);
    return Control{};
}

// Class names are compared without regard to letter case.
Control controlOfClass(const std::vector<Control>& controls, const std::wstring& name) {
    for (const Control& control : controls) {
        if (_wcsicmp(control.windowClass.c_str(), name.c_str()) == 0) {
            return control;
        }
    }
    ADD_FAILURE() << "no control of the class " << narrow(name);
    return Control{};
}

// WM_GETTEXT, unlike GetWindowTextW, asks the control itself, also in another process.
std::wstring windowText(HWND window) {
    // Text is cut to 255 characters. If the control hangs or takes more than 2 seconds, the buffer
    // stays empty and the result is "".
    wchar_t text[256] = {};
    ::SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                          2000, nullptr);
    return text;
}

// Maps the client area's two corners to screen coordinates.
RECT clientRectOnScreen(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// BM_CLICK is posted, so the call returns without waiting for the click to be handled.
void pressButton(HWND button) {
    ::PostMessageW(button, BM_CLICK, 0, 0);
}

// Sends the scroll request in the low word and the thumb position in the high word, with the
// slider as the sender, as the dialog would receive them from the slider.
void sendScroll(HWND dialog, HWND slider, WORD request, WORD thumbPosition) {
    ::SendMessageW(dialog, WM_HSCROLL, MAKEWPARAM(request, thumbPosition),
                   reinterpret_cast<LPARAM>(slider));
}

// Sends a press and then a release of the same key.
void pressKey(WORD virtualKey) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    sendInput(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    sendInput(input);
}

void movePointer(POINT onScreen) {
    // Absolute positions run from 0 to 65535 over the primary screen.
    INPUT input = mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    // For example, x 960 on a screen 1920 wide gives 960 × 65536 / 1920 + 1 = 32769.
    input.mi.dx = MulDiv(onScreen.x, 65536, ::GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(onScreen.y, 65536, ::GetSystemMetrics(SM_CYSCREEN)) + 1;
    sendInput(input);
}

void pressPointer() {
    sendInput(mouseInput(MOUSEEVENTF_LEFTDOWN));
}

void releasePointer() {
    sendInput(mouseInput(MOUSEEVENTF_LEFTUP));
}

// Returns the focus of the thread that owns the window, which may be one of its controls rather
// than the window itself.
HWND focusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// Returns nullopt when the file cannot be opened, and otherwise all its bytes unchanged.
std::optional<std::string> readFileBytes(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Replaces any existing contents. A failed write ends only this helper, not the calling test.
void writeFileBytes(const std::wstring& path, const std::string& bytes) {
    std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    file << bytes;
    ASSERT_TRUE(file.good()) << "cannot write " << narrow(path);
}

bool pathExists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A missing path is ignored. Folders are removed with RemoveDirectoryW, which succeeds only on an
// empty folder.
void removePath(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    const BOOL removed = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                             ? ::RemoveDirectoryW(path.c_str())
                             : ::DeleteFileW(path.c_str());
    ASSERT_TRUE(removed) << "cannot remove " << narrow(path);
}

// With no separator, find_last_of gives npos and the whole path comes back.
std::wstring folderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L"\\/"));
}

std::wstring environmentVariable(const wchar_t* name) {
    wchar_t value[1024] = {};
    const DWORD length = ::GetEnvironmentVariableW(name, value, 1024);
    // A value of 1024 or more characters comes back empty, just as an unset variable does.
    return length < 1024 ? std::wstring(value, length) : std::wstring();
}

// The first call measures the UTF-8 size and the second fills a string of that size. Empty input
// gives an empty string.
std::string narrow(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

}  // namespace mirenza::test
