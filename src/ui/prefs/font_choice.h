#pragma once

// The preferences dialog's own font and colour choice: a font family limited to Latin-script
// fonts, a size within the limits of the font being edited, bold, italic, underline and a
// colour (strike-out is not offered); colours in the stored 0x00BBGGRR form.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "settings/config_manager.h"
#include "ui/prefs/font_choice_rules.h"

class QWidget;

namespace ui {

// What the font choice window needs from the rest of the program; the preferences dialog
// passes on its own.
struct FontChoiceServices {
    int buttonAlignment = 2;  // "Button Alignment": 0 left, 1 centre, 2 right
    // The configured screen fonts; nothing when empty.
    std::function<void(QWidget&)> applyScreenFonts;
    // Opens a help topic; nothing when empty.
    std::function<void(const std::string& topic)> showHelp;
};

// Opens the font choice over `owner` on a copy of `font`. The chosen font (never with
// strike-out), or nothing when the user cancelled.
std::optional<settings::TFontRec> runFontChoice(QWidget* owner, const settings::TFontRec& font,
                                                FontSizeLimits limits,
                                                const FontChoiceServices& services);

// runFontChoice with the default services: buttons on the right, no screen fonts, no help.
std::optional<settings::TFontRec> chooseFont(QWidget* owner, const settings::TFontRec& font,
                                             FontSizeLimits limits);

// Opens the colour choice over `owner` on `colour` (0x00BBGGRR). The chosen colour in the
// same form, or nothing when the user cancelled.
std::optional<std::int32_t> chooseColour(QWidget* owner, std::int32_t colour);

}  // namespace ui
