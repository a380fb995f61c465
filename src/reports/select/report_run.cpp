/*
 * Runs one report through the status dialog, either into an in-memory page stream for the preview
 * or straight into a printer job. engineSetUp copies the print settings and printer names up front
 * and gives the status dialog a function that sets paper, orientation and the matched output
 * device on the engine it creates. printReportCopy sends pages through PrintJobSink and looks at
 * the sink's failure text before the run result. previewReport opens the preview only for a
 * completed run that produced pages.
 */
#include "reports/select/report_run.h"

#include <QString>
#include <memory>

#include "reports/engine/output_devices.h"
#include "reports/preview/frm_preview.h"
#include "reports/render/qt_text_measurer.h"
#include "reports/status/frm_report_status.h"

namespace reports {
namespace {

// Pages go to one print job as the engine finishes them; the job starts with the first
// page, so a run without pages leaves no empty job behind.
class PrintJobSink final : public PageSink {
  public:
    PrintJobSink(PrinterCatalog& printers, int printer, Orientation orientation,
                 QString documentName)
        : printers_(printers),
          printer_(printer),
          orientation_(orientation),
          documentName_(std::move(documentName)) {}

    // Once starting the job or printing a page has failed, every later page is dropped, so only
    // one failure is recorded.
    void addPage(Page page) override {
        if (failed_)
            return;
        // The job is opened on the first page; a null job from startJob marks the sink as failed.
        if (!job_) {
            job_ = printers_.startJob(printer_, orientation_, documentName_);
            if (!job_) {
                failed_ = true;
                return;
            }
        }
        if (!job_->printPage(page))
            failed_ = true;
    }
    // finish() is called whether or not the run was aborted, and a false result also counts as a
    // failure. Resetting job_ ends the job here rather than at destruction.
    void endReport(bool aborted) override {
        (void)aborted;
        if (job_ && !job_->finish())
            failed_ = true;
        job_.reset();
    }
    // The failure text is built when asked, from the current printer names and index. An empty
    // string means no failure, which printReportCopy relies on.
    std::string failure() const override {
        return failed_ ? printFailedText(printers_.printerNames(), printer_) : std::string();
    }

  private:
    PrinterCatalog& printers_;
    int printer_;
    Orientation orientation_;
    QString documentName_;
    std::unique_ptr<PrintJob> job_;
    bool failed_ = false;
};

// Paper, orientation and the output device of every run.
std::function<void(ReportEngine&)> engineSetUp(const ReportSelectionServices& services) {
    // Settings and printer names are copied here, so the returned function works on these copies
    // when the status dialog calls it later.
    const PrintSettings settings = *services.printSettings;
    const std::vector<std::string> printers = services.printers->printerNames();
    const int chosen = chosenPrinter(settings, *services.printers);
    return [settings, printers, chosen](ReportEngine& engine) {
        engine.setPaperSize(settings.paperWidth, settings.paperHeight);
        engine.setOrientation(settings.orientation);
        engine.setOutputDevices(printers);
        // A negative index from chosenPrinter leaves the engine's device choice alone. If
        // matchOutputDevice finds nothing, no device is selected either.
        if (chosen >= 0) {
            const auto match =
                matchOutputDevice(printers, printers[static_cast<std::size_t>(chosen)]);
            if (match)
                engine.selectOutputDevice(static_cast<int>(*match));
        }
    };
}

// Runs the status dialog; the measurer is the services' one or the screen's.
ReportRunResult runWithStatus(ReportFrame& generator, PageSink& output, int mode,
                              const ReportSelectionServices& services, QWidget* owner) {
    const QtTextMeasurer screen;
    // A null measurer in the services stands for the screen's metrics; the local QtTextMeasurer
    // lives until exec has returned, which covers the whole run.
    const TextMeasurer& measurer = services.measurer ? *services.measurer : screen;
    TfrmReportStatus status(generator, output, measurer, *services.windows, *services.boxes, owner);
    status.PrintMode = mode;
    status.configureEngine = engineSetUp(services);
    status.exec();
    return status.result();
}

}  // namespace

int chosenPrinter(const PrintSettings& settings, const PrinterCatalog& printers) {
    const int count = printers.printerCount();
    // A stored index counts only while it names a present printer: index 3 with two printers falls
    // back to the default printer.
    if (settings.printerIndex >= 0 && settings.printerIndex < count)
        return settings.printerIndex;
    return printers.defaultPrinterIndex();
}

void previewReport(ReportFrame& generator, const ReportSelectionServices& services,
                   const QString& documentName, QWidget* owner) {
    PageStream pages;
    const ReportRunResult result =
        runWithStatus(generator, pages, TfrmReportStatus::kPreview, services, owner);
    // A canceled or failed run, or a completed run with no pages, shows no preview.
    if (result.outcome != ReportOutcome::Completed || pages.empty())
        return;
    TfrmPreview preview(pages, *services.windows, *services.printers, *services.printSettings,
                        *services.boxes, owner);
    preview.setDocumentName(documentName);
    preview.exec();
}

PrintOutcome printReportCopy(ReportFrame& generator, const ReportSelectionServices& services,
                             const QString& documentName, QWidget* owner) {
    const int printer = chosenPrinter(*services.printSettings, *services.printers);
    PrintJobSink sink(*services.printers, printer, services.printSettings->orientation,
                      documentName);
    const ReportRunResult result =
        runWithStatus(generator, sink, TfrmReportStatus::kPrint, services, owner);
    // The sink's failure is checked first, because a printer failure aborts the run and would
    // otherwise be taken for a stop.
    if (!sink.failure().empty())
        return PrintOutcome::Failed;  // the status dialog told the user
    if (result.outcome != ReportOutcome::Completed || result.pages == 0)
        return PrintOutcome::Stopped;
    return PrintOutcome::Printed;
}

}  // namespace reports
