#include "qt/settings_dialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/checked_math.h"
#include "qt/japanese_fonts.h"
#include "qt/program_icon.h"
#include "startup/program_texts.h"

namespace mirenza {

namespace {

constexpr float kTwipsPerInch = 1440.0F;

// Left, top, width and height in twips: the dialog's layout, whatever the resolution.
struct TwipsRect {
    float left;
    float top;
    float width;
    float height;
};

constexpr TwipsRect kClientArea = {0, 0, 3390, 2250};

int pixelsFromTwips(float twips, float twipsPerPixel) {
    return roundToLong(checkedDivide(twips, twipsPerPixel));
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
      previewImage_(reinterpret_cast<const uchar*>(preview_.data()), preview_.width(),
                    preview_.height(), preview_.width() * 4, QImage::Format_RGB32),
      logic_(*this) {
    setWindowTitle(fromUtf8(kSettingsCaption));
    setWindowIcon(programIcon());

    // IPAPMincho sets the caption wider than the face the layout was made for; a pixel less
    // between the letters keeps its end clear of the slider.
    QFont captionFont = japaneseFont(JapaneseFace::ProportionalMincho, 9.75, QFont::Bold);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    auto* lbl1 = addLabel(this, "lbl1", QStringLiteral("Pomuru出現率"), captionFont);
    setTextColour(lbl1, Qt::red);

    hScr_ = new QScrollBar(Qt::Horizontal, this);
    hScr_->setObjectName(QStringLiteral("HScr"));
    hScr_->setRange(SettingsDialogLogic::kSliderMinimum, SettingsDialogLogic::kSliderMaximum);
    hScr_->setSingleStep(1);
    hScr_->setPageStep(10);
    hScr_->setValue(logic_.sliderValue());
    // While the thumb is dragged the value stays; it changes once the thumb is let go.
    hScr_->setTracking(false);
    hScr_->setFocusPolicy(Qt::StrongFocus);

    const QFont markFont = japaneseFont(JapaneseFace::ProportionalGothic, 9, QFont::Bold);
    auto* label2 = addLabel(this, "Label2", QStringLiteral("低"), markFont);
    setTextColour(label2, Qt::red);
    auto* label1 = addLabel(this, "Label1", QStringLiteral("高"), markFont);
    setTextColour(label1, Qt::red);

    labRitu_ =
        addLabel(this, "labRitu", QString(), japaneseFont(JapaneseFace::ProportionalGothic, 9.75));
    labRitu_->setAutoFillBackground(true);
    labRitu_->hide();

    auto* butOk = addButton(this, "butOk", QStringLiteral("OK"));
    auto* butCan = addButton(this, "butCan", QStringLiteral("ｷｬﾝｾﾙ"));

    auto* label97 = addLabel(this, "Label97", QStringLiteral("Mirenza 星表: d3-celestial"),
                             japaneseFont(JapaneseFace::ProportionalGothic, 9));
    QPalette creditColours = label97->palette();
    creditColours.setColor(QPalette::Window, creditColours.color(QPalette::ButtonText));
    creditColours.setColor(QPalette::WindowText, Qt::yellow);
    label97->setPalette(creditColours);
    label97->setAutoFillBackground(true);

    const QScreen* screen = this->screen();
    const auto twipsPerPixelX = static_cast<float>(kTwipsPerInch / screen->logicalDotsPerInchX());
    const auto twipsPerPixelY = static_cast<float>(kTwipsPerInch / screen->logicalDotsPerInchY());
    setFixedSize(pixelsFromTwips(kClientArea.width, twipsPerPixelX),
                 pixelsFromTwips(kClientArea.height, twipsPerPixelY));
    const struct {
        QWidget* control;
        TwipsRect place;
    } kPlaces[] = {
        {lbl1, {360, 240, 1065, 195}},     {hScr_, {1560, 240, 1575, 180}},
        {label2, {1680, 480, 210, 180}},   {label1, {2880, 480, 210, 180}},
        {labRitu_, {1200, 480, 210, 195}}, {butOk, {2400, 1200, 735, 225}},
        {butCan, {2400, 1560, 735, 225}},  {label97, {960, 1920, 2295, 255}},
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

    setTabOrder(butOk, butCan);
    setTabOrder(butCan, hScr_);
    butOk->setFocus();

    connect(hScr_, &QScrollBar::valueChanged, this,
            [this](int value) { logic_.moveSlider(value); });
    connect(butOk, &QPushButton::clicked, this, [this] { logic_.ok(); });
    connect(butCan, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::load(std::int32_t appearRate, const SaveTarget& iniPath,
                       const ScreenInfo& screen) {
    screen_ = screen.screenMetrics();
    logic_.load(appearRate, iniPath, screen);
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

void SettingsDialog::showLabRitu(const std::string& text) {
    labRitu_->setText(QString::fromStdString(text));
}

void SettingsDialog::showSliderValue(std::int16_t value) {
    const QSignalBlocker quiet(hScr_);
    hScr_->setValue(value);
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
