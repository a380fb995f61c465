// The report preview: paging, zoom steps, typed zoom and page, the wheel, stored zoom and
// position, printing ranges and copies, the busy printer, and PDF export.

#include "reports/preview/frm_preview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "accessibility_walk.h"
#include "fake_printers.h"
#include "modal_dialogs.h"
#include "pdf_tools.h"
#include "reports/engine/fixed_width_measurer.h"
#include "reports/preview/memory_report_window_services.h"
#include "reports/preview/print_dlg.h"
#include "reports/preview/report_page_view.h"
#include "sample_pages.h"
#include "scripted_message_boxes.h"
#include "temp_home.h"

namespace reports {
namespace {

using testing_printers::FakePrinterCatalog;
using testing_support::whenModalShows;

// Each test gets a fresh seven-page stream, in-memory window services, fake printers, print
// settings and scripted message boxes, which are all handed to the form when open() builds it, so
// a test changes them before calling open().
class Preview : public ::testing::Test {
  protected:
    FixedWidthMeasurer measurer;
    PageStream pages = testing_pages::numberedPages(measurer, 7);
    MemoryReportWindowServices services;
    FakePrinterCatalog printers;
    PrintSettings printSettings;
    testing_support::ScriptedMessageBoxes boxes;
    std::unique_ptr<TfrmPreview> form;

    // Waits until the window is exposed so that checks depending on real widget sizes, such as the
    // fitting zooms, see laid-out geometry.
    void open() {
        form = std::make_unique<TfrmPreview>(pages, services, printers, printSettings, boxes);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // Tests that never call open() leave form null, so only a form that was built is closed here.
    void TearDown() override {
        if (form)
            form->close();
    }
    // Records a failure that names the missing child, but the null result is still returned to the
    // caller.
    template <typename T>
    T* child(const char* name) {
        T* found = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(nullptr, found) << name;
        return found;
    }
    QString caption() { return child<QLabel>("dxBarStaticPageXofX")->text(); }
    void trigger(const char* action) { child<QAction>(action)->trigger(); }
    // Turns a recorded page pointer back into a 1-based page number from its distance to the
    // stream's first page; for example, the third element gives 3. This holds only for pointers
    // into the stream's own storage, which the checks expect the form to pass to the printer.
    int pageNumberOf(const Page* page) const {
        return static_cast<int>(page - pages.pages().data()) + 1;
    }
    // Sends one vertical wheel event straight to the scroll area's viewport at a point inside it.
    // 120 is one notch in Qt's angle units, and sendEvent handles the event before returning, so
    // checks can follow at once.
    void wheel(int delta, Qt::KeyboardModifiers modifiers) {
        QWidget* viewport = child<QScrollArea>("ScrollBox1")->viewport();
        const QPointF at(20, 20);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }
};

TEST_F(Preview, PagesThroughTheReportWithMenuAndToolbar) {
    open();
    EXPECT_EQ(QStringLiteral("Report Preview"), form->windowTitle());
    EXPECT_EQ(1, form->currentPage());
    EXPECT_EQ(QStringLiteral("Page 1 of 7"), caption());
    EXPECT_FALSE(child<QAction>("dxmnuFirstPage")->isEnabled());
    EXPECT_FALSE(child<QAction>("dxmnuPrevPage")->isEnabled());
    EXPECT_TRUE(child<QAction>("dxmnuNextPage")->isEnabled());

    // The toolbar button and the menu actions move the same current page, and the typed page field
    // follows it.
    QTest::mouseClick(child<QToolButton>("sbtnNext"), Qt::LeftButton);
    EXPECT_EQ(2, form->currentPage());
    EXPECT_EQ(QStringLiteral("2"), child<QLineEdit>("dxBarEditPageNum")->text());
    EXPECT_TRUE(child<QAction>("dxmnuPrevPage")->isEnabled());

    trigger("dxmnuLastPage");
    EXPECT_EQ(QStringLiteral("Page 7 of 7"), caption());
    EXPECT_FALSE(child<QAction>("dxmnuNextPage")->isEnabled());
    EXPECT_FALSE(child<QToolButton>("sbtnLast")->isEnabled());
    trigger("dxmnuPrevPage");
    EXPECT_EQ(6, form->currentPage());
    trigger("dxmnuFirstPage");
    EXPECT_EQ(QStringLiteral("Page 1 of 7"), caption());
}

TEST_F(Preview, ASinglePageReportHasNothingToPageTo) {
    // Replaced before open() because the form receives the stream when it is built.
    pages = testing_pages::numberedPages(measurer, 1);
    open();
    EXPECT_EQ(QStringLiteral("Page 1 of 1"), caption());
    for (const char* name : {"dxmnuFirstPage", "dxmnuPrevPage", "dxmnuNextPage", "dxmnuLastPage"}) {
        EXPECT_FALSE(child<QAction>(name)->isEnabled()) << name;
    }
}

TEST_F(Preview, ZoomMenuStepsAndTheToolbarZoomSteps) {
    open();
    EXPECT_EQ(100.0, form->zoom());
    EXPECT_EQ(QStringLiteral("100.0"), child<QLineEdit>("dxBarEditZoomPercent")->text());
    // Each zoom item sets its own exact percentage, whatever factor was set before it.
    const std::pair<const char*, double> items[] = {
        {"ZoomIn200", 200}, {"Zoom175", 175}, {"Zoom150", 150}, {"Zoom125", 125},
        {"Zoom100", 100},   {"Zoom75", 75},   {"Zoom50", 50},   {"Zoom25", 25}};
    auto* view = child<ReportPageView>("MyFilePreview");
    for (const auto& [name, percent] : items) {
        trigger(name);
        EXPECT_EQ(percent, form->zoom()) << name;
        // The view width scales linearly with zoom. At 96 dots per inch and 100% the formula gives
        // 8.5 × 1.05 × 96 = 856.8, so a width from 855 to 858 pixels passes the 2-pixel tolerance.
        EXPECT_NEAR(8.5 * 1.05 * view->screenDotsPerInch() * percent / 100, view->width(), 2)
            << name;
    }
    EXPECT_EQ(QStringLiteral("25.0"), child<QLineEdit>("dxBarEditZoomPercent")->text());

    // The toolbar buttons move to the neighbouring step of the item list rather than by a fixed
    // amount. 25 goes up to 50, 101 goes down to 100 (the next step below it), and 500, above the
    // largest step, stays where it is.
    QTest::mouseClick(child<QToolButton>("sbtnZoomIn"), Qt::LeftButton);
    EXPECT_EQ(50.0, form->zoom());
    form->setZoom(101);
    QTest::mouseClick(child<QToolButton>("sbtnZoomOut"), Qt::LeftButton);
    EXPECT_EQ(100.0, form->zoom());
    form->setZoom(500);
    QTest::mouseClick(child<QToolButton>("sbtnZoomIn"), Qt::LeftButton);
    EXPECT_EQ(500.0, form->zoom());
}

TEST_F(Preview, PageWidthAndWholePageFitTheView) {
    open();
    auto* scroll = child<QScrollArea>("ScrollBox1");
    auto* view = child<ReportPageView>("MyFilePreview");
    // Whole page must fit the largest possible viewport in both directions and fill at least one
    // of them to within 3 pixels.
    QTest::mouseClick(child<QToolButton>("sbtnZoomPage"), Qt::LeftButton);
    const QSize room = scroll->maximumViewportSize();
    EXPECT_LE(view->width(), room.width());
    EXPECT_LE(view->height(), room.height());
    EXPECT_TRUE(view->width() >= room.width() - 3 || view->height() >= room.height() - 3);

    trigger("ZoomPageWidth");
    // Page width fills the viewport width to within 25 pixels and leaves the taller page to scroll
    // vertically.
    EXPECT_LE(view->width(), scroll->viewport()->width());
    EXPECT_GT(view->width(), scroll->viewport()->width() - 25);
    EXPECT_GT(view->height(), scroll->viewport()->height());  // a page is taller than wide
}

TEST_F(Preview, TypedZoomAcceptsOnlyNumbersAndAppliesOnEnterOrWhenLeft) {
    open();
    auto* field = child<QLineEdit>("dxBarEditZoomPercent");
    field->clear();
    // Keys other than digits are dropped as they are typed, so the letters and the percent sign
    // vanish and only 150 remains; nothing is applied until Return.
    QTest::keyClicks(field, QStringLiteral("1x5a0%"));
    EXPECT_EQ(QStringLiteral("150"), field->text());
    EXPECT_EQ(100.0, form->zoom());  // not yet applied
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(150.0, form->zoom());
    // After applying, the field is rewritten in the one-decimal form the form uses for every
    // factor.
    EXPECT_EQ(QStringLiteral("150.0"), field->text());

    field->clear();
    QTest::keyClicks(field, QStringLiteral("62.5"));
    // Losing focus applies the typed value just as Return does, and 62.5 shows that fractions are
    // accepted.
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(field, &leave);
    EXPECT_EQ(62.5, form->zoom());

    // A text that parses as no number leaves the factor unchanged and restores the field to the
    // current factor's text.
    field->setText(QStringLiteral("."));  // not a number: the factor stays
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(62.5, form->zoom());
    EXPECT_EQ(QStringLiteral("62.5"), field->text());
}

TEST_F(Preview, TypedPageNumberShowsThatPage) {
    open();
    auto* field = child<QLineEdit>("dxBarEditPageNum");
    field->clear();
    // Only digits survive in the page field, so the minus, slash, space, letter and dot are
    // dropped and 4 remains.
    QTest::keyClicks(field, QStringLiteral("-/ a4."));
    EXPECT_EQ(QStringLiteral("4"), field->text());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(4, form->currentPage());
    EXPECT_EQ(QStringLiteral("Page 4 of 7"), caption());

    // A number past the last page is clamped to 7, and the field is rewritten to match.
    field->setText(QStringLiteral("99"));  // beyond the end: the last page
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(7, form->currentPage());
    EXPECT_EQ(QStringLiteral("7"), field->text());

    field->setText(QStringLiteral("2"));
    QFocusEvent leave(QEvent::FocusOut);
    // Leaving the field applies a typed page number too.
    QApplication::sendEvent(field, &leave);
    EXPECT_EQ(2, form->currentPage());
}

TEST_F(Preview, CtrlWheelZoomsByOnePercentAndTheWheelAloneScrolls) {
    open();
    // With Ctrl held, each 120-unit notch changes the zoom by exactly one percent: 100 goes up to
    // 101, then two notches down give 99.
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(101.0, form->zoom());
    EXPECT_EQ(QStringLiteral("101.0"), child<QLineEdit>("dxBarEditZoomPercent")->text());
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(99.0, form->zoom());

    QScrollBar* bar = child<QScrollArea>("ScrollBox1")->verticalScrollBar();
    // The plain-wheel checks need a vertical scroll range, so the test stops here if the page fits
    // the viewport.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    // A notch down without modifiers moves the vertical bar by one single step and leaves the zoom
    // alone; a notch up returns it to the top.
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(bar->singleStep(), bar->value());
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(0, bar->value());
    EXPECT_EQ(99.0, form->zoom());
}

TEST_F(Preview, OpensAtTheStoredZoomAndStoresZoomPositionAndToolbarsWhenClosed) {
    // The stored zoom is read when the form is built, so it is set before open().
    services.zoom = 150;
    open();
    EXPECT_EQ(150.0, form->zoom());
    EXPECT_EQ(QStringLiteral("150.0"), child<QLineEdit>("dxBarEditZoomPercent")->text());
    trigger("Zoom175");
    form->setGeometry(QRect(40, 50, 700, 600));
    // Closing writes the zoom, one save of the report settings, the window position and a
    // non-empty toolbar layout, the last two under the frmPreview key.
    form->close();
    EXPECT_EQ(175.0, services.zoom);
    EXPECT_EQ(1, services.reportsFormSaves);
    EXPECT_TRUE(services.positions.contains(QStringLiteral("frmPreview")));
    EXPECT_FALSE(services.toolbarLayouts.value(QStringLiteral("frmPreview")).isEmpty());

    // The next preview opens where and as the last one was closed.
    form = std::make_unique<TfrmPreview>(pages, services, printers, printSettings, boxes);
    form->show();
    // A new form on the same services picks up the closed form's 175% and its 700 by 600 size.
    EXPECT_EQ(175.0, form->zoom());
    EXPECT_EQ(QSize(700, 600), form->geometry().size());
}

TEST_F(Preview, ExecShowsTheWindowModallyUntilItCloses) {
    form = std::make_unique<TfrmPreview>(pages, services, printers, printSettings, boxes);
    bool wasModal = false;
    // exec() blocks in its own event loop, so the check runs from a timer that fires inside that
    // loop; triggering MenuExit is what ends exec().
    QTimer::singleShot(50, form.get(), [&] {
        wasModal = form->isVisible() && form->isModal();
        form->findChild<QAction*>(QStringLiteral("MenuExit"))->trigger();
    });
    form->exec();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(form->isVisible());
    // Leaving through exec() still stores the zoom, here the unchanged 100.
    EXPECT_EQ(100.0, services.zoom);
}

TEST_F(Preview, PrintingIsDisabledWithoutPrinters) {
    // With no printer names the fake's default index is -1, and the print action starts disabled.
    printers.names.clear();
    open();
    EXPECT_FALSE(child<QAction>("MenuPrintReport")->isEnabled());
}

TEST_F(Preview, ThePrintDialogProposesTheCurrentPageToTheLastAndPrintsRangesPerCopy) {
    open();
    // The dialog proposes the range from the shown page, 3, to the last page, 7, padded as the
    // dialog formats them, while All stays selected.
    form->showPage(3);
    bool proposed = false;
    whenModalShows<TPrintDlg>([&](TPrintDlg& dialog) {
        EXPECT_EQ(TPrintDlg::kCallerPreview, dialog.caller());
        auto* from = dialog.findChild<QLineEdit*>(QStringLiteral("edtFrom"));
        auto* to = dialog.findChild<QLineEdit*>(QStringLiteral("edtTo"));
        EXPECT_EQ(QStringLiteral("  3"), from->text());
        EXPECT_EQ(QStringLiteral("  7"), to->text());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("rbtnAll"))->isChecked());
        EXPECT_TRUE(dialog.findChild<QWidget*>(QStringLiteral("gbxPrtRange"))->isVisible());
        proposed = true;
        // Pages 2 to 4, two copies, on the second printer.
        dialog.findChild<QRadioButton*>(QStringLiteral("rbtnPages"))->setChecked(true);
        from->setText(QStringLiteral("2"));
        to->setText(QStringLiteral("4"));
        dialog.findChild<QSpinBox*>(QStringLiteral("SpinEdit"))->setValue(2);
        dialog.findChild<QComboBox*>(QStringLiteral("cbxPrinterList"))->setCurrentIndex(1);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    form->PrintReport();
    EXPECT_TRUE(proposed);
    // Each copy becomes its own job carrying the whole chosen range, so two copies of pages 2 to 4
    // give two jobs of three pages each, both finished on printer 1.
    ASSERT_EQ(2u, printers.jobs.size());
    for (const auto& job : printers.jobs) {
        EXPECT_EQ(1, job.printerIndex);
        std::vector<int> numbers;
        for (const Page* page : job.pages)
            numbers.push_back(pageNumberOf(page));
        EXPECT_EQ((std::vector<int>{2, 3, 4}), numbers);
        EXPECT_TRUE(job.finished);
    }
    // The chosen range mode is written back to the shared print settings.
    EXPECT_FALSE(printSettings.allPages);
}

TEST_F(Preview, AllPagesAndACancelledDialog) {
    open();
    whenModalShows<TPrintDlg>(
        [](TPrintDlg& d) { d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    // Cancelling the dialog starts no job.
    form->PrintReport();
    EXPECT_TRUE(printers.jobs.empty());

    whenModalShows<TPrintDlg>(
        [](TPrintDlg& d) { d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
    // Accepting the defaults prints all seven pages on the default printer, index 0.
    form->PrintReport();
    ASSERT_EQ(1u, printers.jobs.size());
    EXPECT_EQ(7u, printers.jobs[0].pages.size());
    EXPECT_EQ(0, printers.jobs[0].printerIndex);
}

TEST_F(Preview, ASecondPrintWhileTheFirstRunsIsRefused) {
    open();
    boxes.expect("Error", "Previous print job has not yet finished.  Try again later.",
                 platform::MsgIcon::Warning);
    bool asked = false;
    // The callback runs after each page is recorded, so the inner PrintReport arrives while the
    // first job is still running, and asked limits it to one attempt. That attempt must show the
    // expected warning, brought to the foreground, and start no second job.
    printers.onPage = [&](const Page&) {
        if (asked)
            return;
        asked = true;
        EXPECT_TRUE(form->printing());
        form->PrintReport();  // as a click on Print between two printed pages
    };
    whenModalShows<TPrintDlg>(
        [](TPrintDlg& d) { d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
    form->PrintReport();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(boxes.shown().front().bringToForeground);
    ASSERT_EQ(1u, printers.jobs.size());
    EXPECT_EQ(7u, printers.jobs[0].pages.size());
    // Once the job ends, the busy flag is cleared.
    EXPECT_FALSE(form->printing());
}

TEST_F(Preview, ExportsEveryPageAsPdf) {
    testing_support::TempDir dir;
    const QString path = QString::fromStdString((dir / "report.pdf").string());
    // The services answer the file chooser with this path.
    services.pdfFileName = path;
    open();
    // Showing page 5 does not narrow the export: all seven pages are written, and the last one
    // carries its own text.
    form->showPage(5);
    trigger("MenuExportPdf");
    EXPECT_EQ(7, testing_support::pdfPageCount(path));
    EXPECT_TRUE(
        testing_support::pdfText(path, 7, 7).contains(QStringLiteral("Sample Report Page 7")));
}

TEST_F(Preview, AFailedExportNamesThePathAndTheSystemMessage) {
    // A folder that does not exist makes the write fail; the box must name the path and include
    // the system's message for the missing directory.
    services.pdfFileName = QStringLiteral("/nonexistent-folder/report.pdf");
    testing_support::ExpectedBox expected;
    expected.caption = "Zelvane Error";
    expected.textContains = "/nonexistent-folder/report.pdf";
    expected.icon = platform::MsgIcon::Error;
    boxes.expect(expected);
    open();
    form->ExportPdf();
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_NE(std::string::npos, boxes.shown()[0].text.find("No such file or directory"));

    // An empty file name stands for a cancelled chooser, so nothing is exported and no further box
    // appears, leaving the count at one.
    services.pdfFileName.reset();  // cancelled file chooser: nothing happens
    form->ExportPdf();
    EXPECT_EQ(1u, boxes.shown().size());
}

TEST_F(Preview, HelpOpensThePreviewTopic) {
    open();
    auto* help = child<QAction>("dxBarProgHelp");
    EXPECT_EQ(QStringLiteral("Zelvane &Help..."), help->text());
    EXPECT_EQ(QKeySequence(Qt::Key_F1), help->shortcut());
    help->trigger();
    // F1 opens exactly one help topic, the preview's page.
    EXPECT_EQ(QStringList{QStringLiteral("Report_Preview.htm")}, services.helpTopics);
}

TEST_F(Preview, EveryControlOfThePreviewAndThePrintDialogIsNamedAndReachedByTab) {
    open();
    // Both helpers return the controls that fail their check, and the joined list must be empty
    // for the preview and, from inside the modal hook, for the print dialog.
    EXPECT_EQ(testing_support::unnamedControls(form.get()).join(u", ").toStdString(), "");
    EXPECT_EQ(testing_support::controlsOutsideTheTabChain(form.get()).join(u", ").toStdString(),
              "");
    whenModalShows<TPrintDlg>([](TPrintDlg& d) {
        EXPECT_EQ(testing_support::unnamedControls(&d).join(u", ").toStdString(), "");
        EXPECT_EQ(testing_support::controlsOutsideTheTabChain(&d).join(u", ").toStdString(), "");
        d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    form->PrintReport();
}

}  // namespace
}  // namespace reports
