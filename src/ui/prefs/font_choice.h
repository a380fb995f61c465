#pragma once

// The preferences dialog's own font and colour choice: a font family limited to Latin-script
// fonts, a size within the limits of the font being edited, bold, italic, underline and a
// colour (strike-out is not offered); colours in the stored 0x00BBGGRR form.

#include <cstdint>
#include <optional>

#include "settings/config_manager.h"

class QWidget;

namespace ui {

struct FontSizeLimits {
    int smallest = 8;
    int largest = 12;
};

// Opens the font choice over `owner` on a copy of `font`. The chosen font (never with
// strike-out), or nothing when the user cancelled.
std::optional<settings::TFontRec> chooseFont(QWidget* owner, const settings::TFontRec& font,
                                             FontSizeLimits limits);

// Opens the colour choice over `owner` on `colour` (0x00BBGGRR). The chosen colour in the
// same form, or nothing when the user cancelled.
std::optional<std::int32_t> chooseColour(QWidget* owner, std::int32_t colour);

}  // namespace ui
