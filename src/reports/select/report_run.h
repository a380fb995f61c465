#pragma once

// One report run started from a selection dialog: into the preview, or onto the printer of
// the print settings. Both run on the remembered paper and orientation, through the status
// dialog, with the engine's output device matched to the chosen printer.

#include <QString>

#include "reports/generate/report_frame.h"
#include "reports/select/report_selection_services.h"

class QWidget;

namespace reports {

// Runs the report into memory and, when it completed with pages, shows the preview.
void previewReport(ReportFrame& generator, const ReportSelectionServices& services,
                   const QString& documentName, QWidget* owner);

enum class PrintOutcome {
    Printed,  // every page reached the printer
    Stopped,  // canceled, or nothing to print (the status dialog told the user)
    Failed,   // the printer could not take the job; the status dialog told the user
};

// Runs the report once onto the remembered printer (one copy).
PrintOutcome printReportCopy(ReportFrame& generator, const ReportSelectionServices& services,
                             const QString& documentName, QWidget* owner);

// The printer the print settings name, or the system's current printer.
int chosenPrinter(const PrintSettings& settings, const PrinterCatalog& printers);

}  // namespace reports
