/*
 * Entry points for the font and colour choices. runFontChoice builds the font window on the
 * installed families, runs it modally and returns what the window recorded on OK. chooseFont is
 * that call with default services. chooseColour runs Qt's colour dialog and turns its result into
 * the stored form.
 */
#include "ui/prefs/font_choice.h"

#include <QColorDialog>

#include "app/widgets/qt_screen_fonts.h"
#include "ui/prefs/font_choice_window.h"

namespace ui {

std::optional<settings::TFontRec> runFontChoice(QWidget* owner, const settings::TFontRec& font,
                                                FontSizeLimits limits,
                                                const FontChoiceServices& services) {
    TfrmFontChoice dialog(font, limits, installedFontFamilies(), services, owner);
    dialog.exec();
    // chosen() stays empty unless OK was pressed, so Cancel, Escape or closing the window give
    // nothing.
    return dialog.chosen();
}

std::optional<settings::TFontRec> chooseFont(QWidget* owner, const settings::TFontRec& font,
                                             FontSizeLimits limits) {
    return runFontChoice(owner, font, limits, FontChoiceServices{});
}

std::optional<std::int32_t> chooseColour(QWidget* owner, std::int32_t colour) {
    // Qt's own dialog, the same on every desktop and reachable from a test.
    QColorDialog dialog(app::colorFromStored(colour), owner);
    dialog.setObjectName(QStringLiteral("dlgColor"));
    dialog.setWindowTitle(QStringLiteral("Color"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // toRgb turns whatever colour spec the dialog returns into RGB, so the red, green and blue
    // read below are true RGB parts.
    const QColor chosen = dialog.selectedColor().toRgb();
    // Passing the opening value lets an unchanged pick come back exactly as it went in.
    return chosenColour(colour, chosen.red(), chosen.green(), chosen.blue());
}

}  // namespace ui
