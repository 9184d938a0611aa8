// The real Mirenza.scr in preview mode, in a host window of this program: the child it puts
// there, its size, how it follows the host and ends with it, and handles that name no window.
//
//   mirenza_windows_preview_e2e PATH-OF-Mirenza.scr [gtest options]
//
// Under Wine no screenshot shows another process's child window, so the child is examined
// through the Win32 API; its picture is tested through the code that composes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace {

std::wstring scrPath;

constexpr wchar_t kHostClass[] = L"MirenzaPreviewTestHost";
constexpr wchar_t kPreviewClass[] = L"MirenzaPreview";
constexpr DWORD kPatienceMs = 10'000;

int hostClicks = 0;

LRESULT CALLBACK hostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        ++hostClicks;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void registerHostClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = hostProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kHostClass;
    ::RegisterClassExW(&windowClass);
}

// Handles this thread's messages until the condition holds or the time is up.
bool pumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = kPatienceMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
}

// A top-level window with a frame and a caption, so that its client area is smaller than the
// window, and with this client size.
HWND openHost(int clientWidth, int clientHeight) {
    registerHostClass();
    RECT frame{0, 0, clientWidth, clientHeight};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const HWND host = ::CreateWindowExW(0, kHostClass, L"Preview host", WS_OVERLAPPEDWINDOW, 40, 40,
                                        frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                        nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::ShowWindow(host, SW_SHOW);
    ::SetForegroundWindow(host);
    ::SetFocus(host);
    pumpUntil([] { return false; }, 200);
    return host;
}

void resizeClient(HWND host, int clientWidth, int clientHeight) {
    RECT frame{0, 0, clientWidth, clientHeight};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    ::SetWindowPos(host, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring handleText(HWND window) {
    return std::to_wstring(static_cast<std::int32_t>(reinterpret_cast<LONG_PTR>(window)));
}

// One run of Mirenza.scr; a run still going when the test ends is ended.
class ScrRun {
public:
    explicit ScrRun(const std::wstring& arguments) {
        std::wstring commandLine = L"\"" + scrPath + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = ::CreateProcessW(scrPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                    nullptr, nullptr, &startup, &process_) != 0;
    }
    ~ScrRun() {
        if (!started_) {
            return;
        }
        if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            ::TerminateProcess(process_.hProcess, 99);
        }
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }
    ScrRun(const ScrRun&) = delete;
    ScrRun& operator=(const ScrRun&) = delete;

    bool started() const { return started_; }
    DWORD processId() const { return process_.dwProcessId; }

    // The exit status once the run has ended, handling this thread's messages meanwhile;
    // nothing if it is still running after the time given.
    std::optional<DWORD> exitStatus(DWORD timeoutMs = kPatienceMs) {
        const bool ended = pumpUntil(
            [this] { return ::WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; },
            timeoutMs);
        DWORD status = 0;
        if (!ended || !::GetExitCodeProcess(process_.hProcess, &status)) {
            return std::nullopt;
        }
        return status;
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

HWND previewIn(HWND host) {
    return ::FindWindowExW(host, nullptr, kPreviewClass, nullptr);
}

// The child's place in the host's client area.
RECT placeInClient(HWND child, HWND host) {
    RECT place{};
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(HWND_DESKTOP, host, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

bool coversClient(HWND child, HWND host) {
    const RECT place = placeInClient(child, host);
    RECT client{};
    ::GetClientRect(host, &client);
    return ::EqualRect(&place, &client) != FALSE;
}

SIZE clientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

std::string describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// The visible top-level windows of a process.
int visibleTopLevelWindows(DWORD processId) {
    struct Search {
        DWORD processId;
        int found;
    } search{processId, 0};
    ::EnumWindows(
        [](HWND window, LPARAM searchAddress) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(searchAddress);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            s.found += owner == s.processId && ::IsWindowVisible(window) ? 1 : 0;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void clickAt(HWND window, int x, int y) {
    POINT point{x, y};
    ::ClientToScreen(window, &point);
    ::SetCursorPos(point.x, point.y);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof inputs[0]);
}

TEST(PreviewInHost, FillsTheClientAreaTakesNoInputFollowsTheHostAndEndsWithIt) {
    const struct {
        SIZE first;
        SIZE resized;
    } cases[] = {
        // A settings page's preview, then wider than 4:3.
        {{152, 112}, {240, 90}},
        // Far from 4:3, then taller than wide (a framed window is not much narrower).
        {{200, 60}, {130, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.cx << " x " << c.first.cy << " then "
                                        << c.resized.cx << " x " << c.resized.cy);
        const HWND host = openHost(c.first.cx, c.first.cy);
        ScrRun run(L"/p " + handleText(host));
        ASSERT_TRUE(run.started());

        ASSERT_TRUE(pumpUntil([host] { return previewIn(host) != nullptr; }))
            << "no preview window appeared in the host";
        const HWND preview = previewIn(host);
        wchar_t caption[32]{};
        ::GetWindowTextW(preview, caption, 32);
        EXPECT_STREQ(caption, L"Form3");
        DWORD owner = 0;
        ::GetWindowThreadProcessId(preview, &owner);
        EXPECT_EQ(owner, run.processId());
        const LONG_PTR style = ::GetWindowLongPtrW(preview, GWL_STYLE);
        EXPECT_TRUE(style & WS_CHILD);
        EXPECT_TRUE(style & WS_DISABLED) << "the preview would take input";
        EXPECT_EQ(::GetParent(preview), host);
        EXPECT_TRUE(pumpUntil([preview] { return ::IsWindowVisible(preview) != FALSE; }));
        ASSERT_EQ(clientSize(host).cx, c.first.cx);
        ASSERT_EQ(clientSize(host).cy, c.first.cy);
        EXPECT_TRUE(coversClient(preview, host)) << describe(placeInClient(preview, host));
        EXPECT_EQ(visibleTopLevelWindows(run.processId()), 0);

        // The host keeps the focus, and a click on the preview reaches the host.
        EXPECT_EQ(::GetFocus(), host);
        hostClicks = 0;
        clickAt(host, c.first.cx / 2, c.first.cy / 2);
        EXPECT_TRUE(pumpUntil([] { return hostClicks > 0; }, 3000)) << "the host got no click";
        EXPECT_EQ(::GetFocus(), host);

        resizeClient(host, c.resized.cx, c.resized.cy);
        ASSERT_EQ(clientSize(host).cx, c.resized.cx);
        ASSERT_EQ(clientSize(host).cy, c.resized.cy);
        EXPECT_TRUE(pumpUntil([&] { return coversClient(preview, host); }))
            << describe(placeInClient(preview, host));

        ::DestroyWindow(host);
        EXPECT_EQ(run.exitStatus(), std::optional<DWORD>(0))
            << "the preview did not end with status 0 once its host was gone";
    }
}

// A program's windows are destroyed when its thread ends, whoever else has windows in them.
TEST(PreviewInHost, EndsWhenTheHostsThreadEndsWithoutDestroyingItsWindow) {
    HWND host = nullptr;
    HANDLE hostReady = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE hostMayEnd = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread hostThread([&] {
        host = openHost(152, 112);
        ::SetEvent(hostReady);
        while (!pumpUntil([&] { return ::WaitForSingleObject(hostMayEnd, 0) == WAIT_OBJECT_0; },
                          100)) {
        }
    });
    ::WaitForSingleObject(hostReady, INFINITE);
    ScrRun run(L"/p " + handleText(host));
    ASSERT_TRUE(run.started());
    const bool appeared = pumpUntil([host] { return previewIn(host) != nullptr; });
    ::SetEvent(hostMayEnd);
    hostThread.join();
    ::CloseHandle(hostReady);
    ::CloseHandle(hostMayEnd);
    ASSERT_TRUE(appeared) << "no preview window appeared in the host";
    EXPECT_FALSE(::IsWindow(host));
    EXPECT_EQ(run.exitStatus(), std::optional<DWORD>(0));
}

// The host may go before the preview has made its window there, or just after.
TEST(PreviewInHost, EndsWhenTheHostGoesWhileItStarts) {
    for (const DWORD delayMs : {0, 300, 1000}) {
        SCOPED_TRACE(testing::Message() << "the host goes after " << delayMs << " ms");
        const HWND host = openHost(152, 112);
        ScrRun run(L"/p " + handleText(host));
        ASSERT_TRUE(run.started());
        pumpUntil([] { return false; }, delayMs);
        ::DestroyWindow(host);
        EXPECT_EQ(run.exitStatus(), std::optional<DWORD>(0));
    }
}

TEST(PreviewInHost, AHandleThatNamesNoWindowEndsTheRunAtOnceShowingNothing) {
    const HWND host = openHost(152, 112);
    const HWND gone = openHost(80, 60);
    const std::wstring goneHandle = handleText(gone);
    ::DestroyWindow(gone);
    ASSERT_FALSE(::IsWindow(reinterpret_cast<HWND>(static_cast<LONG_PTR>(123456789))));
    wchar_t beyond32Bits[32];
    // Cut to 32 bits, this number would name the host.
    std::swprintf(beyond32Bits, 32, L"0x1%08x",
                  static_cast<unsigned>(reinterpret_cast<UINT_PTR>(host) & 0xFFFFFFFFu));
    const std::wstring arguments[] = {
        L"/p 0", L"/p", L"/p 123456789", L"/p " + goneHandle, std::wstring(L"/p ") + beyond32Bits,
    };
    for (const std::wstring& argument : arguments) {
        SCOPED_TRACE(testing::Message() << std::string(argument.begin(), argument.end()));
        ScrRun run(argument);
        ASSERT_TRUE(run.started());
        EXPECT_EQ(run.exitStatus(), std::optional<DWORD>(0));
    }
    EXPECT_EQ(previewIn(host), nullptr) << "a run put a window into the host";
    ::DestroyWindow(host);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH-OF-Mirenza.scr [gtest options]\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    scrPath.assign(path.begin(), path.end());
    return RUN_ALL_TESTS();
}
