#include "qt/settings_dialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/checked_math.h"
#include "platform/rect.h"
#include "qt/japanese_fonts.h"
#include "qt/program_icon.h"
#include "qt/qt_text.h"
#include "qt/screen_metrics.h"
#include "qt/surface_image.h"

namespace mirenza {

namespace {

// The dialog's layout is in twips, whatever the resolution.
constexpr Rect kClientArea = {0, 0, 3390, 2250};

int pixelsFromTwips(float twips, float twipsPerPixel) {
    return roundToLong(checkedDivide(twips, twipsPerPixel));
}

// Labels keep their text at the top left, drawn over the dialog's picture unless they fill
// their own background.
QLabel* addLabel(QWidget* dialog, const char* name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, dialog);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

// Neither is a default button: Enter presses no button of the dialog.
QPushButton* addButton(QWidget* dialog, const char* name, const QString& text) {
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(QLatin1String(name));
    button->setFont(japaneseFont(JapaneseFace::ProportionalGothic, 9));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

SettingsDialog::SettingsDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      preview_(loadPicture(Picture::Preview)),
      previewImage_(imageOf(preview_)),
      logic_(*this) {
    setWindowTitle(toQString(kSettingsCaption));
    setWindowIcon(programIcon());

    // IPAPMincho sets the caption wider than the face the layout was made for; a pixel less
    // between the letters keeps its end clear of the slider.
    QFont captionFont = japaneseFont(JapaneseFace::ProportionalMincho, 9.75, QFont::Bold);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    auto* rateCaption = addLabel(this, "rateCaption", QStringLiteral("Pomuru出現率"), captionFont);
    setTextColour(rateCaption, Qt::red);

    rateSlider_ = new QScrollBar(Qt::Horizontal, this);
    rateSlider_->setObjectName(QStringLiteral("rateSlider"));
    rateSlider_->setRange(SettingsDialogLogic::kSliderMinimum, SettingsDialogLogic::kSliderMaximum);
    rateSlider_->setSingleStep(1);
    rateSlider_->setPageStep(10);
    rateSlider_->setValue(logic_.sliderValue());
    // While the thumb is dragged the value stays; it changes once the thumb is let go.
    rateSlider_->setTracking(false);
    rateSlider_->setFocusPolicy(Qt::StrongFocus);

    const QFont markFont = japaneseFont(JapaneseFace::ProportionalGothic, 9, QFont::Bold);
    auto* lowMark = addLabel(this, "lowMark", QStringLiteral("低"), markFont);
    setTextColour(lowMark, Qt::red);
    auto* highMark = addLabel(this, "highMark", QStringLiteral("高"), markFont);
    setTextColour(highMark, Qt::red);

    rateText_ =
        addLabel(this, "rateText", QString(), japaneseFont(JapaneseFace::ProportionalGothic, 9.75));
    rateText_->setAutoFillBackground(true);
    rateText_->hide();

    auto* okButton = addButton(this, "okButton", QStringLiteral("OK"));
    auto* cancelButton = addButton(this, "cancelButton", QStringLiteral("ｷｬﾝｾﾙ"));

    auto* creditLabel = addLabel(this, "creditLabel", QStringLiteral("Mirenza 星表: d3-celestial"),
                                 japaneseFont(JapaneseFace::ProportionalGothic, 9));
    QPalette creditColours = creditLabel->palette();
    creditColours.setColor(QPalette::Window, creditColours.color(QPalette::ButtonText));
    creditColours.setColor(QPalette::WindowText, Qt::yellow);
    creditLabel->setPalette(creditColours);
    creditLabel->setAutoFillBackground(true);

    const ScreenMetrics metrics = metricsOf(*screen());
    const float twipsPerPixelX = metrics.twipsPerPixelX;
    const float twipsPerPixelY = metrics.twipsPerPixelY;
    setFixedSize(pixelsFromTwips(kClientArea.width, twipsPerPixelX),
                 pixelsFromTwips(kClientArea.height, twipsPerPixelY));
    const struct {
        QWidget* control;
        Rect place;
    } kPlaces[] = {
        {rateCaption, {360, 240, 1065, 195}},   {rateSlider_, {1560, 240, 1575, 180}},
        {lowMark, {1680, 480, 210, 180}},       {highMark, {2880, 480, 210, 180}},
        {rateText_, {1200, 480, 210, 195}},     {okButton, {2400, 1200, 735, 225}},
        {cancelButton, {2400, 1560, 735, 225}}, {creditLabel, {960, 1920, 2295, 255}},
    };
    for (const auto& [control, place] : kPlaces) {
        control->setGeometry(pixelsFromTwips(place.left, twipsPerPixelX),
                             pixelsFromTwips(place.top, twipsPerPixelY),
                             pixelsFromTwips(place.width, twipsPerPixelX),
                             pixelsFromTwips(place.height, twipsPerPixelY));
        // A label grows to what its text needs in the fonts at hand, so that none is cut off.
        if (qobject_cast<QLabel*>(control) != nullptr) {
            control->resize(control->size().expandedTo(control->sizeHint()));
        }
    }

    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, rateSlider_);
    okButton->setFocus();

    connect(rateSlider_, &QScrollBar::valueChanged, this,
            [this](int value) { logic_.moveSlider(value); });
    connect(okButton, &QPushButton::clicked, this, [this] { logic_.ok(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::load(std::int32_t appearRate, const SaveTarget& settingsFile,
                          const ScreenInfo& screen) {
    screen_ = screen.screenMetrics();
    logic_.load(appearRate, settingsFile, screen);
}

void SettingsDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Unscaled: one picture pixel to one pixel of the screen, whatever the resolution.
    previewImage_.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(0, 0, previewImage_);
}

float SettingsDialog::twipsPerWindowPixelX() const {
    return screen_.twipsPerPixelX * static_cast<float>(devicePixelRatioF());
}

float SettingsDialog::twipsPerWindowPixelY() const {
    return screen_.twipsPerPixelY * static_cast<float>(devicePixelRatioF());
}

float SettingsDialog::outerWidthTwips() const {
    return static_cast<float>(frameGeometry().width()) * twipsPerWindowPixelX();
}

float SettingsDialog::outerHeightTwips() const {
    return static_cast<float>(frameGeometry().height()) * twipsPerWindowPixelY();
}

void SettingsDialog::setTopTwips(float top) {
    move(x(), pixelsFromTwips(top, twipsPerWindowPixelY()));
}

void SettingsDialog::setLeftTwips(float left) {
    move(pixelsFromTwips(left, twipsPerWindowPixelX()), y());
}

void SettingsDialog::showRateText(const std::string& text) {
    rateText_->setText(QString::fromStdString(text));
}

void SettingsDialog::showSliderValue(std::int16_t value) {
    const QSignalBlocker quiet(rateSlider_);
    rateSlider_->setValue(value);
}

void SettingsDialog::closeDialog() {
    accept();
}

void SettingsDialog::reportSaveFailure(const std::string& message) {
    // Window-modal and not waited for: the dialog stays open underneath for another try.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Mirenza"),
                                QString::fromStdString(message), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace mirenza
