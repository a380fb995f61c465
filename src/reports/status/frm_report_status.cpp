/*
 * Drives a single report run inside a modal dialog. The first show prepares the generator, and a
 * zero-delay timer then starts FormActivate from the dialog's own event loop; FormActivate builds
 * the engine, runs the generator into the given page sink and reports how the run ended. While
 * running_ is set, Cancel, closing and Escape only abort the engine, so the dialog stays until the
 * run has returned. The engine's idle callback processes events so these inputs arrive during the
 * run. runPreviewReport and runPrintReport wrap the dialog around a memory stream or a QPrinter.
 */
#include "reports/status/frm_report_status.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/widgets/qt_button_row.h"
#include "reports/render/page_layout.h"
#include "reports/render/printer_output.h"
#include "reports/render/report_fonts.h"

namespace reports {
namespace {

constexpr int kDesignedWidth = 360;
constexpr int kCloseDelayMs = 500;

QString cancelCaption() {
    return QStringLiteral("Cancel");
}

}  // namespace

TfrmReportStatus::TfrmReportStatus(ReportFrame& generator, PageSink& output,
                                   const TextMeasurer& measurer, ReportWindowServices& services,
                                   platform::MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent),
      generator_(generator),
      output_(output),
      measurer_(measurer),
      services_(services),
      boxes_(boxes) {
    setWindowTitle(QStringLiteral("Report Status Screen"));
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumHeight(60);
    btnCancel = new QPushButton(cancelCaption(), this);
    tmrClose = new QTimer(this);
    tmrClose->setSingleShot(true);
    // A completed run starts this single-shot timer, so the dialog closes 500 ms after the final
    // status is shown.
    tmrClose->setInterval(kCloseDelayMs);
    connect(tmrClose, &QTimer::timeout, this, &TfrmReportStatus::tmrCloseTimer);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmReportStatus::btnCancelClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(app::makeButtonRow({btnCancel}, services_.buttonAlignment()));
    resize(kDesignedWidth, 130);
}

TfrmReportStatus::~TfrmReportStatus() = default;

QString TfrmReportStatus::statusText() const {
    return Label1->text();
}

void TfrmReportStatus::showStatus(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // Status texts use '\r' as a line break, so it is turned into '\n' for the label: "\rReport
    // Canceled!" shows as an empty first line followed by the words.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Label1->setText(shown);
}

void TfrmReportStatus::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent comes again each time the dialog is re-shown; started_ keeps it to one run per
    // dialog.
    if (started_)
        return;
    started_ = true;
    FormShow();
    // The run starts once the dialog is up, from the event loop of its modal run.
    QTimer::singleShot(0, this, &TfrmReportStatus::FormActivate);
}

void TfrmReportStatus::FormShow() {
    services_.applyScreenFonts(*this);
    // The page count is reset to zero before SetMaxPages is called for the new run.
    generator_.PageCount = 0;
    generator_.SetMaxPages();
}

void TfrmReportStatus::FormActivate() {
    // The report fonts are registered by the first report of the program run.
    registerReportFonts();
    engine_ = std::make_unique<ReportEngine>(measurer_);
    if (configureEngine)
        configureEngine(*engine_);
    engine_->setStatusListener([this](const std::string& text) { showStatus(text); });
    // Without processEvents here the run would hold the event loop, and Cancel could not be
    // clicked until the report had ended.
    engine_->onIdle = [this] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Pages that cannot be put out are not worth making.
        if (!output_.failure().empty())
            engine_->abort();
    };
    running_ = true;
    result_ = generator_.run(*engine_, output_);
    running_ = false;
    // From here on the button closes the dialog instead of aborting, since btnCancelClick compares
    // its caption with "Cancel".
    btnCancel->setText(QStringLiteral("OK"));

    // A failed calculation gets its own warning box, and the dialog closes at once without waiting
    // for OK.
    if (result_.outcome == ReportOutcome::CalcFailed) {
        platform::MessageBoxRequest r;
        r.caption = services_.displayName() + ": Report Error";
        r.text = result_.message;
        r.icon = platform::MsgIcon::Warning;
        r.owner = this;
        boxes_.show(r);
        showStatus("\rReport Canceled!");
        accept();
        return;
    }
    const std::string failure = output_.failure();
    if (!failure.empty()) {
        platform::showOk(boxes_, services_.displayName() + " Error", failure,
                         platform::MsgIcon::Error, this);
        showStatus("\rReport Canceled!");
        accept();
        return;
    }
    // A canceled run leaves the dialog open with the OK button for the user to close it.
    if (result_.outcome == ReportOutcome::Canceled) {
        engine_->setStatusFormat("\rReport Canceled!");
        engine_->updateStatus();
        return;
    }
    // A completed run hides the button and leaves closing to the timer.
    engine_->setStatusFormat("\rReport Completed!");
    engine_->updateStatus();
    btnCancel->hide();
    tmrClose->start();
}

void TfrmReportStatus::btnCancelClick() {
    // The caption tells the two phases apart: "Cancel" while the run is going, "OK" once
    // FormActivate has finished.
    if (btnCancel->text() == cancelCaption()) {
        if (engine_)
            engine_->abort();
        return;
    }
    accept();
}

void TfrmReportStatus::tmrCloseTimer() {
    tmrClose->stop();
    accept();
}

void TfrmReportStatus::closeEvent(QCloseEvent* event) {
    // Closing while the report runs cancels it; the dialog stays until the run has ended.
    if (running_) {
        if (engine_)
            engine_->abort();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmReportStatus::reject() {
    // Escape comes through reject(); during a run it only aborts the engine, as closeEvent does.
    if (running_) {
        if (engine_)
            engine_->abort();
        return;
    }
    QDialog::reject();
}

bool runPreviewReport(ReportFrame& generator, PageStream& pages, const TextMeasurer& measurer,
                      ReportWindowServices& services, platform::MessageBoxes& boxes,
                      QWidget* parent) {
    TfrmReportStatus status(generator, pages, measurer, services, boxes, parent);
    status.PrintMode = TfrmReportStatus::kPreview;
    status.exec();
    // An empty stream after a completed run counts as nothing to preview.
    return status.result().outcome == ReportOutcome::Completed && !pages.empty();
}

bool runPrintReport(ReportFrame& generator, QPrinter& printer, Orientation orientation,
                    const TextMeasurer& measurer, ReportWindowServices& services,
                    platform::MessageBoxes& boxes, QWidget* parent) {
    // The paper size is taken from the printer's page layout in portrait inches before the run;
    // orientation is applied to the engine separately.
    const QSizeF paper = portraitPaperInches(printer.pageLayout());
    PrinterSink sink(printer);
    TfrmReportStatus status(generator, sink, measurer, services, boxes, parent);
    status.PrintMode = TfrmReportStatus::kPrint;
    status.configureEngine = [paper, orientation](ReportEngine& engine) {
        engine.setPaperSize(paper.width(), paper.height());
        engine.setOrientation(orientation);
    };
    status.exec();
    // Three conditions must all hold: the run completed, it made at least one page, and the
    // printer sink had no error. A completed run of zero pages gives false.
    return status.result().outcome == ReportOutcome::Completed && status.result().pages > 0 &&
           sink.ok();
}

}  // namespace reports
