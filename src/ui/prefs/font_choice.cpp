#include "ui/prefs/font_choice.h"

// Placeholder until the font choice window lands: every choice is cancelled.

namespace ui {

std::optional<settings::TFontRec> chooseFont(QWidget*, const settings::TFontRec&, FontSizeLimits) {
    return std::nullopt;
}

std::optional<std::int32_t> chooseColour(QWidget*, std::int32_t) {
    return std::nullopt;
}

}  // namespace ui
