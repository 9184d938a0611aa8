// A stand-in for the small monitor of Windows' screen-saver page, whose window hosts Mirenza's
// preview: prints its window handle in decimal, then "shown" once a preview window is inside it
// and "gone" once it has left, and runs until it is ended.
#include <windows.h>

#include <cstdio>

int wmain() {
    const HWND host = ::CreateWindowExW(0, L"STATIC", L"Preview host", WS_POPUP | WS_VISIBLE, 0, 0,
                                        200, 150, nullptr, nullptr, nullptr, nullptr);
    if (host == nullptr) {
        return 1;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(host)));
    std::fflush(stdout);
    ::SetTimer(nullptr, 0, 100, nullptr);
    bool shown = false;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER) {
            const bool inside =
                ::FindWindowExW(host, nullptr, L"MirenzaPreview", L"Form3") != nullptr;
            if (inside != shown) {
                shown = inside;
                std::printf(shown ? "shown\n" : "gone\n");
                std::fflush(stdout);
            }
        }
        ::DispatchMessageW(&message);
    }
    return 0;
}
