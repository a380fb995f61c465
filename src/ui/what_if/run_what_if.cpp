/*
 * Builds the services that "Debt Manipulation" uses out of the program's configuration and message
 * boxes, and prints the form for it. whatIfServicesFrom copies the locale, the column looks and
 * the button and currency settings, and installs printFormThroughDialog as the form's printForm.
 * printFormThroughDialog grabs the form's image, runs the print dialog, and then either writes the
 * image as a PDF or sends it to the chosen printer. Any failure comes back to the form as a
 * WhatIfPrintOutcome carrying a message.
 */
#include "ui/what_if/run_what_if.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "app/widgets/qt_screen_fonts.h"
#include "reports/render/image_output.h"
#include "settings/config_manager.h"

namespace ui {

WhatIfServices whatIfServicesFrom(const settings::TConfigManager& config,
                                  platform::MessageBoxes& boxes, std::string displayName,
                                  std::function<void(const std::string&)> showHelp,
                                  std::function<int()> printerCount) {
    WhatIfServices s;
    s.boxes = &boxes;
    s.locale = config.locale();
    s.displayName = std::move(displayName);
    s.currencyStringTotals = config.CurrencyStringTotals;
    s.buttonAlignment = config.ButtonAlignment;
    s.debtInformation = {config.DebtInformationColor, config.DebtInformationPattern};
    s.alterPayment = {config.AlterPaymentColor, config.AlterPaymentPattern};
    s.alterDuration = {config.AlterDurationColor, config.AlterDurationPattern};
    s.printerCount = std::move(printerCount);
    // The lambda holds the configuration by reference, so calling applyScreenFonts after the
    // configuration is destroyed would read freed memory.
    s.applyScreenFonts = [&config](QWidget& form) { app::ApplyScreenFonts(&form, config); };
    s.showHelp = std::move(showHelp);
    s.printForm = printFormThroughDialog;
    return s;
}

WhatIfPrintOutcome printFormThroughDialog(QWidget& form, const QString& jobTitle) {
    // The image is grabbed before the dialog runs, so it shows the form as it was when printing
    // was asked for.
    const QImage image = form.grab().toImage();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobTitle);
    QPrintDialog dialog(&printer, &form);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // A cancelled dialog returns a default outcome, not failed and with an empty message, so the
    // caller has nothing to report.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WhatIfPrintOutcome outcome;
    // Choosing the dialog's file output gives the PDF format, and the image then goes to
    // writeImagePdf at the output path instead of through the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        const reports::PdfWriteResult written =
            reports::writeImagePdf(image, printer.pageLayout(), jobTitle, path);
        // The message puts the system's error and the path on separate lines, split by CR LF.
        if (!written.ok) {
            outcome.failed = true;
            outcome.message = "Unable to write the file due to the following error:\r\n" +
                              written.error.toStdString() + "\r\n" + path.toStdString();
        }
    } else if (!reports::printImage(printer, image)) {
        outcome.failed = true;
        outcome.message = "Unable to print on " + printer.printerName().toStdString() + ".";
    }
    // No branch returns between setting and restoring the override cursor, so the wait cursor is
    // always removed.
    QApplication::restoreOverrideCursor();
    return outcome;
}

}  // namespace ui
