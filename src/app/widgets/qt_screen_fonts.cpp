/*
 * Gives a window's controls their configured fonts. Each child widget is sorted into the label,
 * edit or push button kind and receives the matching record's family, size, style flags and text
 * colour. The debt list then gets the debt info font on top of that. colorFromStored unpacks the
 * stored colour for the palettes.
 */
#include "app/widgets/qt_screen_fonts.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace app {
namespace {

// Chooses which of the record's name and size to apply; the style flags and the colour are applied
// in every case.
struct FontParts {
    bool name = true;
    bool size = true;
};

void applyFont(QWidget* w, const settings::TFontRec& rec, FontParts parts) {
    using settings::TFontRec;
    QFont f = w->font();
    if (parts.name)
        f.setFamily(QString::fromStdString(rec.Name));
    // A stored size of 0 or below leaves the widget's current point size.
    if (parts.size && rec.Size > 0)
        f.setPointSize(rec.Size);
    f.setBold(rec.Style & TFontRec::kBold);
    f.setItalic(rec.Style & TFontRec::kItalic);
    f.setUnderline(rec.Style & TFontRec::kUnderline);
    f.setStrikeOut(rec.Style & TFontRec::kStrikeOut);
    w->setFont(f);
    QPalette p = w->palette();
    const QColor c = colorFromStored(rec.Color);
    // The disabled colours stay the style's, so a disabled control still looks disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, c);
        p.setColor(group, QPalette::Text, c);
        p.setColor(group, QPalette::ButtonText, c);
    }
    w->setPalette(p);
}

// List views count as labels unless they are table views, which take the edit font instead.
bool isLabelKind(QWidget* w) {
    return qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
           qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w) ||
           (qobject_cast<QListView*>(w) && !qobject_cast<QTableView*>(w));
}

bool isEditKind(QWidget* w) {
    return qobject_cast<QTableView*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}

}  // namespace

// Red sits in the low byte, for example 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
QColor colorFromStored(std::int32_t color) {
    const auto c = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

void ApplyScreenFonts(QWidget* form, const settings::TConfigManager& config) {
    // findChildren searches recursively, so nested controls are covered too. A widget of none of
    // the three kinds keeps its font.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (isLabelKind(w)) {
            applyFont(w, config.LabelFont, {true, false});
        } else if (isEditKind(w)) {
            applyFont(w, config.EditFont, {});
        } else if (qobject_cast<QPushButton*>(w)) {
            applyFont(w, config.ButtonFont, {});
        }
    }
    // This runs after the loop, so whatever the debt list received by its kind is overridden. The
    // family name is taken only when the form is the main window.
    if (auto* debtList = form->findChild<QWidget*>(QStringLiteral("lstbxDebt"))) {
        const bool mainWindow = form->objectName() == QStringLiteral("MainWin");
        applyFont(debtList, config.DebtInfoFont, {mainWindow, true});
    }
}

}  // namespace app
