#include "win32/win32_runtime.h"

#include <shellscalingapi.h>

#include <utility>
#include <vector>

#include "platform/wide_text.h"

namespace mirenza {

namespace {

// The instance claim is per session: each signed-in user has a saver of their own.
constexpr wchar_t kInstanceMutexName[] = L"Local\\Mirenza.instance";

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

BOOL CALLBACK hideWindow(HWND window, LPARAM) {
    ::ShowWindow(window, SW_HIDE);
    return TRUE;
}

}  // namespace

std::wstring_view argumentsOf(std::wstring_view commandLine) {
    std::size_t at = 0;
    if (!commandLine.empty() && commandLine.front() == L'"') {
        const std::size_t close = commandLine.find(L'"', 1);
        at = close == std::wstring_view::npos ? commandLine.size() : close + 1;
    }
    while (at < commandLine.size() && !isBlank(commandLine[at])) {
        ++at;
    }
    while (at < commandLine.size() && isBlank(commandLine[at])) {
        ++at;
    }
    return commandLine.substr(at);
}

Win32Runtime::Win32Runtime() = default;

Win32Runtime::~Win32Runtime() {
    if (instanceMutex_ != nullptr) {
        ::CloseHandle(instanceMutex_);
    }
}

std::string Win32Runtime::commandLineText() const {
    return fromWide(argumentsOf(::GetCommandLineW()));
}

std::string Win32Runtime::programDirectory() const {
    // Paths may be longer than MAX_PATH; the buffer grows until the whole path fits.
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            const std::wstring_view file(path.data(), length);
            const std::size_t separator = file.find_last_of(L"\\/");
            return fromWide(separator == std::wstring_view::npos ? file
                                                                 : file.substr(0, separator));
        }
        path.resize(path.size() * 2);
    }
}

std::string Win32Runtime::environmentVariable(std::string_view name) const {
    const std::wstring wideName = toWide(name);
    const DWORD size = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::wstring value(size, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    value.resize(length < size ? length : 0);
    return fromWide(value);
}

ScreenMetrics Win32Runtime::screenMetrics() const {
    const HMONITOR primary = ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (primary == nullptr || !::GetMonitorInfoW(primary, &info)) {
        return {};
    }
    UINT dpiX = USER_DEFAULT_SCREEN_DPI;
    UINT dpiY = USER_DEFAULT_SCREEN_DPI;
    if (::GetDpiForMonitor(primary, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK) {
        dpiX = dpiY = USER_DEFAULT_SCREEN_DPI;
    }
    return {info.rcMonitor.right - info.rcMonitor.left, info.rcMonitor.bottom - info.rcMonitor.top,
            static_cast<float>(dpiX), static_cast<float>(dpiY)};
}

void Win32Runtime::showCursor(bool show) {
    // Windows counts the hides and shows itself; ours is kept to undo them at the end.
    ::ShowCursor(show ? TRUE : FALSE);
    cursorCount_ += show ? 1 : -1;
}

void Win32Runtime::restoreCursor() {
    while (cursorCount_ < 0) {
        showCursor(true);
    }
}

void Win32Runtime::endProcess(int status) {
    ended_ = true;
    exitStatus_ = status;
    // Every window of the run leaves the screen at once: closing them and ending the process
    // can take seconds (under Wine), and a saver must be gone the moment its key arrives.
    ::EnumThreadWindows(::GetCurrentThreadId(), hideWindow, 0);
    ::PostQuitMessage(status);
}

void Win32Runtime::fail(RunTimeFailure failure) {
    if (!error_) {
        error_ = std::move(failure);
    }
    endProcess(1);
}

std::optional<RunTimeFailure> Win32Runtime::takeError() {
    return std::exchange(error_, std::nullopt);
}

bool Win32Runtime::topLevelWindowExists(std::string_view caption) const {
    return ::FindWindowW(nullptr, toWide(caption).c_str()) != nullptr;
}

bool Win32Runtime::claimInstance() {
    if (instanceMutex_ != nullptr) {
        return true;
    }
    // The mutex lives until the process ends, however it ends.
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, kInstanceMutexName);
    if (mutex == nullptr) {
        return false;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return false;
    }
    instanceMutex_ = mutex;
    return true;
}

void reportRunTimeError(const RunTimeFailure& failure, UiLanguage language) {
    const std::wstring text = toWide(runTimeErrorMessage(language, failure));
    ::MessageBoxW(nullptr, text.c_str(), L"Mirenza", MB_OK | MB_ICONERROR | MB_TOPMOST);
}

}  // namespace mirenza
