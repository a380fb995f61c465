/*
 * Implements PrinterCatalog on Qt's printer support, naming printers by their position in
 * QPrinterInfo::availablePrinterNames. Each method reads that list afresh, so an index refers to
 * the list at the moment of the call, and an index outside it returns nothing. Set-up runs a
 * QPrintDialog on a local QPrinter and reads back the printer, the orientation and the portrait
 * paper size. startJob wraps a high-resolution QPrinter and a PrinterPageOutput in a QtPrintJob
 * that prints one page at a time.
 */
#include "reports/preview/qt_printer_catalog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "reports/render/page_layout.h"
#include "reports/render/printer_output.h"

namespace reports {
namespace {

QStringList names() {
    return QPrinterInfo::availablePrinterNames();
}

QPageLayout::Orientation toQt(Orientation o) {
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

class QtPrintJob final : public PrintJob {
  public:
    QtPrintJob(const QPrinterInfo& info, Orientation orientation, const QString& documentName)
        : printer_(info, QPrinter::HighResolution) {
        printer_.setDocName(documentName);
        printer_.setPageOrientation(toQt(orientation));
        // output_ is made only after the document name and orientation are set on the printer.
        output_ = std::make_unique<PrinterPageOutput>(printer_);
    }
    bool printPage(const Page& page) override { return output_->printPage(page); }
    bool finish() override { return output_->finish(); }

  private:
    QPrinter printer_;
    std::unique_ptr<PrinterPageOutput> output_;
};

}  // namespace

std::vector<std::string> QtPrinterCatalog::printerNames() const {
    std::vector<std::string> out;
    for (const QString& name : names())
        out.push_back(name.toStdString());
    return out;
}

int QtPrinterCatalog::defaultPrinterIndex() const {
    const QStringList list = names();
    if (list.isEmpty())
        return -1;
    const int index = static_cast<int>(list.indexOf(QPrinterInfo::defaultPrinterName()));
    // If the default printer is not in the list, the first printer is used.
    return index < 0 ? 0 : index;
}

std::optional<PrinterSetupResult> QtPrinterCatalog::showSetupDialog(int printerIndex,
                                                                    Orientation orientation,
                                                                    QWidget* parent) {
    const QStringList list = names();
    if (printerIndex < 0 || printerIndex >= list.size())
        return std::nullopt;
    // The QPrinter is local, so the dialog's choices leave this method only through the result.
    QPrinter printer(QPrinterInfo::printerInfo(list[printerIndex]), QPrinter::HighResolution);
    printer.setPageOrientation(toQt(orientation));
    QPrintDialog dialog(&printer, parent);
    // The page range is chosen in the program's own dialog, so Qt's range option is turned off.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrinterSetupResult result;
    // The user may switch printers in the dialog, so the chosen name is looked up again. A name
    // not in the list keeps the index that was passed in.
    result.printerIndex = static_cast<int>(list.indexOf(printer.printerName()));
    if (result.printerIndex < 0)
        result.printerIndex = printerIndex;
    result.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                             ? Orientation::Landscape
                             : Orientation::Portrait;
    const QSizeF paper = portraitPaperInches(printer.pageLayout());
    result.paperWidth = paper.width();
    result.paperHeight = paper.height();
    return result;
}

std::unique_ptr<PrintJob> QtPrinterCatalog::startJob(int printerIndex, Orientation orientation,
                                                     const QString& documentName) {
    const QStringList list = names();
    if (printerIndex < 0 || printerIndex >= list.size())
        return nullptr;
    const QPrinterInfo info = QPrinterInfo::printerInfo(list[printerIndex]);
    // isNull covers a printer that disappeared between reading the list and looking it up.
    if (info.isNull())
        return nullptr;
    return std::make_unique<QtPrintJob>(info, orientation, documentName);
}

}  // namespace reports
