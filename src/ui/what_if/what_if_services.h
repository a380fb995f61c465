#pragma once

// What the "Debt Manipulation" form needs from the rest of the program. The program fills
// it from its configuration (whatIfServicesFrom in run_what_if.h); tests fill it by hand.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/locale_info.h"
#include "platform/message_boxes.h"

class QWidget;

namespace ui {

// The colour (0x00BBGGRR) and pattern (0 solid, 1..6 hatched as the report graphs) of one
// column's swatch and bars.
struct WhatIfLook {
    std::int32_t color = 0;
    std::int32_t pattern = 0;
};

// What printing the form did.
struct WhatIfPrintOutcome {
    bool failed = false;
    std::string message;  // the system's message and the path when a PDF could not be written
};

struct WhatIfServices {
    platform::MessageBoxes* boxes = nullptr;  // required
    platform::LocaleInfo locale;
    std::string displayName = "Zelvane";
    // "Currency String Totals": the column amounts carry the currency.
    bool currencyStringTotals = false;
    // "Button Alignment": 0 left, 1 centre, 2 right.
    int buttonAlignment = 2;
    // "Debt Information", "Alter Payment" and "Alter Duration" colours and patterns.
    WhatIfLook debtInformation{0x000E1B27, 0};
    WhatIfLook alterPayment{0x0000006F, 0};
    WhatIfLook alterDuration{0x00005E2F, 0};
    // The printers installed; "&Print" is enabled only when there is one.
    std::function<int()> printerCount;

    // The configured screen fonts; nothing when empty.
    std::function<void(QWidget& form)> applyScreenFonts;
    // Opens a help topic ("Debt_Manipulation.htm"); nothing when empty.
    std::function<void(const std::string& topic)> showHelp;
    // Prints the form's image (its buttons already hidden) through the system's print dialog
    // under the job title; nothing when empty.
    std::function<WhatIfPrintOutcome(QWidget& form, const QString& jobTitle)> printForm;
};

}  // namespace ui
