#pragma once

// What the two password dialogs need from the rest of the program; the program fills it
// from its configuration, tests plug in scripted boxes.

#include <functional>
#include <string>

#include "platform/message_boxes.h"

class QWidget;

namespace ui {

struct PasswordServices {
    platform::MessageBoxes* boxes = nullptr;  // required
    std::string displayName = "Zelvane";      // the prompt's caption: DisplayName + " Password"
    int buttonAlignment = 2;                  // "Button Alignment": 0 left, 1 centre, 2 right
    // The configured screen fonts; nothing when empty.
    std::function<void(QWidget&)> applyScreenFonts;
    // Opens a help topic; nothing when empty.
    std::function<void(const std::string& topic)> showHelp;
};

}  // namespace ui
