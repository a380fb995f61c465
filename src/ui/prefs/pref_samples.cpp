/*
 * FontSamplePanel is a sunken frame holding a label that previews a stored font record. showFont
 * copies the record, builds a QFont from its name and style bits at the panel's own point size,
 * and takes the specimen text from FontSampleText; it then repaints and repositions the label.
 * paintPanel reads both font_ and enabled_, so it runs again whenever either changes.
 * PatternSample paints a white rectangle, then the same rectangle with a brush in the stored
 * colour and hatch, so the gaps in a hatch show white.
 */
#include "ui/prefs/pref_samples.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "app/widgets/qt_screen_fonts.h"

namespace ui {
namespace {

// Maps a stored pattern index (its position in kPatternNames) to a Qt brush style. 0 and any value
// outside 1..6 paint solid; 3, for example, gives a cross hatch.
Qt::BrushStyle brushOf(int pattern) {
    switch (pattern) {
    case 1: return Qt::BDiagPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::CrossPattern;
    case 4: return Qt::DiagCrossPattern;
    case 5: return Qt::HorPattern;
    case 6: return Qt::VerPattern;
    default: return Qt::SolidPattern;
    }
}

}  // namespace

FontSamplePanel::FontSamplePanel(const QString& name, SampleKind kind, QWidget* parent)
    : QFrame(parent), kind_(kind), label_(new QLabel(this)) {
    setObjectName(QStringLiteral("pnl") + name);
    label_->setObjectName(QStringLiteral("lbl") + name);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setMinimumHeight(26);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Paints once at construction, so the panel has its colours before any showFont call; font_ is
    // still default-constructed at this point.
    paintPanel();
}

void FontSamplePanel::showFont(const settings::TFontRec& font) {
    font_ = font;
    // An empty name falls back to the default QFont rather than asking for a font with no name.
    QFont shown = font_.Name.empty() ? QFont() : QFont(QString::fromStdString(font_.Name));
    // The size is taken from the frame's own font, so the record's size never shows in the sample.
    shown.setPointSizeF(QFrame::font().pointSizeF());
    shown.setBold(font_.Style & settings::TFontRec::kBold);
    shown.setItalic(font_.Style & settings::TFontRec::kItalic);
    shown.setUnderline(font_.Style & settings::TFontRec::kUnderline);
    shown.setStrikeOut(font_.Style & settings::TFontRec::kStrikeOut);
    label_->setFont(shown);
    label_->setText(QString::fromStdString(FontSampleText(font_.Name, kind_)));
    // Sizes the label to its new text; placeLabel needs that height to centre it.
    label_->adjustSize();
    paintPanel();
    placeLabel();
}

void FontSamplePanel::setSampleEnabled(bool enabled) {
    enabled_ = enabled;
    // enabled_ is kept apart from the widget's enabled state because paintPanel reads it to pick
    // the greyed or chosen colours.
    setEnabled(enabled);
    paintPanel();
}

void FontSamplePanel::paintPanel() {
    const QPalette app = QApplication::palette();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     enabled_ ? app.color(QPalette::ToolTipBase) : app.color(QPalette::Midlight));
    setPalette(palette);
    QPalette text = label_->palette();
    const QColor colour = enabled_ ? app::colorFromStored(font_.Color)
                                   : app.color(QPalette::Disabled, QPalette::WindowText);
    // All three colour groups get the same colour, so Qt draws the chosen colour, or the grey, in
    // whichever state it paints the label.
    text.setColor(QPalette::Active, QPalette::WindowText, colour);
    text.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    text.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    label_->setPalette(text);
}

void FontSamplePanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeLabel();
}

// Worked example: a panel 26 high and a label 16 high give (26 - 16 - 5) / 2.0 = 2.5; lround makes
// that 3, plus 2 gives y = 5.
void FontSamplePanel::placeLabel() {
    // Centred across the panel's height, as the sample's text is vertically.
    label_->move(4, static_cast<int>(std::lround((height() - label_->height() - 5) / 2.0)) + 2);
}

PatternSample::PatternSample(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setMinimumSize(48, 32);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PatternSample::setColour(std::int32_t colour) {
    colour_ = colour;
    update();
}

void PatternSample::setPattern(int pattern) {
    pattern_ = pattern;
    update();
}

void PatternSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Shrinks the rectangle by one pixel on the right and bottom, so the one-pixel outline stays
    // inside the widget.
    const QRect shape = rect().adjusted(0, 0, -1, -1);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The white fill comes first, so the hatch drawn next shows white through its gaps instead of
    // the background.
    painter.drawRect(shape);
    painter.setBrush(QBrush(app::colorFromStored(colour_), brushOf(pattern_)));
    painter.drawRect(shape);
}

}  // namespace ui
