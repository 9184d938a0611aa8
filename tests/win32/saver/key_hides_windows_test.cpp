// A key ends a full-screen run of the real Mirenza.scr on two monitors: every window of the run
// leaves the screen before the first of them is destroyed, that is before the run starts to end,
// however long the system then takes to end the process. The test stops the saver as a debugger
// would at its first DestroyWindow and asks the system whether its windows are visible.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog_driver.h"

namespace mirenza::test {
namespace {

// The saver stopped, as a debugger stops it, the first time it calls DestroyWindow: the start
// of its end. Its windows are then looked at while nothing in it moves.
class StopAtFirstDestroy {
public:
    explicit StopAtFirstDestroy(DWORD processId) : processId_(processId) {
        // The system's DLLs lie at the same address in every process of a session.
        at_ = reinterpret_cast<void*>(
            ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "DestroyWindow"));
        attached_ = ::DebugActiveProcess(processId) != FALSE;
        process_ = ::OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
    }
    ~StopAtFirstDestroy() {
        if (process_ != nullptr) {
            ::CloseHandle(process_);
        }
    }
    StopAtFirstDestroy(const StopAtFirstDestroy&) = delete;
    StopAtFirstDestroy& operator=(const StopAtFirstDestroy&) = delete;

    bool attached() const { return attached_ && process_ != nullptr && at_ != nullptr; }

    // Lets the process run, answering its debug events, until it has settled after the attach.
    void settle() { runUntil(500); }

    // Sets the stop: a breakpoint on DestroyWindow's first instruction.
    bool arm() {
        DWORD protection = 0;
        const unsigned char breakpoint = 0xCC;
        return ::VirtualProtectEx(process_, at_, 1, PAGE_EXECUTE_READWRITE, &protection) &&
               ::WriteProcessMemory(process_, at_, &breakpoint, 1, nullptr) &&
               ::FlushInstructionCache(process_, at_, 1);
    }

    // Runs the process until it reaches the stop, and leaves it stopped there; false when it
    // ended or the time ran out first.
    bool runToStop(DWORD milliseconds) { return runUntil(milliseconds); }

    // Ends the stopped process.
    void end() {
        ::TerminateProcess(process_, 0);
        ::ContinueDebugEvent(processId_, stoppedThread_, DBG_CONTINUE);
        DEBUG_EVENT event{};
        while (::WaitForDebugEvent(&event, 10000)) {
            ::ContinueDebugEvent(event.dwProcessId, event.dwThreadId, DBG_CONTINUE);
            if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) {
                break;
            }
        }
    }

private:
    // True once the stop is reached; the other events are answered as they come.
    bool runUntil(DWORD milliseconds) {
        const DWORD deadline = ::GetTickCount() + milliseconds;
        DEBUG_EVENT event{};
        while (::GetTickCount() < deadline) {
            if (!::WaitForDebugEvent(&event, 50)) {
                pumpMessages();
                continue;
            }
            DWORD answer = DBG_CONTINUE;
            switch (event.dwDebugEventCode) {
                case EXCEPTION_DEBUG_EVENT: {
                    const EXCEPTION_RECORD& record = event.u.Exception.ExceptionRecord;
                    if (record.ExceptionCode == EXCEPTION_BREAKPOINT &&
                        record.ExceptionAddress == at_) {
                        stoppedThread_ = event.dwThreadId;
                        return true;
                    }
                    if (record.ExceptionCode != EXCEPTION_BREAKPOINT) {
                        answer = DBG_EXCEPTION_NOT_HANDLED;
                    }
                    break;
                }
                case CREATE_PROCESS_DEBUG_EVENT:
                    ::CloseHandle(event.u.CreateProcessInfo.hFile);
                    break;
                case LOAD_DLL_DEBUG_EVENT:
                    ::CloseHandle(event.u.LoadDll.hFile);
                    break;
                case EXIT_PROCESS_DEBUG_EVENT:
                    ::ContinueDebugEvent(event.dwProcessId, event.dwThreadId, DBG_CONTINUE);
                    return false;
                default:
                    break;
            }
            ::ContinueDebugEvent(event.dwProcessId, event.dwThreadId, answer);
        }
        return false;
    }

    DWORD processId_;
    HANDLE process_ = nullptr;
    void* at_ = nullptr;
    bool attached_ = false;
    DWORD stoppedThread_ = 0;
};

struct WindowsOf {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK collectVisible(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<WindowsOf*>(search);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    if (processId == wanted.processId && ::IsWindowVisible(window)) {
        wanted.found.push_back(window);
    }
    return TRUE;
}

std::vector<HWND> visibleWindowsOf(DWORD processId) {
    WindowsOf search{processId, {}};
    ::EnumWindows(collectVisible, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool belongsTo(HWND window, DWORD processId) {
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    return owner == processId;
}

// A copy of the program in a folder of its own, with a settings file beside it.
std::wstring programWithSettings(const std::string& settings) {
    const std::wstring source = environmentVariable(L"MIRENZA_SCR");
    EXPECT_FALSE(source.empty()) << "MIRENZA_SCR names no Mirenza.scr";
    std::wstring windowsSource = L"Z:" + source;
    std::replace(windowsSource.begin(), windowsSource.end(), L'/', L'\\');
    wchar_t temporary[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temporary);
    const std::wstring folder =
        std::wstring(temporary) + L"mirenza-key-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring program = folder + L"\\Mirenza.scr";
    EXPECT_TRUE(::CopyFileW(windowsSource.c_str(), program.c_str(), FALSE))
        << "cannot copy " << narrow(windowsSource);
    writeFileBytes(folder + L"\\Mirenza.ini", settings);
    return program;
}

void removeProgram(const std::wstring& program) {
    removePath(program);
    removePath(folderOf(program) + L"\\Mirenza.ini");
    removePath(folderOf(program));
}

class KeyHidesWindowsTest : public testing::TestWithParam<const char*> {};

TEST_P(KeyHidesWindowsTest, EveryWindowIsHiddenBeforeAnyIsDestroyed) {
    const std::wstring program =
        programWithSettings(std::string("[Velloran Saver]\r\nMonitors=") + GetParam() + "\r\n");
    {
        ProgramRun run(program, L"/s");
        ASSERT_TRUE(run.started());
        // A window on each monitor, and the saver in front with the keyboard.
        std::vector<HWND> windows;
        ASSERT_TRUE(eventually(
            [&] {
                windows = visibleWindowsOf(run.processId());
                return windows.size() >= 2 && belongsTo(::GetForegroundWindow(), run.processId());
            },
            30000))
            << windows.size() << " windows";
        StopAtFirstDestroy stop(run.processId());
        ASSERT_TRUE(stop.attached()) << "cannot debug the saver: error " << ::GetLastError();
        stop.settle();
        ASSERT_TRUE(stop.arm()) << "cannot set the stop: error " << ::GetLastError();
        pressKey(VK_SPACE);
        ASSERT_TRUE(stop.runToStop(30000)) << "the saver ended without destroying a window";
        for (const HWND window : windows) {
            EXPECT_FALSE(::IsWindowVisible(window))
                << "a window of the saver is still on the screen as the run starts to end";
        }
        stop.end();
    }
    removeProgram(program);
}

// One sky over both monitors, a sky on each, and the sky on the primary with a black cover over
// the other.
INSTANTIATE_TEST_SUITE_P(Monitors, KeyHidesWindowsTest, testing::Values("span", "each", "primary"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace mirenza::test
