// Reads what a program's window says, as a user sees it: prints, in UTF-8, the first text that
// begins with PREFIX among the visible controls of a visible top-level window whose caption
// begins with CAPTION, as soon as one shows; fails when none has shown within 30 seconds.
//   window_text CAPTION PREFIX
#include <windows.h>

#include <string>
#include <string_view>

namespace {

struct Search {
    std::wstring_view caption;
    std::wstring_view prefix;
    std::wstring found;
};

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool visibleWithText(HWND window, std::wstring_view prefix) {
    return ::IsWindowVisible(window) && textOf(window).starts_with(prefix);
}

BOOL CALLBACK visitControl(HWND control, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    if (visibleWithText(control, search.prefix)) {
        search.found = textOf(control);
    }
    return search.found.empty();
}

BOOL CALLBACK visitWindow(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    if (visibleWithText(window, search.caption)) {
        ::EnumChildWindows(window, visitControl, lParam);
    }
    return search.found.empty();
}

void printUtf8(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    std::string bytes(static_cast<std::size_t>(::WideCharToMultiByte(
                          CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr)),
                      '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes += '\n';
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
                &written, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        return 2;
    }
    Search search{argv[1], argv[2], {}};
    const ULONGLONG deadline = ::GetTickCount64() + 30000;
    while (true) {
        ::EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.found.empty()) {
            printUtf8(search.found);
            return 0;
        }
        if (::GetTickCount64() >= deadline) {
            return 1;
        }
        ::Sleep(100);
    }
}
