#pragma once

// What the report selection dialogs need from the rest of the program. The program fills
// this from its configuration and its main window; tests plug in memory services, a fake
// printer catalogue and scripted boxes.

#include <functional>

#include "platform/message_boxes.h"
#include "reports/engine/temp_footer.h"
#include "reports/engine/text_measurer.h"
#include "reports/generate/report_inputs.h"
#include "reports/preview/print_settings.h"
#include "reports/preview/printer_catalog.h"
#include "reports/preview/report_window_services.h"

class QMenuBar;
class QWidget;

namespace reports {

struct ReportSelectionServices {
    ReportWindowServices* windows = nullptr;  // required: settings, help, fonts
    PrinterCatalog* printers = nullptr;       // required
    PrintSettings* printSettings = nullptr;   // required: kept for the program run
    TempFooter* footer = nullptr;             // required: the temporary footer lines
    platform::MessageBoxes* boxes = nullptr;  // required
    const TextMeasurer* measurer = nullptr;   // nothing: the screen's font metrics
    // The inputs of one report run on the given plan record (settings, locale, today).
    std::function<ReportInputs(const plan::TClientRec& plan, QWidget* owner)> reportInputs;
    // "Preferences...": shows the preferences dialog; afterwards `settingsChanged` tells
    // the main window to apply them. Both may be empty.
    std::function<void(QWidget* owner)> preferences;
    std::function<void()> settingsChanged;
    // "About...": the About box; may be empty.
    std::function<void(QWidget* owner)> about;
    // Gives the dialog's menu bar the look of "Menu Style" and "Menu Animation"; may be
    // empty (Qt's own look).
    std::function<void(QMenuBar& menuBar)> applyMenuAppearance;
};

}  // namespace reports
