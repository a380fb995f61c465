#pragma once

// What every menu-and-toolbar dialog of the plan needs from the rest of the program: the
// boxes, the locale and the amount settings, help, sounds, the look of its bars and where
// its layout is kept. Each form's services struct derives from this one; formServicesFrom
// fills it from the program's configuration, tests fill it by hand.

#include <QByteArray>
#include <functional>
#include <string>

#include "platform/locale_info.h"
#include "platform/message_boxes.h"

class QWidget;

namespace settings {
class TConfigManager;
}

namespace ui {

struct FormServices {
    platform::MessageBoxes* boxes = nullptr;  // required
    platform::LocaleInfo locale;
    std::string displayName = "Zelvane";
    // "Currency String Screen Grids": amounts loaded into fields and grid cells carry the
    // currency symbol.
    bool currencyStringScreenGrids = false;
    // "Currency String Screen Totals": tidied single fields and totals carry it.
    bool currencyStringScreenTotals = false;
    // "Button Alignment": 0 left, 1 centre, 2 right.
    int buttonAlignment = 2;

    // Opens a help topic ("Enter_Debt_Information.htm", ...).
    std::function<void(const std::string& topic)> showHelp;
    // The system's default sound for a refused key or a question; QApplication::beep when
    // empty.
    std::function<void()> beep;

    // Screen fonts, and on a window with a menu bar the menu style and animation;
    // nothing when empty.
    std::function<void(QWidget& form)> applyAppearance;
    // The "Debt Info" font on an amount grid; nothing when empty.
    std::function<void(QWidget& grid)> applyGridFont;
    // The toolbar layout (QMainWindow::saveState bytes) stored under the form's name.
    std::function<QByteArray()> loadToolbarLayout;
    std::function<void(const QByteArray& layout)> saveToolbarLayout;
    // The window's stored bounds; a form without them is centred. loadFormPosition
    // returns false when nothing usable was stored.
    std::function<bool(QWidget& form)> loadFormPosition;
    std::function<void(QWidget& form)> saveFormPosition;
};

// The services from the program's configuration, with the toolbar layout kept under
// `formName` ("frmDebtEntry", ...). The window position is left out; a form that keeps
// its position adds it with withFormPosition.
FormServices formServicesFrom(settings::TConfigManager& config, platform::MessageBoxes& boxes,
                              std::string displayName,
                              std::function<void(const std::string&)> showHelp,
                              const std::string& formName);

// Adds the stored window position (the "Windows" settings) to `services`.
void withFormPosition(FormServices& services, settings::TConfigManager& config);

}  // namespace ui
