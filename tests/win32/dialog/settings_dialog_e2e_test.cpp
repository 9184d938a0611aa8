// The settings dialog of the real Mirenza.scr, driven from another process through the Win32
// API as the system's own tools would: what it shows, what the slider does, what OK stores and
// where, what Cancel and a failed save leave behind, and who owns it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dialog_driver.h"

namespace mirenza::test {
namespace {

// The caption and the class together pick the dialog out from the program's other top-level
// windows; waitForWindow matches both exactly.
constexpr wchar_t kCaption[] = L"Mirenza設定";
// The system's dialog class, shared by the message box that a failed save brings up, which is told
// apart only by its caption.
constexpr wchar_t kDialogClass[] = L"#32770";

// The key as files written on Japanese systems hold it: "出現率" in code page 932.
const std::string kKey = "Pomuru\x8F\x6F\x8C\xBB\x97\xA6";

// The exact bytes expected after OK: one section, the key and the rate, each line ended by CR LF.
// For "25" that is the section line, then kKey followed by "=25". Whole files are compared, so any
// extra line or other line end fails a test.
std::string settingsFile(const std::string& rate) {
    return "[Velloran Saver]\r\n" + kKey + "=" + rate + "\r\n";
}

// A file as a person might edit it: a comment, an [Other] section holding the same key with 7, a
// blank line, a comment inside the program's section and an extra key after the rate. Tests expect
// a save to change only the rate in [Velloran Saver] and keep every other byte, the 7 included.
std::string handWritten(const std::string& rate) {
    return "; edited by hand\r\n[Other]\r\n" + kKey +
           "=7\r\n\r\n[Velloran Saver]\r\n; the saucer\r\n" + kKey + "=" + rate +
           "\r\nextra = yes\r\n";
}

// Each test starts with no settings file beside the program and ends with the run stopped and that
// file gone again.
class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp skips the test body, so no test runs without a program to drive.
        program_ = environmentVariable(L"MIRENZA_DIALOG_SCR");
        ASSERT_FALSE(program_.empty()) << "MIRENZA_DIALOG_SCR names no copy of Mirenza.scr";
        // Where the program keeps its settings when its folder can be written, next to the program
        // itself.
        settingsPath_ = folderOf(program_) + L"\\Mirenza.ini";
        // So that no file left by an earlier test sets the slider; nothing happens when there is
        // none.
        removePath(settingsPath_);
    }

    void TearDown() override {
        // The run ends first, so the program is gone before its file is removed.
        run_.reset();
        removePath(settingsPath_);
    }

    // Starts the program and waits for its dialog.
    void open(const std::wstring& arguments = L"/c") { openProgram(program_, arguments); }

    // emplace destroys any earlier run before starting the new one; the read-only test opens
    // twice, and its first run has already ended by then.
    void openProgram(const std::wstring& program, const std::wstring& arguments) {
        run_.emplace(program, arguments);
        dialog_ = waitForWindow(run_->processId(), kDialogClass, kCaption);
        ASSERT_NE(dialog_, nullptr) << "no dialog for \"" << narrow(arguments) << "\"";
        // The controls are read once, at opening; later lookups see their places and texts as they
        // were then.
        controls_ = controlsOf(dialog_);
        // An ASSERT here only leaves this helper, so callers go on after a failure; this also
        // catches failures that the driver calls recorded.
        ASSERT_FALSE(HasFailure());
    }

    HWND control(const std::wstring& text) const { return controlWithText(controls_, text).window; }
    // The rate slider is the dialog's only control of the ScrollBar class, so its value and range
    // come from the scroll bar calls with SB_CTL.
    HWND slider() const { return controlOfClass(controls_, L"ScrollBar").window; }
    // Found by its number, whatever the language calls it.
    HWND cancelButton() const { return ::GetDlgItem(dialog_, IDCANCEL); }
    int sliderValue() const { return ::GetScrollPos(slider(), SB_CTL); }

    // Every way of closing the dialog must end the process within 10 seconds, with status 0, and
    // leave no dialog window behind.
    void expectRunEnded() {
        const std::optional<DWORD> status = run_->waitForExit(10000);
        ASSERT_TRUE(status.has_value()) << "the run goes on after the dialog closed";
        EXPECT_EQ(*status, 0u);
        EXPECT_FALSE(::IsWindow(dialog_));
    }

    // pressButton does not wait, so waiting for the run to end is what makes sure the file has
    // been written before a test reads it.
    void ok() {
        pressButton(control(L"OK"));
        expectRunEnded();
    }

    std::wstring program_;
    std::wstring settingsPath_;
    // Empty until open; TearDown resets it.
    std::optional<ProgramRun> run_;
    // The handle of the most recently opened dialog; once its run ends, IsWindow turns false for
    // it.
    HWND dialog_ = nullptr;
    std::vector<Control> controls_;
};

TEST_F(SettingsDialogTest, IsAFixedTopmostDialogCentredOnTheScreenWithTheFocusOnOk) {
    open();
    const LONG style = ::GetWindowLongW(dialog_, GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    // No sizing frame and no minimize or maximize box, so the size checked below is fixed.
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(::GetWindowLongW(dialog_, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Unowned and no tool window: a taskbar button and an Alt-Tab entry of its own.
    EXPECT_EQ(::GetWindow(dialog_, GW_OWNER), nullptr);
    EXPECT_FALSE(::GetWindowLongW(dialog_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);

    RECT client{};
    ::GetClientRect(dialog_, &client);
    // 226 x 150 is the 96 DPI row of the controls test, so the session runs at 96 DPI.
    EXPECT_EQ(client.right, 226);
    EXPECT_EQ(client.bottom, 150);
    // Halved in twips and rounded half to even, on the 1024 x 768 screen of the session.
    RECT outer{};
    ::GetWindowRect(dialog_, &outer);
    // nearbyint rounds halves to even: a window 233 wide gives (1024 - 233) / 2 = 395.5, so left
    // must be 396.
    EXPECT_EQ(outer.left, std::nearbyint((1024.0 - (outer.right - outer.left)) / 2));
    EXPECT_EQ(outer.top, std::nearbyint((768.0 - (outer.bottom - outer.top)) / 2));

    // Waited for, since the focus can settle after the window first shows.
    EXPECT_TRUE(eventually([&] { return focusOf(dialog_) == control(L"OK"); }));
}

struct ControlPlace {
    const wchar_t* text;
    RECT place;
    // A label grows to what its text needs in the font at hand; the rest keep their size.
    bool mayGrow;
};

struct LanguageCase {
    const char* name;
    const char* language;  // the settings file's Language key
    std::vector<ControlPlace> places;
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const LanguageCase& languageCase) {
    return out << languageCase.name;
}

class ControlPlaceTest : public SettingsDialogTest,
                         public ::testing::WithParamInterface<LanguageCase> {};

// Japanese speaks the dialog's own texts; every other language English ones, at the same places.
TEST_P(ControlPlaceTest, ControlsSitAtTheirPlacesAndNoneIsCutOff) {
    // The file holds only a Language key and no rate, so the slider opens at its right end, 100,
    // as it does with no file.
    writeFileBytes(settingsPath_,
                   std::string("[Velloran Saver]\r\nLanguage=") + GetParam().language + "\r\n");
    open();
    for (const ControlPlace& expected : GetParam().places) {
        SCOPED_TRACE(narrow(expected.text));
        const Control shown = controlWithText(controls_, expected.text);
        EXPECT_TRUE(shown.visible);
        EXPECT_EQ(shown.place.left, expected.place.left);
        EXPECT_EQ(shown.place.top, expected.place.top);
        // A grown label keeps its top left corner and may widen only up to the client width, 226.
        if (expected.mayGrow) {
            EXPECT_GE(shown.place.right, expected.place.right);
            EXPECT_GE(shown.place.bottom, expected.place.bottom);
            EXPECT_LE(shown.place.right, 226);
        } else {
            EXPECT_EQ(shown.place.right, expected.place.right);
            EXPECT_EQ(shown.place.bottom, expected.place.bottom);
        }
    }
    // The slider has no text to look it up by, so its place is checked on its own; it is the same
    // in both languages and matches the controls test's 96 DPI row.
    const Control rateSlider = controlOfClass(controls_, L"ScrollBar");
    EXPECT_EQ(rateSlider.place.left, 104);
    EXPECT_EQ(rateSlider.place.top, 16);
    EXPECT_EQ(rateSlider.place.right, 209);
    EXPECT_EQ(rateSlider.place.bottom, 28);
    // Without this style, Tab would skip the slider, and the Tab test depends on reaching it.
    EXPECT_TRUE(::GetWindowLongW(rateSlider.window, GWL_STYLE) & WS_TABSTOP);
    for (const Control& one : controls_) {
        for (const Control& other : controls_) {
            RECT common{};
            // Every ordered pair is compared, skipping a control against itself by address, so an
            // overlap is reported twice. IntersectRect finds nothing for rectangles that only
            // touch, so the caption may end exactly where the slider begins.
            EXPECT_TRUE(&one == &other || !::IntersectRect(&common, &one.place, &other.place))
                << narrow(one.text) << " overlaps " << narrow(other.text) << " (" << one.place.left
                << "," << one.place.top << "," << one.place.right << "," << one.place.bottom << ")";
        }
    }
    // Seven controls, all shown: the six above and the slider.
    EXPECT_EQ(controls_.size(), 7u);
    EXPECT_EQ(sliderValue(), 100);
}

// The English case writes "de": any language other than Japanese must show English texts, at the
// Japanese places.
INSTANTIATE_TEST_SUITE_P(
    Languages, ControlPlaceTest,
    ::testing::Values(LanguageCase{"Japanese",
                                   "ja",
                                   {
                                       {L"Pomuru出現率", {24, 16, 95, 29}, true},
                                       {L"低", {112, 32, 126, 44}, true},
                                       {L"高", {192, 32, 206, 44}, true},
                                       {L"OK", {160, 80, 209, 95}, false},
                                       {L"ｷｬﾝｾﾙ", {160, 104, 209, 119}, false},
                                       {L"Mirenza 星表: d3-celestial", {64, 128, 217, 145}, true},
                                   }},
                      LanguageCase{"English",
                                   "de",
                                   {
                                       {L"Pomuru visits", {24, 16, 95, 29}, true},
                                       {L"rare", {112, 32, 126, 44}, true},
                                       {L"off", {192, 32, 206, 44}, true},
                                       {L"OK", {160, 80, 209, 95}, false},
                                       {L"Cancel", {160, 104, 209, 119}, false},
                                       {L"Mirenza stars: d3-celestial", {64, 128, 217, 145}, true},
                                   }}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

// One scroll request, sent as the scroll bar would send it, and the value the slider must show
// after it.
struct ScrollStep {
    WORD request;
    WORD thumbPosition;
    int valueAfter;
};

// stored is the rate expected in the file after OK; it can differ from storedRate, since OK stores
// what the slider shows.
struct SliderCase {
    const char* name;
    std::optional<std::string> storedRate;  // nothing: no settings file
    int valueOnOpening;
    std::vector<ScrollStep> steps;
    std::string stored;
};

std::ostream& operator<<(std::ostream& out, const SliderCase& sliderCase) {
    return out << sliderCase.name;
}

class SliderTest : public SettingsDialogTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderTest, OpensAtTheStoredRateMovesAndOkStoresWhatItShows) {
    const SliderCase& sliderCase = GetParam();
    // With no stored rate the test writes no file at all.
    if (sliderCase.storedRate) {
        writeFileBytes(settingsPath_, settingsFile(*sliderCase.storedRate));
    }
    open();
    int minimum = 0;
    int maximum = 0;
    ::GetScrollRange(slider(), SB_CTL, &minimum, &maximum);
    EXPECT_EQ(minimum, 1);
    EXPECT_EQ(maximum, 100);
    EXPECT_EQ(sliderValue(), sliderCase.valueOnOpening);
    for (const ScrollStep& step : sliderCase.steps) {
        sendScroll(dialog_, slider(), step.request, step.thumbPosition);
        EXPECT_EQ(sliderValue(), step.valueAfter) << "after request " << step.request;
    }
    ok();
    // With no file beforehand, OK creates one that holds just the section and the key.
    EXPECT_EQ(readFileBytes(settingsPath_), settingsFile(sliderCase.stored));
}

// "250" opens at 100 and "-5" at 1, and OK then stores those shown values. In StepsStopAtTheEnds,
// a page right from 95 aims at 105 and stops at 100. In the dragged case, SB_THUMBTRACK leaves 25,
// SB_THUMBPOSITION sets 60 and SB_ENDSCROLL changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderTest,
    ::testing::Values(
        SliderCase{"NoFileOpensAtTheRightEnd", std::nullopt, 100, {}, "100"},
        SliderCase{"StoredRateUntouched", "25", 25, {}, "25"},
        SliderCase{"RateOneRaisesNoChange", "1", 1, {}, "1"},
        SliderCase{"RateTheSaucerIgnores", "90", 90, {}, "90"},
        SliderCase{"RateAboveTheSliderOpensAtItsEnd", "250", 100, {}, "100"},
        SliderCase{"NegativeRateOpensAtTheStart", "-5", 1, {}, "1"},
        SliderCase{"ArrowsStepByOne",
                   "25",
                   25,
                   {{SB_LINERIGHT, 0, 26}, {SB_LINERIGHT, 0, 27}, {SB_LINELEFT, 0, 26}},
                   "26"},
        SliderCase{"TroughStepsByTen",
                   "25",
                   25,
                   {{SB_PAGERIGHT, 0, 35}, {SB_PAGELEFT, 0, 25}, {SB_PAGELEFT, 0, 15}},
                   "15"},
        SliderCase{"StepsStopAtTheEnds",
                   "95",
                   95,
                   {{SB_PAGERIGHT, 0, 100},
                    {SB_LINERIGHT, 0, 100},
                    {SB_LEFT, 0, 1},
                    {SB_LINELEFT, 0, 1},
                    {SB_PAGELEFT, 0, 1},
                    {SB_RIGHT, 0, 100}},
                   "100"},
        SliderCase{"DraggedThumbCountsOnlyWhenLetGo",
                   "25",
                   25,
                   {{SB_THUMBTRACK, 60, 25}, {SB_THUMBPOSITION, 60, 60}, {SB_ENDSCROLL, 0, 60}},
                   "60"}),
    [](const ::testing::TestParamInfo<SliderCase>& info) { return info.param.name; });

// Where the thumb of a scroll bar from 1 to 100 stands: the trough between the arrows holds it,
// its left end moving evenly with the value. (Wine tells no other process where it is.)
LONG thumbCentre(const RECT& bar, int value) {
    // Rests on the arrows and the thumb taking the system's metric sizes.
    const int arrow = ::GetSystemMetrics(SM_CXHSCROLL);
    const int thumb = ::GetSystemMetrics(SM_CXHTHUMB);
    const int travel = (bar.right - bar.left) - 2 * arrow - thumb;
    // The value spans 99 steps, and integer division truncates. With a 105-pixel bar, 16-pixel
    // arrows and a 16-pixel thumb, travel is 57; value 35 gives left + 16 + 57 * 34 / 99 (19) + 8,
    // that is left + 43.
    return bar.left + arrow + travel * (value - 1) / 99 + thumb / 2;
}

TEST_F(SettingsDialogTest, MouseInTheTroughMovesByTenAndADraggedThumbCountsWhenLetGo) {
    writeFileBytes(settingsPath_, settingsFile("25"));
    open();
    // Screen coordinates, since the pointer input goes to whatever window is under the pointer.
    const RECT bar = clientRectOnScreen(slider());
    const LONG middle = (bar.top + bar.bottom) / 2;
    // Just left of the right arrow: the trough, right of a thumb that stands at a quarter.
    movePointer({bar.right - ::GetSystemMetrics(SM_CXHSCROLL) - 3, middle});
    pressPointer();
    releasePointer();
    // Input arrives asynchronously, so the value is polled for.
    EXPECT_TRUE(eventually([&] { return sliderValue() == 35; })) << sliderValue();

    const LONG thumb = thumbCentre(bar, 35);
    movePointer({thumb, middle});
    pressPointer();
    movePointer({thumb + 30, middle});
    // SB_THUMBTRACK must not move the value while the button is held.
    EXPECT_EQ(sliderValue(), 35) << "the value changed while the thumb was held";
    releasePointer();
    // The value taken on release depends on the pixel-to-value mapping, so only its direction is
    // checked, and the file must hold whatever value the slider shows.
    EXPECT_TRUE(eventually([&] { return sliderValue() != 35; }));
    const int dragged = sliderValue();
    EXPECT_GT(dragged, 35);
    ok();
    EXPECT_EQ(readFileBytes(settingsPath_), settingsFile(std::to_string(dragged)));
}

TEST_F(SettingsDialogTest, TabPassesThroughOkCancelAndTheSliderWhoseArrowKeysMoveIt) {
    writeFileBytes(settingsPath_, settingsFile("25"));
    open();
    ASSERT_TRUE(eventually([&] { return focusOf(dialog_) == control(L"OK"); }));
    // Tab cycles from OK to Cancel, then to the slider, then back to OK.
    const HWND order[] = {cancelButton(), slider(), control(L"OK")};
    for (const HWND next : order) {
        pressKey(VK_TAB);
        EXPECT_TRUE(eventually([&] { return focusOf(dialog_) == next; }));
    }
    // Two presses from OK reach the slider again.
    pressKey(VK_TAB);
    pressKey(VK_TAB);
    ASSERT_TRUE(eventually([&] { return focusOf(dialog_) == slider(); }));
    pressKey(VK_RIGHT);
    EXPECT_TRUE(eventually([&] { return sliderValue() == 26; }));
    // VK_NEXT is Page Down and steps by ten, from 26 to 36.
    pressKey(VK_NEXT);
    EXPECT_TRUE(eventually([&] { return sliderValue() == 36; }));
    // Neither button is the default: Enter on the slider stores nothing and closes nothing.
    pressKey(VK_RETURN);
    // Half a second with no exit shows that Enter ended nothing.
    EXPECT_FALSE(run_->waitForExit(500).has_value());
    EXPECT_EQ(readFileBytes(settingsPath_), settingsFile("25"));
    // Enter on a button presses it, as in every dialog.
    pressKey(VK_TAB);
    pressKey(VK_RETURN);
    expectRunEnded();
    EXPECT_EQ(readFileBytes(settingsPath_), settingsFile("36"));
}

TEST_F(SettingsDialogTest, OkChangesOnlyTheValueInAHandWrittenFile) {
    writeFileBytes(settingsPath_, handWritten("25"));
    open();
    // A page right moves 25 to 35, and that is the only byte change expected.
    sendScroll(dialog_, slider(), SB_PAGERIGHT);
    ok();
    EXPECT_EQ(readFileBytes(settingsPath_), handWritten("35"));
}

struct CloseCase {
    const char* name;
    // Each way of closing takes both handles and uses what it needs.
    void (*close)(HWND dialog, HWND cancelButton);
};

class CloseWithoutOkTest : public SettingsDialogTest,
                           public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseWithoutOkTest, EndsTheRunAndLeavesTheFileAsItWas) {
    writeFileBytes(settingsPath_, handWritten("25"));
    open();
    sendScroll(dialog_, slider(), SB_PAGERIGHT);
    // Escape is keyboard input and goes to the window with the focus, so the test waits until the
    // dialog has it.
    ASSERT_TRUE(eventually([&] { return focusOf(dialog_) == control(L"OK"); }));
    GetParam().close(dialog_, cancelButton());
    expectRunEnded();
    // The page right moved the slider to 35, but closing without OK must still leave 25 on disk.
    EXPECT_EQ(readFileBytes(settingsPath_), handWritten("25"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseWithoutOkTest,
    ::testing::Values(CloseCase{"CancelButton", [](HWND, HWND cancel) { pressButton(cancel); }},
                      CloseCase{"EscapeKey", [](HWND, HWND) { pressKey(VK_ESCAPE); }},
                      CloseCase{"CloseBox",
                                [](HWND dialog, HWND) {
                                    ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
                                }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

// A top-level window of the test, standing in for the system's settings page.
class OwnerWindow {
public:
    // Created without WS_VISIBLE, so it never shows. It belongs to the test's thread, whose
    // messages pumpMessages handles while the test polls.
    OwnerWindow()
        : window_(::CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                    nullptr, nullptr, nullptr, nullptr)) {}
    ~OwnerWindow() { ::DestroyWindow(window_); }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    HWND window() const { return window_; }
    // As Windows writes it on a command line: the handle's 32 bits as a decimal number.
    std::wstring handleText() const {
        // The cast keeps the low 32 bits of the handle, so a handle with bit 31 set is written as
        // a negative number.
        return std::to_wstring(static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(window_)));
    }

private:
    HWND window_;
};

struct CommandLineCase {
    const char* name;
    // Builds the command line from the owner window; owned tells whether the dialog's owner must
    // be that window.
    std::wstring (*arguments)(const OwnerWindow& owner);
    bool owned;
};

class CommandLineTest : public SettingsDialogTest,
                        public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, OpensTheDialogOwnedByTheWindowItNames) {
    const OwnerWindow owner;
    ASSERT_NE(owner.window(), nullptr);
    open(GetParam().arguments(owner));
    EXPECT_EQ(::GetWindow(dialog_, GW_OWNER), GetParam().owned ? owner.window() : nullptr);
    pressButton(cancelButton());
    expectRunEnded();
    // Cancel must not create a settings file.
    EXPECT_FALSE(pathExists(settingsPath_));
}

// An empty command line and an upper-case "/C" also open the dialog, unowned. A "/c:" number that
// names no window still opens it, unowned.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Nothing", [](const OwnerWindow&) { return std::wstring(); }, false},
        CommandLineCase{"UpperCase", [](const OwnerWindow&) { return std::wstring(L"/C"); }, false},
        CommandLineCase{"OwnerWindow",
                        [](const OwnerWindow& owner) { return L"/c:" + owner.handleText(); }, true},
        CommandLineCase{"HandleOfNoWindow",
                        [](const OwnerWindow&) { return std::wstring(L"/c:12345"); }, false}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

TEST_F(SettingsDialogTest, FailedSaveIsReportedAndTheDialogStaysOpen) {
    // A folder where the file should be: the program's folder takes files, but this one
    // cannot be written.
    ASSERT_TRUE(::CreateDirectoryW(settingsPath_.c_str(), nullptr));
    open();
    pressButton(control(L"OK"));
    // The message box has the dialog's class but its own caption.
    const HWND box = waitForWindow(run_->processId(), kDialogClass, L"Mirenza", 5000);
    ASSERT_NE(box, nullptr) << "no message about the failed save";
    EXPECT_EQ(::GetWindow(box, GW_OWNER), dialog_);
    std::wstring message;
    // The texts of all the box's controls are joined, so the path is found whichever control shows
    // it.
    for (const Control& part : controlsOf(box)) {
        message += part.text + L"\n";
    }
    EXPECT_NE(message.find(settingsPath_), std::wstring::npos) << narrow(message);

    pressButton(::GetDlgItem(box, IDOK));
    EXPECT_TRUE(eventually([&] { return !::IsWindow(box); }));
    EXPECT_TRUE(::IsWindowVisible(dialog_));
    // A timeout of 0 polls without waiting: the process must still be running.
    EXPECT_FALSE(run_->waitForExit(0).has_value());
    pressButton(cancelButton());
    expectRunEnded();
}

// The script puts a copy of the program into a folder that nobody may write to, as an
// installed program's folder is.
TEST_F(SettingsDialogTest, ReadOnlyProgramFolderSendsTheFileToTheUsersAppData) {
    const std::wstring program = environmentVariable(L"MIRENZA_DIALOG_READONLY_SCR");
    ASSERT_FALSE(program.empty()) << "MIRENZA_DIALOG_READONLY_SCR names no copy of Mirenza.scr";
    const std::wstring probe = folderOf(program) + L"\\probe";
    // FILE_FLAG_DELETE_ON_CLOSE removes the probe on CloseHandle, so a folder that does accept it
    // keeps nothing.
    const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
    }
    ASSERT_EQ(file, INVALID_HANDLE_VALUE) << "the program's folder takes new files";
    // The file's place when the program's folder cannot be written.
    const std::wstring perUserFolder = environmentVariable(L"APPDATA") + L"\\Mirenza";
    const std::wstring perUserFile = perUserFolder + L"\\Mirenza.ini";
    removePath(perUserFile);
    // The file goes first, because removePath takes away only an empty folder.
    removePath(perUserFolder);

    // settingsPath_ still names the file beside the other copy, so this test looks after the
    // per-user file itself.
    openProgram(program, L"/c");
    // Neither place holds a file, so the slider opens at 100 and a page left moves it to 90.
    sendScroll(dialog_, slider(), SB_PAGELEFT);
    ok();
    EXPECT_EQ(readFileBytes(perUserFile), settingsFile("90"));
    EXPECT_FALSE(pathExists(folderOf(program) + L"\\Mirenza.ini"));

    // The next run reads the file there.
    openProgram(program, L"/c");
    EXPECT_EQ(sliderValue(), 90);
    pressButton(cancelButton());
    expectRunEnded();
    // TearDown removes only settingsPath_, so the per-user file and its folder are removed here.
    removePath(perUserFile);
    removePath(perUserFolder);
}

}  // namespace
}  // namespace mirenza::test
