/*
 * Builds the settings dialog's controls from the layout for the dialog's language, turning each
 * place from twips into pixels at the screen's metrics, and wires them to SettingsDialogLogic,
 * which decides what the slider, OK and Cancel do. The logic calls back through the
 * SettingsDialogView overrides to move the dialog, show a slider value, close it or report a
 * failed save. The sky behind the controls is drawn once for each device-pixel size and kept as a
 * surface, with a QImage laid over its pixels for painting.
 */
#include "qt/settings_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <map>
#include <utility>

#include "platform/rect.h"
#include "qt/japanese_fonts.h"
#include "qt/program_icon.h"
#include "qt/qt_text.h"
#include "qt/rate_slider.h"
#include "qt/screen_metrics.h"
#include "qt/surface_image.h"
#include "settings/settings_dialog_layout.h"
#include "sky/built_in_catalogue.h"
#include "sky/preview_picture.h"

namespace mirenza {

namespace {

QRect toQRect(const Rect& place) {
    return {place.left, place.top, place.width, place.height};
}

// Gives each control a Qt object name; a value outside the listed controls gets an empty name.
const char* objectNameOf(DialogControl control) {
    switch (control) {
        case DialogControl::OkButton:
            return "okButton";
        case DialogControl::CancelButton:
            return "cancelButton";
        case DialogControl::RateSlider:
            return "rateSlider";
        case DialogControl::RateCaption:
            return "rateCaption";
        case DialogControl::LowMark:
            return "lowMark";
        case DialogControl::HighMark:
            return "highMark";
        case DialogControl::CreditLabel:
            return "creditLabel";
    }
    return "";
}

// Only red and yellow change the widget's WindowText colour; any other colour keeps the palette's
// own. A ButtonText fill paints the background in the palette's button text colour.
void setColours(QWidget* widget, const ControlLayout& layout) {
    QPalette colours = widget->palette();
    if (layout.colour == TextColour::Red) {
        colours.setColor(QPalette::WindowText, Qt::red);
    } else if (layout.colour == TextColour::Yellow) {
        colours.setColor(QPalette::WindowText, Qt::yellow);
    }
    if (layout.fill == Fill::ButtonText) {
        colours.setColor(QPalette::Window, colours.color(QPalette::ButtonText));
    }
    widget->setPalette(colours);
    // A label fills its own background, or the dialog's picture shows through it.
    widget->setAutoFillBackground(layout.fill == Fill::ButtonText);
}

// The range comes from the logic's limits; single steps move by 1 and page steps by 10.
RateSlider* makeSlider(QWidget* dialog, std::int16_t value) {
    auto* slider = new RateSlider(dialog);
    slider->setRange(SettingsDialogLogic::kSliderMinimum, SettingsDialogLogic::kSliderMaximum);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    // Set after the range, so the value is clamped into the logic's range rather than the scroll
    // bar's default one.
    slider->setValue(value);
    // While the thumb is dragged the value stays; it changes once the thumb is let go.
    slider->setTracking(false);
    return slider;
}

// Neither is a default button: Enter presses no button of the dialog.
QPushButton* makeButton(QWidget* dialog, const QString& text) {
    auto* button = new QPushButton(text, dialog);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// Where the face at hand sets the caption wider than the room before the slider, its letters
// come closer. Returns the caption's place.
Rect fitRateCaption(QLabel* caption, const Rect& place, const Rect& slider) {
    // The unspaced font is kept, so that every trial spacing starts from it rather than from the
    // previous trial.
    const QFont font = caption->font();
    const auto spaceBy = [&](int spacing) {
        QFont spaced = font;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        caption->setFont(spaced);
    };
    // captionLetterSpacing gets a callback that applies a spacing and returns the label's
    // resulting width, plus the room between the caption's left edge and the slider's; the spacing
    // it returns is applied last, so the label ends with that one and not with the last one tried.
    spaceBy(captionLetterSpacing(
        [&](int spacing) {
            spaceBy(spacing);
            return caption->sizeHint().width();
        },
        slider.left - place.left));
    // The height is taken with the final spacing in place.
    return captionPlace(place, slider, caption->sizeHint().height());
}

// Labels keep their text at the top left.
QLabel* makeLabel(QWidget* dialog, const QString& text) {
    auto* label = new QLabel(text, dialog);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// logic_ is built from uiLanguageFor(language_), so language_ must already be set; its place
// before logic_ among the members makes that so.
SettingsDialog::SettingsDialog(std::string language)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      language_(std::move(language)),
      logic_(*this, uiLanguageFor(language_)) {
    setWindowTitle(toQString(kSettingsCaption));
    setWindowIcon(programIcon());

    // Sizes come from twips at the metrics of the screen the dialog is on now; load later centres
    // it.
    const ScreenMetrics metrics = metricsOf(*screen());
    setFixedSize(toQRect(pixelsOf(kSettingsDialogClientTwips, metrics)).size());
    const auto& layout = settingsDialogLayout(uiLanguageFor(language_));
    // The slider's place is worked out before the loop, so the caption can be fitted against it
    // whichever of the two the layout lists first.
    const Rect sliderPlace = pixelsOf(layoutOf(layout, DialogControl::RateSlider).twips, metrics);
    // Each widget is kept under its control, so OK, Cancel and the tab order can find it
    // afterwards; at() throws if the layout lacks OK or Cancel.
    std::map<DialogControl, QWidget*> made;
    for (const ControlLayout& control : layout) {
        const QString text = toQString(control.text);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::Slider:
                // The slider starts at the logic's current value.
                widget = rateSlider_ = makeSlider(this, logic_.sliderValue());
                break;
            case ControlKind::Button:
                widget = makeButton(this, text);
                break;
            case ControlKind::Label:
                widget = makeLabel(this, text);
                break;
        }
        widget->setObjectName(QLatin1String(objectNameOf(control.control)));
        widget->setFont(japaneseFont(control.font));
        setColours(widget, control);
        Rect place = pixelsOf(control.twips, metrics);
        // The caption is fitted by letter spacing; other labels take a place from grownToFit with
        // the size their text asks for; buttons and the slider keep their layout place.
        if (control.control == DialogControl::RateCaption) {
            place = fitRateCaption(static_cast<QLabel*>(widget), place, sliderPlace);
        } else if (control.kind == ControlKind::Label) {
            const QSize needed = widget->sizeHint();
            place = grownToFit(place, needed.width(), needed.height());
        }
        widget->setGeometry(toQRect(place));
        made[control.control] = widget;
    }
    auto* okButton = static_cast<QPushButton*>(made.at(DialogControl::OkButton));
    auto* cancelButton = static_cast<QPushButton*>(made.at(DialogControl::CancelButton));
    QWidget* previous = nullptr;
    // Tab moves through the buttons and the slider in the layout's order; labels take no focus and
    // stay out of the chain.
    for (const ControlLayout& control : layout) {
        if (control.kind != ControlKind::Label) {
            if (previous != nullptr) {
                setTabOrder(previous, made.at(control.control));
            }
            previous = made.at(control.control);
        }
    }
    // OK starts with the focus even though it is not a default button.
    okButton->setFocus();

    // With tracking off, valueChanged comes once the thumb is let go, or on each key or arrow
    // step.
    connect(rateSlider_, &QScrollBar::valueChanged, this,
            [this](int value) { logic_.moveSlider(value); });
    connect(okButton, &QPushButton::clicked, this, [this] { logic_.ok(); });
    // Cancel rejects the dialog directly, without the logic.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::load(std::int32_t appearRate, const SaveTarget& settingsFile,
                          const ScreenInfo& screen) {
    logic_.load(appearRate, settingsFile, screen);
}

// The sky at the dialog's size in device pixels, drawn for whatever scale the screen has.
void SettingsDialog::paintEvent(QPaintEvent* /*event*/) {
    // The sky is redrawn only when the device-pixel size changes: a 400x300 dialog at ratio 1.25
    // needs 500x375 pixels, and a repaint at that same size reuses the picture.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (background_.width() != pixels.width() || background_.height() != pixels.height()) {
        background_ = drawDialogBackground(builtInCatalogue(), text_, language_, pixels.width(),
                                           pixels.height());
        // backgroundImage_ views background_'s pixels, so it is remade with every new surface and
        // never left over a replaced one.
        backgroundImage_ = imageOf(background_);
    }
    // Setting the ratio makes the image paint at the dialog's logical size.
    backgroundImage_.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(0, 0, backgroundImage_);
}

// The frame comes in Qt's device-independent pixels, with the ratio the logic needs to convert it.
WindowFrame SettingsDialog::outerFrame() const {
    const QRect frame = frameGeometry();
    return {frame.width(), frame.height(), static_cast<float>(devicePixelRatioF())};
}

void SettingsDialog::moveTo(Point topLeft) {
    move(topLeft.x, topLeft.y);
}

void SettingsDialog::showSliderValue(std::int16_t value) {
    // Signals are blocked so that the logic's own update does not come back to it as a slider
    // move.
    const QSignalBlocker quiet(rateSlider_);
    rateSlider_->setValue(value);
}

void SettingsDialog::closeDialog() {
    // The dialog ends as accepted.
    accept();
}

void SettingsDialog::reportSaveFailure(const std::string& message) {
    // Window-modal and not waited for: the dialog stays open underneath for another try.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Mirenza"),
                                QString::fromStdString(message), QMessageBox::Ok, this);
    // Deleted once closed, since nothing else keeps the box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace mirenza
