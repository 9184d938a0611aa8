// The windows' common base: who hears a window's messages, what becomes of an exception thrown
// while one is handled, and what is left once a window or its object goes.
#include "win32/window_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/run_time_error.h"
#include "win32/win32_runtime.h"

namespace mirenza {
namespace {

constexpr wchar_t kClassName[] = L"MirenzaWindowBaseTest";
constexpr UINT kThrowRunTimeError = WM_APP;
constexpr UINT kThrowBadAlloc = WM_APP + 1;

struct Heard {
    HWND window;
    UINT message;
};

// Notes every message it hears in a log that outlives it; throws on the messages above.
class LoggingWindow : private WindowBase {
public:
    LoggingWindow(Win32Runtime& runtime, std::vector<Heard>& log) : WindowBase(runtime), log_(log) {
        registerWindowClass({.name = kClassName});
    }

    HWND window(HWND parent = nullptr) {
        return createWindow(0, kClassName, L"window", parent != nullptr ? WS_CHILD : WS_POPUP,
                            RECT{0, 0, 40, 30}, parent);
    }

    HWND dialog() {
        // A popup without controls, title or font.
        const std::vector<WORD> empty = {
            LOWORD(WS_POPUP), HIWORD(WS_POPUP), 0, 0, 0, 0, 0, 40, 30, 0, 0, 0};
        return createDialog(*reinterpret_cast<const DLGTEMPLATE*>(empty.data()), nullptr);
    }

    using WindowBase::destroyWindow;

private:
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        log_.push_back({window, message});
        if (message == kThrowRunTimeError) {
            throw RunTimeError(RunTimeFault::TimerNotStarted);
        }
        if (message == kThrowBadAlloc) {
            throw std::bad_alloc();
        }
        wchar_t name[16] = {};
        ::GetClassNameW(window, name, 16);
        if (std::wstring(name) == L"#32770") {
            return FALSE;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }

    std::vector<Heard>& log_;
};

bool heard(const std::vector<Heard>& log, HWND window, UINT message) {
    return std::any_of(log.begin(), log.end(),
                       [&](const Heard& h) { return h.window == window && h.message == message; });
}

// The quit message that a failure or an end posts, taken off the queue before the next test.
bool quitPosted() {
    MSG quit{};
    return ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

TEST(WindowBaseTest, AWindowAndADialogAreHeardFromTheirFirstMessage) {
    Win32Runtime runtime;
    std::vector<Heard> log;
    LoggingWindow owner(runtime, log);

    const HWND window = owner.window();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().window, window);
    EXPECT_TRUE(heard(log, window, WM_NCCREATE));
    EXPECT_TRUE(heard(log, window, WM_CREATE));

    const HWND dialog = owner.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(heard(log, dialog, WM_INITDIALOG));
    log.clear();
    ::SendMessageW(dialog, WM_APP + 7, 0, 0);
    ::SendMessageW(window, WM_APP + 8, 0, 0);
    EXPECT_TRUE(heard(log, dialog, WM_APP + 7));
    EXPECT_TRUE(heard(log, window, WM_APP + 8));
}

// The exception stops at the window procedure: the runtime keeps its message, the run ends
// with status 1 and the message loop is told to stop.
TEST(WindowBaseTest, AnExceptionInAWindowEndsTheRunWithItsMessage) {
    const struct {
        const char* name;
        UINT message;
        RunTimeFault reported;
    } kCases[] = {
        {"run-time error", kThrowRunTimeError, RunTimeFault::TimerNotStarted},
        {"any other", kThrowBadAlloc, RunTimeFault::OutOfMemory},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Win32Runtime runtime;
        std::vector<Heard> log;
        LoggingWindow owner(runtime, log);
        const HWND window = owner.window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(::SendMessageW(window, c.message, 0, 0), 0);
        EXPECT_EQ(runtime.takeError(), (RunTimeFailure{c.reported, {}}));
        EXPECT_TRUE(runtime.hasEnded());
        EXPECT_EQ(runtime.exitStatus(), 1);
        EXPECT_TRUE(quitPosted());
        // The window lives on until its object goes, and still hears its messages.
        EXPECT_TRUE(::IsWindow(window));
        ::SendMessageW(window, WM_APP + 9, 0, 0);
        EXPECT_TRUE(heard(log, window, WM_APP + 9));
    }
}

// An object's windows go with it, a child together with its parent, and none of their last
// messages reaches it.
TEST(WindowBaseTest, WindowsGoWithTheirObjectWithoutAWordToIt) {
    Win32Runtime runtime;
    std::vector<Heard> log;
    auto owner = std::make_unique<LoggingWindow>(runtime, log);
    const HWND parent = owner->window();
    const HWND child = owner->window(parent);
    const HWND dialog = owner->dialog();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(dialog, nullptr);
    log.clear();

    owner.reset();
    for (const HWND window : {parent, child, dialog}) {
        EXPECT_FALSE(::IsWindow(window));
    }
    EXPECT_TRUE(log.empty()) << log.size() << " messages, the first " << log.front().message;
    EXPECT_FALSE(runtime.hasEnded());
}

// A window destroyed by its object or by anybody else is heard up to its end, and then
// forgotten: the object goes later without touching it.
TEST(WindowBaseTest, AWindowDestroyedFirstIsHeardToItsEndThenForgotten) {
    Win32Runtime runtime;
    std::vector<Heard> log;
    auto owner = std::make_unique<LoggingWindow>(runtime, log);
    const HWND byOthers = owner->window();
    const HWND byItsObject = owner->window();
    const HWND parent = owner->window();
    const HWND child = owner->window(parent);

    ASSERT_TRUE(::DestroyWindow(byOthers));
    EXPECT_TRUE(heard(log, byOthers, WM_DESTROY));
    EXPECT_TRUE(heard(log, byOthers, WM_NCDESTROY));
    ASSERT_TRUE(::DestroyWindow(parent));
    EXPECT_TRUE(heard(log, child, WM_DESTROY));
    EXPECT_TRUE(heard(log, parent, WM_NCDESTROY));

    // Its object destroys a window without hearing its end.
    log.clear();
    owner->destroyWindow(byItsObject);
    EXPECT_FALSE(::IsWindow(byItsObject));
    EXPECT_TRUE(log.empty());

    owner.reset();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(runtime.hasEnded());
}

}  // namespace
}  // namespace mirenza
