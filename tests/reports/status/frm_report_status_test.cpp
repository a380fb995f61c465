// The report status dialog: a completed run closes itself, Cancel stops a running report
// and keeps the dialog open until OK, and a plan without a schedule gives a message and
// no pages.

#include "reports/status/frm_report_status.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "../generate/report_fixture.h"
#include "accessibility_walk.h"
#include "modal_dialogs.h"
#include "pdf_tools.h"
#include "reports/preview/memory_report_window_services.h"
#include "scripted_message_boxes.h"
#include "temp_home.h"

namespace reports {
namespace {

using reports_test::debtsNamed;
using reports_test::planWith;

// Never finishes; on its third page it presses Cancel the way a user would, through the
// event queue that the running report keeps serving.
class CancelOnThirdPage final : public SectionBody {
  public:
    // The dialog pointer is held by reference because the dialog is created after the body. The
    // pointer must be filled in before the third page is printed.
    explicit CancelOnThirdPage(TfrmReportStatus*& dialog) : dialog_(dialog) {}
    void startSection() override {}
    // Each page adds one line and reports the section unfinished. On the third page the click is
    // queued rather than made directly, so the running report handles it as a user's press.
    bool printPage(ReportEngine& e) override {
        e.println("page");
        if (++pages_ == 3)
            QMetaObject::invokeMethod(dialog_->btnCancel, "click", Qt::QueuedConnection);
        return false;
    }
    // Public so a test can check, after the run, how many pages the body printed.
    int pages_ = 0;

  private:
    TfrmReportStatus*& dialog_;
};

// Calls `act` once the dialog's run has ended.
void whenRunEnds(TfrmReportStatus& dialog, std::function<void()> act) {
    // The timer is parented to the dialog, so it is deleted with it. Every 5 ms it checks whether
    // the run has stopped, the dialog is still shown and the button has turned into OK. It then
    // stops itself, so act runs only once.
    auto* timer = new QTimer(&dialog);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, timer, act] {
        if (dialog.running() || !dialog.isVisible() ||
            dialog.btnCancel->text() != QStringLiteral("OK"))
            return;
        timer->stop();
        act();
    });
    timer->start();
}

class ReportStatusTest : public ::testing::Test {
  protected:
    MemoryReportWindowServices services;
    testing_support::ScriptedMessageBoxes boxes;
};

// Two monthly sections give two pages. The checks taken at the end see the final text and the
// hidden button.
TEST_F(ReportStatusTest, CompletedRunClosesItselfAfterShowingCompleted) {
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptMonthPayOnly = in.plan.RptMonthPayBal = 1;
    TfrmReport report(in);
    PageStream pages;
    TfrmReportStatus dialog(report, pages, reports_test::wideMeasurer(), services, boxes);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Report Status Screen"));
    QString shownAtEnd;
    bool buttonHidden = false;
    whenRunEnds(dialog, [&] {
        shownAtEnd = dialog.statusText();
        buttonHidden = dialog.btnCancel->isHidden();
    });
    dialog.exec();  // returns only when the close timer has closed the dialog
    EXPECT_EQ(dialog.result().outcome, ReportOutcome::Completed);
    EXPECT_EQ(shownAtEnd, QStringLiteral("\nReport Completed!"));
    EXPECT_TRUE(buttonHidden);
    EXPECT_EQ(pages.pageCount(), 2u);
    EXPECT_EQ(report.PageCount, 2);
}

TEST_F(ReportStatusTest, CancelStopsTheRunAndWaitsForOk) {
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptOverview = 1;
    TfrmReport report(in);
    // Starts null and is set as soon as the dialog exists, before exec begins printing.
    TfrmReportStatus* dialogRef = nullptr;
    auto body = std::make_unique<CancelOnThirdPage>(dialogRef);
    CancelOnThirdPage* bodyRef = body.get();
    report.setBody(section::kOverview, std::move(body));
    PageStream pages;
    TfrmReportStatus dialog(report, pages, reports_test::wideMeasurer(), services, boxes);
    dialogRef = &dialog;
    QString shown;
    bool stillOpen = false;
    QStringList unnamed{QStringLiteral("not walked")};
    whenRunEnds(dialog, [&] {
        shown = dialog.statusText();
        // Visible with no close timer running means the dialog is waiting for the user instead of
        // closing by itself, unlike after a completed run.
        stillOpen = dialog.isVisible() && !dialog.tmrClose->isActive();
        // What a screen reader finds while the dialog waits for OK.
        unnamed = testing_support::unnamedControls(&dialog) +
                  testing_support::controlsOutsideTheTabChain(&dialog);
        dialog.btnCancel->click();  // now "OK": closes the dialog
    });
    dialog.exec();
    EXPECT_EQ(dialog.result().outcome, ReportOutcome::Canceled);
    EXPECT_EQ(shown, QStringLiteral("\nReport Canceled!"));
    EXPECT_TRUE(stillOpen);
    // Joining both lists gives an empty string when every control is named and in the tab chain.
    // On failure the message lists the offending controls.
    EXPECT_EQ(unnamed.join(u", ").toStdString(), "");
    // The click is queued on page 3, so at most one more page may print before the run sees the
    // cancel.
    EXPECT_LE(bodyRef->pages_, 4) << "the run ends soon after Cancel";
}

TEST_F(ReportStatusTest, CancelDuringAPreviewRunShowsNoPreview) {
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptOverview = 1;
    TfrmReport report(in);
    TfrmReportStatus* dialogRef = nullptr;
    report.setBody(section::kOverview, std::make_unique<CancelOnThirdPage>(dialogRef));
    PageStream pages;
    // The dialog is made inside runPreviewReport: find it once it is on screen.
    testing_support::whenModalShows<TfrmReportStatus>(
        [&dialogRef](TfrmReportStatus& dialog) {
            dialogRef = &dialog;
            whenRunEnds(dialog, [d = &dialog] { d->btnCancel->click(); });
        },
        1);
    // A canceled run returns false, so no preview follows.
    EXPECT_FALSE(runPreviewReport(report, pages, reports_test::wideMeasurer(), services, boxes));
}

// This single debt has no schedule, so the run stops before any page and shows one warning box.
// The caption is checked, and the text must only be non-empty.
TEST_F(ReportStatusTest, PlanWithoutScheduleShowsTheMessageAndNoPages) {
    ReportInputs in = planWith({{"Card", 5000, 10, 18, 5}});
    in.plan.RptMonthPayOnly = 1;
    TfrmReport report(in);
    testing_support::ExpectedBox box;
    box.caption = "Zelvane: Report Error";
    box.icon = platform::MsgIcon::Warning;
    boxes.expect(box);
    PageStream pages;
    EXPECT_FALSE(runPreviewReport(report, pages, reports_test::wideMeasurer(), services, boxes));
    EXPECT_TRUE(pages.empty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(boxes.shown()[0].text.empty());
}

// The printer writes a PDF so the printed pages can be counted. A second run, on an engine set to
// A4 landscape, gives the expected page count. A4 turned sideways measures 842 x 595 points.
TEST_F(ReportStatusTest, PrintModeSendsThePagesToThePrinterOnItsPaper) {
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptMonthPayOnly = in.plan.RptCalendar = 1;
    TfrmReport report(in);
    testing_support::TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "printed.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(runPrintReport(report, printer, Orientation::Landscape,
                               reports_test::wideMeasurer(), services, boxes));
    // The same pages as a preview run on A4 landscape paper.
    TfrmReport again(in);
    ReportEngine engine(reports_test::wideMeasurer());
    // A4 in inches, width first; landscape is set separately on the next line.
    engine.setPaperSize(8.27, 11.69);
    engine.setOrientation(Orientation::Landscape);
    PageStream pages;
    again.run(engine, pages);
    EXPECT_EQ(testing_support::pdfPageCount(path), static_cast<int>(pages.pageCount()));
    EXPECT_TRUE(testing_support::pdfPageSize(path).startsWith(QStringLiteral("842 x 595")))
        << testing_support::pdfPageSize(path).toStdString();
}

}  // namespace
}  // namespace reports
