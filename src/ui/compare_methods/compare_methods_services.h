#pragma once

// What the "Compare Priority Methods" window needs from the rest of the program. The main
// window fills it from its configuration; tests fill it by hand.

#include <QString>
#include <cstdint>
#include <functional>

#include "platform/locale_info.h"
#include "platform/message_boxes.h"

class QWidget;

namespace ui {

struct CompareMethodsServices {
    platform::MessageBoxes* boxes = nullptr;  // required
    platform::LocaleInfo locale;
    bool currencyStyle = false;  // "Currency String Screen Grids"
    int buttonAlignment = 2;     // "Button Alignment": 0 left, 1 centre, 2 right
    // The graph colours (0x00BBGGRR): "Current Plan Color" and "Proposed Plan Color".
    std::int32_t currentPlanColor = 111;
    std::int32_t proposedPlanColor = 6704676;
    // The configured screen fonts; nothing when empty.
    std::function<void(QWidget&)> applyScreenFonts;
    // Opens a help topic; nothing when empty.
    std::function<void(const QString& topic)> showHelp;
};

}  // namespace ui
