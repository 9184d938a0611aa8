/*
 * Tests the settings dialog on a fixed 1024 x 768 screen at 96 DPI: its window flags, fixed size
 * and centred place, each control's place, text, font and colours, the slider's range, and how
 * clicks, keys and a drag move the slider. It also checks what OK, Cancel and the other ways of
 * closing do to a settings file in a temporary folder. The fixture writes the file, reads the rate
 * the way start-up does, loads a fresh dialog with it and shows it, then finds controls by object
 * name. A failed save must show a message box naming the file and must leave the folder unchanged.
 */
#include "qt/settings_dialog.h"

#include <gtest/gtest.h>

#include <QtWidgets/qtestsupport_widgets.h>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"
#include "settings/settings_file.h"
#include "support/temp_settings_folder.h"

namespace mirenza {
namespace {

namespace fs = std::filesystem;

// The key as files written on Japanese systems hold it: "出現率" in code page 932.
#define KEY_SJIS "Pomuru\x8F\x6F\x8C\xBB\x97\xA6"

// A 1024 x 768 screen at 96 DPI.
class FixedScreen : public ScreenInfo {
public:
    // Width, height and the two DPI values in that order; the centring and the pixel places below
    // are worked out from them.
    ScreenMetrics screenMetrics() const override { return {1024, 768, 96, 96}; }
};

// Mouse and key events reach the widget the way the window system's do, through the
// application, so that ignored keys travel on to the dialog.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // The global position comes from the widget's own mapping, so handlers that read it see the
    // same point as the local one.
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void click(QWidget* target, QPoint at) {
    // The press holds the left button; the release lists it as the button that changed, with no
    // buttons held any more.
    sendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void click(QWidget* target) {
    // Clicks the centre of the widget.
    click(target, target->rect().center());
}

void pressKey(QWidget* target, Qt::Key key) {
    // Press and release are both sent, because the widget may act on either.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Where the style draws a part of the scroll bar (an arrow, the trough on one side of the
// thumb, the thumb) for its current value.
QRect partOf(const QScrollBar* bar, QStyle::SubControl part) {
    // Builds the style option from the bar's current state, so the rectangle is where the style
    // actually draws that part.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    // The horizontal flag is always set, so this helper describes only horizontal bars such as the
    // rate slider.
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    // The position and the value are kept apart, because during a drag the thumb follows the
    // position while the value stays put.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

class SettingsDialogTest : public testing::Test, protected TempSettingsFolder {
protected:
    void storeRate(std::string_view text) {
        // Replaces the whole file with one section holding only the rate key, with CRLF line ends.
        writeBytes(settingsFile_, "[Velloran Saver]\r\n" KEY_SJIS "=" + std::string(text) + "\r\n");
    }

    // Reads the rate as start-up does, loads the dialog with it and shows it.
    void open(const std::string& language = "ja") {
        // A missing file or key gives kDefaultAppearRate; the NoSettingsFile case expects the
        // slider to show 100.
        const std::int32_t rate = getPrivateProfileInt(kSettingsSection, kAppearRateKey,
                                                       kDefaultAppearRate, settingsFile_);
        // Each call makes a new dialog, and assigning it destroys any earlier one.
        dialog_ = std::make_unique<SettingsDialog>(language);
        dialog_->load(rate, settingsFile_, screen_);
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    template <typename Control>
    Control* control(const char* name) const {
        // A missing control is reported with its name, and a null pointer is returned.
        auto* found = dialog_->findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QScrollBar* slider() const { return control<QScrollBar>("rateSlider"); }
    QPushButton* okButton() const { return control<QPushButton>("okButton"); }
    QPushButton* cancelButton() const { return control<QPushButton>("cancelButton"); }

    std::int32_t storedRate() const {
        // -1 lies outside the slider's range of 1 to 100, so a missing key or file never looks
        // like a stored rate.
        return getPrivateProfileInt(kSettingsSection, kAppearRateKey, -1, settingsFile_);
    }

    bool closedWith(QDialog::DialogCode code) const {
        // Both parts are needed: the result alone would also hold while the dialog is still
        // showing.
        return !dialog_->isVisible() && dialog_->result() == code;
    }

    // Declared before dialog_, so it is destroyed after the dialog that was loaded with it.
    FixedScreen screen_;
    std::unique_ptr<SettingsDialog> dialog_;
};

// ---- The window and its controls ---------------------------------------------------------

TEST_F(SettingsDialogTest, IsAFixedTopmostDialogCentredOnTheScreen) {
    open();
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Mirenza設定"));
    const Qt::WindowFlags flags = dialog_->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog_->size(), QSize(226, 150));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
    // (1024 - 226) / 2 and (768 - 150) / 2: without a window manager the frame adds nothing.
    EXPECT_EQ(dialog_->pos(), QPoint(399, 309));
}

struct Placement {
    const char* name;
    QRect pixels;  // at 96 DPI
};

// Buttons and the slider keep their size; a label may grow to fit its text, but it starts where
// it is placed and keeps clear of the slider and inside the dialog. Nothing else is there.
TEST_F(SettingsDialogTest, ControlsSitAtTheirPlacesAndNoTextIsCutOff) {
    open();
    // These controls must sit at exactly these rectangles at 96 DPI.
    const Placement exact[] = {
        {"rateSlider", {104, 16, 105, 12}},
        {"okButton", {160, 80, 49, 15}},
        {"cancelButton", {160, 104, 49, 15}},
    };
    for (const Placement& p : exact) {
        EXPECT_EQ(control<QWidget>(p.name)->geometry(), p.pixels) << p.name;
    }
    // Labels must start at these corners and be at least this large, but they may grow to fit
    // their text.
    const Placement labels[] = {
        {"rateCaption", {24, 16, 71, 13}},
        {"lowMark", {112, 32, 14, 12}},
        {"highMark", {192, 32, 14, 12}},
        {"creditLabel", {64, 128, 153, 17}},
    };
    const QRect sliderPlace = slider()->geometry();
    for (const Placement& p : labels) {
        const QLabel* label = control<QLabel>(p.name);
        const QRect place = label->geometry();
        EXPECT_EQ(place.topLeft(), p.pixels.topLeft()) << p.name;
        EXPECT_GE(place.width(), p.pixels.width()) << p.name;
        EXPECT_GE(place.height(), p.pixels.height()) << p.name;
        // At least as wide as the label's size hint, so its text is not cut off.
        EXPECT_GE(place.width(), label->sizeHint().width()) << p.name;
        EXPECT_FALSE(label->isHidden()) << p.name;
        EXPECT_FALSE(place.intersects(sliderPlace)) << p.name;
        EXPECT_TRUE(dialog_->rect().contains(place)) << p.name;
    }

    EXPECT_EQ(control<QLabel>("rateCaption")->text(), QStringLiteral("Pomuru出現率"));
    EXPECT_EQ(control<QLabel>("lowMark")->text(), QStringLiteral("低"));
    EXPECT_EQ(control<QLabel>("highMark")->text(), QStringLiteral("高"));
    EXPECT_FALSE(control<QLabel>("creditLabel")->text().isEmpty());
    // Only the seven listed controls are direct children of the dialog.
    EXPECT_EQ(static_cast<std::size_t>(
                  dialog_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size()),
              std::size(exact) + std::size(labels));
    EXPECT_EQ(okButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(cancelButton()->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    // Neither button is a default or auto-default button, so Enter does not click a button just
    // because of that flag.
    for (const QPushButton* button : {okButton(), cancelButton()}) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
    }
}

// Every other language gets the English texts, each whole within its place: no label runs into
// the slider, another label or the dialog's edge, and no button's text outgrows the button.
TEST_F(SettingsDialogTest, EnglishTextsFitTheirPlaces) {
    // Any language other than Japanese, here German, gets the English texts.
    open("de");
    EXPECT_EQ(okButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(cancelButton()->text(), QStringLiteral("Cancel"));
    const QRect sliderPlace = slider()->geometry();
    std::vector<const QLabel*> shown;
    for (const char* name : {"rateCaption", "lowMark", "highMark", "creditLabel"}) {
        const QLabel* label = control<QLabel>(name);
        ASSERT_FALSE(label->text().isEmpty()) << name;
        const QRect place = label->geometry();
        const QFontMetrics metrics(label->font());
        // The whole text must fit the label's width and height, not just the part the label would
        // show.
        EXPECT_LE(metrics.horizontalAdvance(label->text()), place.width()) << name;
        EXPECT_LE(metrics.height(), place.height()) << name;
        EXPECT_FALSE(place.intersects(sliderPlace)) << name;
        EXPECT_TRUE(dialog_->rect().contains(place)) << name;
        for (const QLabel* other : shown) {
            EXPECT_FALSE(place.intersects(other->geometry())) << name;
        }
        shown.push_back(label);
    }
    for (const QPushButton* button : {okButton(), cancelButton()}) {
        const QFontMetrics metrics(button->font());
        // Strictly less than the button's width minus 4 pixels, which leaves room beyond the text.
        EXPECT_LT(metrics.horizontalAdvance(button->text()), button->width() - 4)
            << button->text().toStdString();
        EXPECT_LE(metrics.height(), button->height()) << button->text().toStdString();
    }
}

TEST_F(SettingsDialogTest, SliderRunsFromOneToAHundredInStepsOfOneAndTen) {
    // Built without load or show, this checks the slider as the constructor leaves it, including
    // its starting value of 1.
    SettingsDialog stored("ja");
    const auto* bar = stored.findChild<QScrollBar*>(QStringLiteral("rateSlider"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 10);
    EXPECT_EQ(bar->value(), 1);
    // With tracking off, dragging moves the slider's position but not its value; the drag test
    // depends on this.
    EXPECT_FALSE(bar->hasTracking());
}

struct FontCase {
    const char* control;
    const char* family;
    qreal pointSize;
    bool bold;
};

// The Japanese face names find the IPA fonts that stand in for them.
TEST_F(SettingsDialogTest, TextsAreSetInTheIpaFonts) {
    open();
    const FontCase cases[] = {
        {"rateCaption", "IPAPMincho", 9.75, true}, {"lowMark", "IPAPGothic", 9, true},
        {"highMark", "IPAPGothic", 9, true},       {"creditLabel", "IPAPGothic", 9, false},
        {"okButton", "IPAPGothic", 9, false},      {"cancelButton", "IPAPGothic", 9, false},
    };
    for (const FontCase& c : cases) {
        const QFont font = control<QWidget>(c.control)->font();
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.family) << c.control;
        // Compared exactly: 9.75 and 9 are exact in binary floating point.
        EXPECT_EQ(font.pointSizeF(), c.pointSize) << c.control;
        EXPECT_EQ(font.bold(), c.bold) << c.control;
    }
}

// What the dialog shows at 96 DPI: the preview picture, and a black strip right of it; the red
// caption, the yellow credit line on the button-text colour.
TEST_F(SettingsDialogTest, ShowsThePictureTheBlackStripTheRedCaptionAndTheCreditLine) {
    open();
    // RGB32 conversion makes pixel() return 0xffRRGGBB, and the mask in colourAt drops the alpha
    // byte.
    const QImage shown = dialog_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(226, 150));
    const auto colourAt = [&](int x, int y) { return shown.pixel(x, y) & 0xFFFFFFu; };

    // The asset folder macro is joined with the file name as adjacent string literals at compile
    // time.
    const QImage preview = QImage(QStringLiteral(MIRENZA_ASSETS_DIR "/preview.png"))
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(preview.size(), QSize(200, 150));
    int notPreview = 0;
    // In rows 48 to 125 and columns 0 to 149 the dialog must show the picture pixel for pixel,
    // from its top-left corner, unscaled at 96 DPI.
    for (int y = 48; y < 126; ++y) {  // a band without controls
        for (int x = 0; x < 150; ++x) {
            notPreview += colourAt(x, y) != (preview.pixel(x, y) & 0xFFFFFFu) ? 1 : 0;
        }
    }
    EXPECT_EQ(notPreview, 0);
    int lit = 0;
    for (int y = 0; y < 150; ++y) {
        for (int x = 210; x < 226; ++x) {  // the strip, right of the buttons and the slider
            lit += colourAt(x, y) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(lit, 0) << "the strip right of the picture is not black";

    // QRect's bottom() and right() are inclusive, hence the <= bounds.
    const auto countIn = [&](const char* name, const std::function<bool(QColor)>& test) {
        const QRect place = control<QWidget>(name)->geometry();
        int count = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                count += test(QColor(shown.pixel(x, y))) ? 1 : 0;
            }
        }
        return count;
    };
    // The loose bounds accept any strongly red or yellow pixel rather than one exact colour.
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    const auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; };
    // These minimum counts show that the texts were drawn in those colours, not just that one
    // stray pixel matched.
    EXPECT_GT(countIn("rateCaption", red), 60);
    EXPECT_GT(countIn("lowMark", red), 15);
    EXPECT_GT(countIn("highMark", red), 15);
    EXPECT_GT(countIn("creditLabel", yellow), 60);
    const QPoint creditCorner = control<QWidget>("creditLabel")->geometry().topLeft();
    // The credit label's corner pixel is its background, which must be the palette's button-text
    // colour.
    EXPECT_EQ(QColor(shown.pixel(creditCorner)),
              QApplication::palette().color(QPalette::ButtonText));
}

TEST_F(SettingsDialogTest, FocusStartsOnOkAndTabPassesThroughButtonsAndSlider) {
    open();
    // Focus checks need the dialog to be the active window, so the test waits until it is.
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    EXPECT_EQ(QApplication::focusWidget(), okButton());
    // Tab goes from OK to Cancel, then to the slider, then back to OK.
    const char* const order[] = {"cancelButton", "rateSlider", "okButton"};
    for (const char* next : order) {
        pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(next)) << next;
    }
}

// ---- The load step and OK ------------------------------------------------------------------

struct LoadCase {
    const char* name;
    // An empty value means no settings file is written before the dialog opens.
    std::optional<std::string_view> stored;  // nothing: no settings file
    int sliderValue;
};

// Gives gtest the case's name to print instead of the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsDialogLoadTest : public SettingsDialogTest,
                               public testing::WithParamInterface<LoadCase> {};

// The slider opens at the stored rate, or at its nearer end for a rate it cannot hold, and OK
// stores exactly that.
TEST_P(SettingsDialogLoadTest, OpensAtTheStoredRateAndOkStoresWhatTheSliderShows) {
    if (GetParam().stored) {
        storeRate(*GetParam().stored);
    }
    open();
    EXPECT_EQ(slider()->value(), GetParam().sliderValue);
    // Opening the dialog writes nothing, so the file exists only when the case wrote one.
    EXPECT_EQ(fs::exists(settingsFile_), GetParam().stored.has_value()) << "nothing written yet";

    click(okButton());
    EXPECT_TRUE(closedWith(QDialog::Accepted));
    // Out-of-range rates are stored as the slider shows them: "0" and "-5" become 1, and "150" and
    // "70000" become 100.
    EXPECT_EQ(storedRate(), GetParam().sliderValue);
}

// 70000 is beyond 65535, so a 16-bit limit would not hold it either; the slider still shows 100.
INSTANTIATE_TEST_SUITE_P(
    Rates, SettingsDialogLoadTest,
    testing::Values(LoadCase{"NoSettingsFile", std::nullopt, 100}, LoadCase{"Rate25", "25", 25},
                    LoadCase{"Rate1", "1", 1}, LoadCase{"Rate90", "90", 90},
                    LoadCase{"Zero", "0", 1}, LoadCase{"Minus5", "-5", 1},
                    LoadCase{"Rate150", "150", 100}, LoadCase{"Beyond16Bits", "70000", 100}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// ---- The slider ----------------------------------------------------------------------------

struct SliderClickCase {
    const char* name;
    std::string_view stored;
    QStyle::SubControl part;
    int sliderValue;
};

void PrintTo(const SliderClickCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsDialogSliderTest : public SettingsDialogTest,
                                 public testing::WithParamInterface<SliderClickCase> {};

TEST_P(SettingsDialogSliderTest, OneClickMovesTheSliderAndOkStoresTheNewValue) {
    storeRate(GetParam().stored);
    open();
    // Clicks the centre of the given scroll bar part at the slider's current value.
    click(slider(), partOf(slider(), GetParam().part).center());
    EXPECT_EQ(slider()->value(), GetParam().sliderValue);

    click(okButton());
    EXPECT_TRUE(closedWith(QDialog::Accepted));
    EXPECT_EQ(storedRate(), GetParam().sliderValue);
}

// An arrow moves by the single step of 1 and the trough by the page step of 10: 25 goes to 26, 35,
// 24 or 15, while 95 + 10 stops at 100 and 5 - 10 stops at 1.
INSTANTIATE_TEST_SUITE_P(
    Clicks, SettingsDialogSliderTest,
    testing::Values(SliderClickCase{"RightArrowFrom25", "25", QStyle::SC_ScrollBarAddLine, 26},
                    SliderClickCase{"TroughRightFrom25", "25", QStyle::SC_ScrollBarAddPage, 35},
                    SliderClickCase{"TroughRightFrom95", "95", QStyle::SC_ScrollBarAddPage, 100},
                    SliderClickCase{"LeftArrowFrom25", "25", QStyle::SC_ScrollBarSubLine, 24},
                    SliderClickCase{"TroughLeftFrom25", "25", QStyle::SC_ScrollBarSubPage, 15},
                    SliderClickCase{"TroughLeftFrom5", "5", QStyle::SC_ScrollBarSubPage, 1}),
    [](const testing::TestParamInfo<SliderClickCase>& info) {
        return std::string(info.param.name);
    });

struct SliderKeyCase {
    const char* name;
    Qt::Key key;
    int presses;
    // Every key case opens the dialog with a stored rate of 50.
    int sliderValue;  // from 50
};

void PrintTo(const SliderKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsDialogSliderKeyTest : public SettingsDialogTest,
                                    public testing::WithParamInterface<SliderKeyCase> {};

// Tabbed to, the slider takes the keys: each arrow moves it towards its own end, as the arrow
// buttons do; PageUp and PageDown by the large step, Home and End to the ends.
TEST_P(SettingsDialogSliderKeyTest, KeysMoveTheSliderAndOkStoresTheNewValue) {
    storeRate("50");
    open();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    // Two tabs take the focus from OK to Cancel and then to the slider.
    pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), slider());
    for (int i = 0; i < GetParam().presses; ++i) {
        pressKey(slider(), GetParam().key);
    }
    EXPECT_EQ(slider()->value(), GetParam().sliderValue);

    click(okButton());
    EXPECT_TRUE(closedWith(QDialog::Accepted));
    EXPECT_EQ(storedRate(), GetParam().sliderValue);
}

// Right20 gives 50 + 20 = 70, and 60 presses would pass 100 so they stop there; on this horizontal
// bar PageDown adds 10 (60) and PageUp takes 10 away (40).
INSTANTIATE_TEST_SUITE_P(Keys, SettingsDialogSliderKeyTest,
                         testing::Values(SliderKeyCase{"Right20", Qt::Key_Right, 20, 70},
                                         SliderKeyCase{"Left20", Qt::Key_Left, 20, 30},
                                         SliderKeyCase{"RightPastTheEnd", Qt::Key_Right, 60, 100},
                                         SliderKeyCase{"PageDown", Qt::Key_PageDown, 1, 60},
                                         SliderKeyCase{"PageUp", Qt::Key_PageUp, 1, 40},
                                         SliderKeyCase{"Home", Qt::Key_Home, 1, 1},
                                         SliderKeyCase{"End", Qt::Key_End, 1, 100}),
                         [](const testing::TestParamInfo<SliderKeyCase>& info) {
                             return std::string(info.param.name);
                         });

// The slider shows that it has the keyboard focus: its edge is drawn in the highlight colour then,
// and only then.
TEST_F(SettingsDialogTest, SliderShowsWhenItHasTheFocus) {
    open();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    // Masked to 24 bits, like the grabbed pixels it is compared with.
    const QRgb highlight = slider()->palette().color(QPalette::Highlight).rgb() & 0xFFFFFFu;
    const auto highlightedEdge = [&] {
        const QImage shown = slider()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int x = 0; x < shown.width(); ++x) {
            // Only the top and bottom rows are checked; with focus every pixel in both must be the
            // highlight colour, which makes 2 * width.
            for (int y : {0, shown.height() - 1}) {
                count += (shown.pixel(x, y) & 0xFFFFFFu) == highlight ? 1 : 0;
            }
        }
        return count;
    };
    const int unfocused = highlightedEdge();
    // Focus is set directly, since the check is about how the focus is drawn, not how it is
    // reached.
    slider()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(slider()->hasFocus());
    EXPECT_EQ(highlightedEdge(), 2 * slider()->width());
    // Without focus, fewer than half a row's worth of edge pixels may happen to match the
    // highlight colour.
    EXPECT_LT(unfocused, slider()->width() / 2);
}

// While the thumb is dragged the value stays; letting go sets it, and OK stores what it became.
TEST_F(SettingsDialogTest, DraggedThumbChangesTheValueOnlyWhenLetGo) {
    storeRate("25");
    open();
    QScrollBar* bar = slider();
    const QPoint grip = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    // The thumb is dropped 30 pixels to the right of where it was gripped.
    const QPoint dropped = grip + QPoint(30, 0);
    sendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, dropped, Qt::NoButton, Qt::LeftButton);
    // During the drag the thumb's position moves past 25 while the value stays, because tracking
    // is off.
    EXPECT_GT(bar->sliderPosition(), 25);
    EXPECT_EQ(bar->value(), 25);

    sendMouse(bar, QEvent::MouseButtonRelease, dropped, Qt::LeftButton, Qt::NoButton);
    // The value is taken only after the release, and whatever it became is what OK must store.
    const int dragged = bar->value();
    EXPECT_GT(dragged, 25);
    click(okButton());
    EXPECT_TRUE(closedWith(QDialog::Accepted));
    EXPECT_EQ(storedRate(), dragged);
}

// ---- What reaches the settings file ----------------------------------------------------------

constexpr std::string_view kHandWritten =
    "; Mirenza, edited by hand\r\n"
    "[Other]\r\n" KEY_SJIS
    "=7\r\n"
    "\r\n"
    "[Velloran Saver]\r\n"
    "; how often the saucer comes\r\n" KEY_SJIS
    "=25\r\n"
    "extra = yes\r\n"
    "[Last]\r\n";

// The [Other] section holds "=7", so the first "=25" is the rate in the settings section; the
// comments, the other section's key, the extra line, the last section and every CRLF must stay
// byte for byte.
TEST_F(SettingsDialogTest, OkChangesOnlyTheValueInAHandWrittenFile) {
    writeBytes(settingsFile_, kHandWritten);
    open();
    click(slider(), partOf(slider(), QStyle::SC_ScrollBarAddLine).center());
    click(okButton());
    std::string expected(kHandWritten);
    expected.replace(expected.find("=25"), 3, "=26");
    EXPECT_EQ(readBytes(settingsFile_), expected);
}

struct CloseCase {
    const char* name;
    void (*close)(SettingsDialog& dialog);
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsDialogCloseTest : public SettingsDialogTest,
                                public testing::WithParamInterface<CloseCase> {};

TEST_P(SettingsDialogCloseTest, ClosingWithoutOkLeavesTheFileAsItWas) {
    writeBytes(settingsFile_, kHandWritten);
    open();
    // A check that the slider really moved from 25 to 35 before closing, so an unchanged file
    // shows the change was thrown away.
    click(slider(), partOf(slider(), QStyle::SC_ScrollBarAddPage).center());
    ASSERT_EQ(slider()->value(), 35);
    GetParam().close(*dialog_);
    EXPECT_TRUE(closedWith(QDialog::Rejected));
    // The folder must hold only the settings file, with its original bytes: closing creates no
    // other file and changes nothing.
    EXPECT_EQ(snapshot(folder_),
              (std::map<std::string, std::string>{{"Mirenza.ini", std::string(kHandWritten)}}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SettingsDialogCloseTest,
    testing::Values(
        CloseCase{"Cancel",
                  [](SettingsDialog& dialog) {
                      click(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")));
                  }},
        CloseCase{"CloseWindow", [](SettingsDialog& dialog) { dialog.close(); }},
        CloseCase{"EscapeKey",
                  [](SettingsDialog& dialog) { pressKey(dialog.focusWidget(), Qt::Key_Escape); }}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

struct FailedSaveCase {
    const char* name;
    void (*prepare)(const fs::path& folder);
    // The path is joined onto the temporary folder when the test runs.
    const char* target;  // relative to the folder
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsDialogFailedSaveTest : public SettingsDialogTest,
                                     public testing::WithParamInterface<FailedSaveCase> {};

// The user learns which file could not be written and why, and the dialog stays for another
// try or Cancel.
TEST_P(SettingsDialogFailedSaveTest, IsReportedAndTheDialogStaysOpen) {
    GetParam().prepare(folder_);
    // Set before open, so both the load and the save use the path that cannot be written.
    settingsFile_ = (folder_ / GetParam().target).string();
    const auto before = snapshot(folder_);
    open();
    click(okButton());

    // The message box is a child of the dialog, so it can be found from the dialog.
    auto* box = dialog_->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    const std::string message = box->text().toStdString();
    EXPECT_NE(message.find("設定を保存できませんでした"), std::string::npos) << message;
    // The message must contain the full path that could not be written.
    EXPECT_NE(message.find(settingsFile_), std::string::npos) << message;
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(snapshot(folder_), before);

    // After the box is closed the dialog is still open, and Cancel must also leave the folder as
    // it was.
    box->accept();
    click(cancelButton());
    EXPECT_TRUE(closedWith(QDialog::Rejected));
    EXPECT_EQ(snapshot(folder_), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, SettingsDialogFailedSaveTest,
                         testing::Values(FailedSaveCase{"FolderMissing", [](const fs::path&) {},
                                                        "missing/Mirenza.ini"},
                                         FailedSaveCase{"FolderIsAFile",
                                                        [](const fs::path& folder) {
                                                            writeBytes(folder / "plain", "x");
                                                        },
                                                        "plain/Mirenza.ini"}),
                         [](const testing::TestParamInfo<FailedSaveCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mirenza
