/*
 * Provides helpers over PrintSettings: turning a range into page numbers, merging a printer set-up
 * result, and building the message for a failed print.
 */
#include "reports/preview/print_settings.h"

#include <algorithm>

namespace reports {

std::vector<int> pagesToPrint(bool allPages, int firstPage, int lastPage, int pageCount) {
    // With 10 pages: first 0 and last 3 give 1..3; first 5 and last -1 give 5..10; first 12 gives
    // an empty list, as does a report with 0 pages.
    int first = allPages ? 1 : std::max(1, firstPage);
    int last = allPages || lastPage < 0 ? pageCount : std::min(lastPage, pageCount);
    std::vector<int> pages;
    for (int page = first; page <= last; ++page)
        pages.push_back(page);
    return pages;
}

void rememberPrinterSetup(PrintSettings& settings, const PrinterSetupResult& setup) {
    // A setup index of -1 keeps the current printer, and paper changes only when both sizes are
    // given.
    if (setup.printerIndex >= 0)
        settings.printerIndex = setup.printerIndex;
    settings.orientation = setup.orientation;
    if (setup.paperWidth > 0 && setup.paperHeight > 0) {
        settings.paperWidth = setup.paperWidth;
        settings.paperHeight = setup.paperHeight;
    }
}

std::string printFailedText(const std::vector<std::string>& printers, int printerIndex) {
    // An index outside the list gives an empty name between the quotes.
    const std::string name = printerIndex >= 0 && printerIndex < static_cast<int>(printers.size())
                                 ? printers[static_cast<std::size_t>(printerIndex)]
                                 : std::string();
    return "The report could not be printed on the printer \"" + name + "\".";
}

}  // namespace reports
