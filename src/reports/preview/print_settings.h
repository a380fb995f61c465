#pragma once

// The print settings of one program run (not stored): printer, orientation, paper, copies
// and the page range used when printing from the preview.

#include <string>
#include <vector>

#include "reports/engine/drawing.h"
#include "reports/preview/printer_catalog.h"

namespace reports {

struct PrintSettings {
    int printerIndex = -1;  // position in the printer list; -1: the system's default printer
    Orientation orientation = Orientation::Portrait;
    int copies = 1;  // 1 to 99999
    int firstPage = 1;
    int lastPage = -1;  // -1: no last page given
    bool allPages = true;
    // The paper in portrait inches, from the printer set-up; US Letter until set.
    double paperWidth = 8.5;
    double paperHeight = 11;
};

inline constexpr int kMaxCopies = 99999;

// The pages one copy prints from a report of `pageCount` pages: all of them, or the range
// first..last kept inside the report (a missing last page means the report's last page).
std::vector<int> pagesToPrint(bool allPages, int firstPage, int lastPage, int pageCount);

// Takes over what the printer set-up chose: printer, orientation and (when told) paper.
void rememberPrinterSetup(PrintSettings& settings, const PrinterSetupResult& setup);

// The message of a print job that failed on the printer at `printerIndex` of `printers`.
std::string printFailedText(const std::vector<std::string>& printers, int printerIndex);

}  // namespace reports
