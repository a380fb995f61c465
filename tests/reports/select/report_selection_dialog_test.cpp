// The two "Reports" dialogs through their named controls: the checks of the typed fields
// on leaving and before printing, the enabling rules, what is stored in the plan, the runs
// into the preview and onto the printer (copies, landscape, failures), help and names.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <vector>

#include "../generate/report_fixture.h"
#include "../preview/fake_printers.h"
#include "accessibility_walk.h"
#include "modal_dialogs.h"
#include "reports/preview/frm_preview.h"
#include "reports/preview/frm_temp_footer.h"
#include "reports/preview/memory_report_window_services.h"
#include "reports/preview/print_dlg.h"
#include "reports/select/frm_consolidation_report.h"
#include "reports/select/frm_debt_elim_report.h"
#include "reports/select/report_selection_rules.h"
#include "reports/status/frm_report_status.h"
#include "scripted_message_boxes.h"

namespace reports {
namespace {

using testing_support::whenModalShows;

// The report names of the pages (their footer's "... Report: <section>"), each run of
// equal names once, in page order.
std::vector<std::string> sectionsOf(const std::vector<Page>& pages) {
    // Takes the first text on each page that contains "Report: " and appends it only if it differs
    // from the last name kept. Pages footed A, A, B, A therefore give A, B, A, and pages without
    // such a text are skipped.
    std::vector<std::string> names;
    for (const Page& page : pages) {
        for (const TextOp* text : page.texts()) {
            if (text->text.find("Report: ") == std::string::npos)
                continue;
            if (names.empty() || names.back() != text->text)
                names.push_back(text->text);
            break;
        }
    }
    return names;
}

std::vector<std::string> textsOfAll(const std::vector<Page>& pages) {
    // Holds one plain-text string per page, so whole runs can be compared page by page.
    std::vector<std::string> texts;
    for (const Page& page : pages)
        texts.push_back(page.plainText());
    return texts;
}

// Every service is an in-memory fake owned by the fixture. The dialog is declared last, so it is
// destroyed before the fakes it points to.
class ReportSelection : public ::testing::Test {
  protected:
    MemoryReportWindowServices windows;
    testing_printers::FakePrinterCatalog printers;
    PrintSettings printSettings;
    TempFooter footer;
    testing_support::ScriptedMessageBoxes boxes;
    ReportInputs base = reports_test::planWith(reports_test::debtsNamed(3));
    // plan refers into base, so edits made before open() reach the dialog and the dialog's stored
    // choices can be read back here. Reassigning base keeps the reference pointing at the new
    // base.plan.
    plan::TClientRec& plan = base.plan;
    std::unique_ptr<ReportSelectionDialog> dialog;
    // Pages of the last preview, which the preview hook closes.
    std::vector<Page> previewed;
    int previews = 0;

    ReportSelectionServices services() {
        ReportSelectionServices s;
        s.windows = &windows;
        s.printers = &printers;
        s.printSettings = &printSettings;
        s.footer = &footer;
        s.boxes = &boxes;
        s.measurer = &reports_test::wideMeasurer();
        // Copies base at the time of each run and puts the dialog's plan into the copy, so a later
        // change to base, such as more debts, reaches the run.
        s.reportInputs = [this](const plan::TClientRec& chosen, QWidget*) {
            ReportInputs in = base;
            in.plan = chosen;
            return in;
        };
        return s;
    }

    // Opens the dialog of the plan's reduction plan, without a modal loop.
    void open(int reductionPlan = 1) {
        // Plan 2 builds the consolidation dialog; plans 1 and 3 share the debt dialog, and 3 marks
        // it as timed.
        plan.ReductionPlan = static_cast<std::uint16_t>(reductionPlan);
        if (reductionPlan == 2) {
            dialog = std::make_unique<TfrmConsolidationReport>(plan, services());
        } else {
            auto debt = std::make_unique<TfrmDebtElimReport>(plan, services());
            debt->TimedReport = reductionPlan == 3;
            dialog = std::move(debt);
        }
        // show() rather than a modal loop, so the test keeps control and drives the controls
        // directly.
        dialog->show();
    }
    template <typename T>
    T* child(const char* name) {
        T* found = dialog->findChild<T*>(QString::fromUtf8(name));
        // A missing name is reported with that name, but null is still returned to the caller.
        EXPECT_NE(nullptr, found) << name;
        return found;
    }
    QAction* action(const char* name) { return child<QAction>(name); }
    // Takes the pages of the next preview and closes it.
    void catchPreview() {
        // Registers a handler for the next modal preview that counts it, copies its pages for
        // later checks and closes it so the run can return.
        whenModalShows<TfrmPreview>([this](TfrmPreview& preview) {
            ++previews;
            previewed = preview.pages().pages();
            preview.close();
        });
    }
    // Confirms the next print dialog with `copies`.
    void confirmPrintDialog(int copies, bool* rangeShown = nullptr) {
        whenModalShows<TPrintDlg>([copies, rangeShown](TPrintDlg& print) {
            // Records whether the range group would be visible inside the print dialog, then sets
            // the copy count and confirms.
            if (rangeShown)
                *rangeShown =
                    print.findChild<QGroupBox*>(QStringLiteral("gbxPrtRange"))->isVisibleTo(&print);
            print.findChild<QSpinBox*>(QStringLiteral("SpinEdit"))->setValue(copies);
            print.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
    }
    void chooseOnly(std::initializer_list<const char*> boxesToCheck) {
        // setChecked emits no clicked signal, so only the listed boxes, which are clicked, trigger
        // the dialog's click handlers.
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            box->setChecked(false);
        for (const char* name : boxesToCheck)
            child<QCheckBox>(name)->click();
    }
};

TEST_F(ReportSelection, CaptionAndHeadingFollowTheReductionPlan) {
    // The caption is always "Reports"; the heading follows the plan, and the footer menu item is
    // singular only for consolidation.
    const std::pair<int, const char*> cases[] = {{1, "Debt Elimination Reports"},
                                                 {3, "Timed Elimination Reports"},
                                                 {2, "Loan Consolidation Reports"}};
    for (const auto& [reductionPlan, heading] : cases) {
        open(reductionPlan);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Reports"));
        EXPECT_EQ(child<QLabel>("lblReport")->text(), QString::fromUtf8(heading));
        EXPECT_EQ(action("mnuZelvaneHelp")->text(), QStringLiteral("Zelvane &Help..."));
        EXPECT_EQ(action("mnuTempFooter")->text(), reductionPlan == 2
                                                       ? QStringLiteral("&Temporary Footer...")
                                                       : QStringLiteral("&Temporary Footers..."));
        dialog->close();
    }
}

TEST_F(ReportSelection, TypedFieldIsCheckedOnLeavingWithMessageAndFocus) {
    struct Case {
        int reductionPlan;
        const char* field;
        const char* text;
        std::optional<int> stored;  // nothing: refused
    };
    // Days-before accepts 0 to 14 and day-due accepts 1 to 28. For example, "14" is stored while
    // "15", "-1", non-digits, empty and blank text are refused.
    const Case cases[] = {
        {1, "edtDaysBefore", "14", 14}, {1, "edtDaysBefore", "0", 0},
        {1, "edtDaysBefore", "15", {}}, {1, "edtDaysBefore", "-1", {}},
        {1, "edtDaysBefore", "7x", {}}, {1, "edtDaysBefore", "", {}},
        {2, "edtDayDue", "28", 28},     {2, "edtDayDue", "1", 1},
        {2, "edtDayDue", "0", {}},      {2, "edtDayDue", "29", {}},
        {2, "edtDayDue", "x", {}},      {2, "edtDayDue", " ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
        // Known starting values let a refused case prove that nothing was stored.
        plan.DaysBefore = 3;
        plan.ConDayDue = 5;
        open(c.reductionPlan);
        auto* field = child<QLineEdit>(c.field);
        // maxLength 2 means no typed entry can exceed two characters.
        EXPECT_EQ(field->maxLength(), 2);
        field->setText(QString::fromUtf8(c.text));
        // A refused entry must show a warning with the message that matches the plan.
        if (!c.stored) {
            boxes.expect("Error", c.reductionPlan == 2 ? kDayDueMessage : kDaysBeforeMessage,
                         platform::MsgIcon::Warning);
        }
        dialog->close();  // Cancel, Exit and the close box all end here
        if (c.stored) {
            EXPECT_FALSE(dialog->isVisible());
            // Unary plus promotes the narrow plan fields to int, so a mismatch prints numbers
            // rather than characters.
            EXPECT_EQ(+(c.reductionPlan == 2 ? plan.ConDayDue : plan.DaysBefore), *c.stored);
        } else {
            // On refusal the dialog stays open, the box is brought to the foreground, focus
            // returns to the field and neither plan value changes.
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_TRUE(boxes.shown().back().bringToForeground);
            EXPECT_EQ(dialog->focusWidget(), field);
            EXPECT_EQ(+plan.DaysBefore, 3);
            EXPECT_EQ(+plan.ConDayDue, 5);
            boxes.clearExpectations();
        }
        // Destroying the dialog here makes the next open() build a fresh one.
        dialog.reset();
    }
}

TEST_F(ReportSelection, DebtEliminationOptionsFollowTheClickedSections) {
    open(1);
    chooseOnly({"ckbxMonthPayOnly", "ckbxDailyPayOnly"});
    // Choosing a daily and a monthly section enables both date formats, while cumulative values
    // stay off until a payment-and-balance section is chosen.
    EXPECT_TRUE(child<QComboBox>("cmbxDailyFormat")->isEnabled());
    EXPECT_TRUE(child<QComboBox>("cmbxMonthlyFormat")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("ckbxCumValues")->isEnabled());
    child<QCheckBox>("ckbxMonthPayBal")->click();
    EXPECT_TRUE(child<QCheckBox>("ckbxCumValues")->isEnabled());
    // Without a daily section, both the daily format box and its label are disabled.
    child<QCheckBox>("ckbxDailyPayOnly")->click();  // no daily schedule left
    EXPECT_FALSE(child<QComboBox>("cmbxDailyFormat")->isEnabled());
    EXPECT_FALSE(child<QLabel>("lblDailyFormat")->isEnabled());

    chooseOnly({"ckbxMoneySave", "ckbxTimeSave", "ckbxPrincInt"});
    // Called explicitly because the unchecks made by chooseOnly emit no clicks.
    dialog->EnableDisable();
    EXPECT_FALSE(child<QCheckBox>("ckbxBoxValues")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>("ckbxDisplayDecimal")->isEnabled());
    EXPECT_TRUE(child<QComboBox>("cmbxYearEnd")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("edtDaysBefore")->isEnabled());
}

TEST_F(ReportSelection, ConsolidationOptionsFollowTheClickedSections) {
    open(2);
    // A graph alone enables only decimals; a summary enables boxed values, and a schedule enables
    // the date format and cumulative values.
    chooseOnly({"ckbxGraph"});
    EXPECT_FALSE(child<QComboBox>("cmbxDateFormat")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("ckbxCumValues")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>("ckbxDisplayDecimal")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("ckbxBoxValues")->isEnabled());
    child<QCheckBox>("ckbxSummary")->click();
    EXPECT_TRUE(child<QCheckBox>("ckbxBoxValues")->isEnabled());
    child<QCheckBox>("ckbxSchedule")->click();
    EXPECT_TRUE(child<QComboBox>("cmbxDateFormat")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>("ckbxCumValues")->isEnabled());
}

TEST_F(ReportSelection, StoredChoicesShowAndComeBackUnchanged) {
    plan.DailyDateFormat = 5;
    plan.MonthlyDateFormat = 17;
    plan.YearEnd = 2;
    plan.DaysBefore = 4;
    plan.RptCalendar = 1;
    plan.RptTimeSave = 1;
    plan.BoxedGrid = 1;
    const plan::TClientRec before = plan;
    open(1);
    // Each stored number selects its item in the combo box, and the check boxes follow their
    // stored flags.
    EXPECT_EQ(child<QComboBox>("cmbxDailyFormat")->currentText(), QStringLiteral("MM-DD-YYYY"));
    EXPECT_EQ(child<QComboBox>("cmbxMonthlyFormat")->currentText(), QStringLiteral("MMM YY"));
    EXPECT_EQ(child<QComboBox>("cmbxYearEnd")->currentText(), QStringLiteral("Fiscal"));
    EXPECT_EQ(child<QLineEdit>("edtDaysBefore")->text(), QStringLiteral("4"));
    EXPECT_TRUE(child<QCheckBox>("ckbxCalendar")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("ckbxTimeSave")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("ckbxSummary")->isChecked());
    dialog->close();
    // Compares the whole record byte by byte, so closing without edits must write back exactly
    // what was there.
    EXPECT_EQ(0, std::memcmp(&before, &plan, sizeof plan)) << "leaving changes nothing";

    // Numbers outside the lists select their first items and are stored as such.
    plan.DailyDateFormat = 0;
    plan.MonthlyDateFormat = 99;
    plan.YearEnd = 7;
    open(1);
    EXPECT_EQ(child<QComboBox>("cmbxDailyFormat")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>("cmbxMonthlyFormat")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>("cmbxYearEnd")->currentIndex(), 0);
    dialog->close();
    EXPECT_EQ(+plan.DailyDateFormat, 1);
    EXPECT_EQ(+plan.MonthlyDateFormat, 1);
    EXPECT_EQ(+plan.YearEnd, 1);
}

TEST_F(ReportSelection, CancelKeepsTheChangedOptionsInThePlan) {
    open(1);
    chooseOnly({"ckbxSummary", "ckbxMonthPayBal", "ckbxCumValues"});
    child<QComboBox>("cmbxMonthlyFormat")->setCurrentIndex(19);
    child<QLineEdit>("edtDaysBefore")->setText(QStringLiteral(" 2 "));
    // Cancel still stores the options. Index 19 comes back as 20, and " 2 " with blanks is
    // accepted as 2.
    child<QPushButton>("btnCancel")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(+plan.RptSummary, 1);
    EXPECT_EQ(+plan.RptMonthPayBal, 1);
    EXPECT_EQ(+plan.CumulativeValues, 1);
    EXPECT_EQ(+plan.RptOverview, 0);
    EXPECT_EQ(+plan.MonthlyDateFormat, 20);
    EXPECT_EQ(+plan.DaysBefore, 2);

    open(2);
    chooseOnly({"ckbxGraph"});
    child<QLineEdit>("edtDayDue")->setText(QStringLiteral("12"));
    child<QPushButton>("btnCancel")->click();
    EXPECT_EQ(+plan.ConRptGraph, 1);
    EXPECT_EQ(+plan.ConRptSchedule, 0);
    EXPECT_EQ(+plan.ConDayDue, 12);
}

// With an empty printer list, Print and Printer Setup are disabled.
TEST_F(ReportSelection, WithoutPrintersOnlyTheViewIsOffered) {
    printers.names.clear();
    for (int reductionPlan : {1, 2}) {
        open(reductionPlan);
        EXPECT_FALSE(child<QPushButton>("btnPrint")->isEnabled());
        EXPECT_FALSE(action("mnuPrint")->isEnabled());
        EXPECT_FALSE(action("mnuPrinterSetup")->isEnabled());
        EXPECT_TRUE(child<QPushButton>("btnView")->isEnabled());
        // Direct calls bypass the disabled controls but must still open no setup and start no job.
        dialog->PrintReport();  // no print dialog, no run
        dialog->mnuPrinterSetupClick();
        EXPECT_EQ(printers.setupCalls, 0);
        EXPECT_TRUE(printers.jobs.empty());
        dialog->close();
    }
}

TEST_F(ReportSelection, ViewShowsExactlyTheChosenSectionsInReportOrder) {
    for (int reductionPlan : {1, 3}) {
        // The footer prefix tells the timed plan, 3, from plan 1.
        const std::string prefix =
            reductionPlan == 3 ? "Timed Debt Elimination Report: " : "Debt Elimination Report: ";
        open(reductionPlan);
        // Clicked in another order than they print.
        chooseOnly({"ckbxPrincInt", "ckbxSummary", "ckbxMonthPayBal", "ckbxOverview"});
        catchPreview();
        child<QPushButton>("btnView")->click();
        EXPECT_EQ(
            sectionsOf(previewed),
            (std::vector<std::string>{
                prefix + "Debt & Budget Overview", prefix + "Monthly Payment & Balance Schedule",
                prefix + debtReportSectionCaption(7), prefix + "Principal & Interest Graph"}));
        // The plan already holds the clicked option after the run, so the options are stored
        // before the report is built.
        EXPECT_EQ(+plan.RptPrincInt, 1) << "the run stores the options first";
        dialog->close();
    }
    EXPECT_EQ(previews, 2);
}

TEST_F(ReportSelection, NoChosenSectionGivesItsMessageAndNoPreview) {
    for (int reductionPlan : {1, 2}) {
        open(reductionPlan);
        chooseOnly({});
        // The scripted box must be expected before the call that shows it.
        boxes.expect("Zelvane: Report Error", "No report section that can be printed was chosen.",
                     platform::MsgIcon::Warning);
        dialog->DoIt(ReportSelectionDialog::kPreview);
        EXPECT_TRUE(boxes.allAnswered());
        // Nor a print dialog (which nothing here would close) or a job.
        boxes.expect("Zelvane: Report Error", "No report section that can be printed was chosen.",
                     platform::MsgIcon::Warning);
        child<QPushButton>("btnPrint")->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(printers.jobs.empty());
        dialog->close();
    }
    EXPECT_EQ(previews, 0);
}

// The printer index comes from the stored print settings.
TEST_F(ReportSelection, EachCopyRunsTheWholeReportOnTheChosenPrinter) {
    printSettings.printerIndex = 1;
    open(1);
    chooseOnly({"ckbxMonthPayOnly", "ckbxSummary"});
    bool rangeShown = true;
    confirmPrintDialog(3, &rangeShown);
    child<QPushButton>("btnPrint")->click();
    // The print dialog must hide its page-range group for these reports.
    EXPECT_FALSE(rangeShown);
    // Three copies give three separate jobs, each finished on printer 1 and each with the same
    // page texts as the first.
    ASSERT_EQ(printers.jobs.size(), 3u);
    const auto first = textsOfAll(printers.jobs[0].printed);
    ASSERT_FALSE(first.empty());
    for (const auto& job : printers.jobs) {
        EXPECT_EQ(job.printerIndex, 1);
        EXPECT_TRUE(job.finished);
        EXPECT_EQ(textsOfAll(job.printed), first);
    }
    EXPECT_EQ(
        sectionsOf(printers.jobs[0].printed),
        (std::vector<std::string>{"Debt Elimination Report: Monthly Payment Only Schedule",
                                  "Debt Elimination Report: " + debtReportSectionCaption(7)}));
}

// The field is checked before the print dialog is shown.
TEST_F(ReportSelection, InvalidFieldStopsPrintingBeforeThePrintDialog) {
    open(1);
    chooseOnly({"ckbxMonthPayOnly"});
    child<QLineEdit>("edtDaysBefore")->setText(QStringLiteral("15"));
    boxes.expect("Error", kDaysBeforeMessage, platform::MsgIcon::Warning);
    child<QPushButton>("btnPrint")->click();  // a print dialog here would never close
    EXPECT_TRUE(printers.jobs.empty());
    boxes.clearExpectations();
    child<QLineEdit>("edtDaysBefore")->setText(QStringLiteral("1"));
}

TEST_F(ReportSelection, LandscapeFromPrinterSetupGivesLandscapePagesInPreviewAndPrint) {
    // The fake setup answers printer 1, landscape, and the page size 8.27 by 11.69.
    printers.setupAnswer = PrinterSetupResult{1, Orientation::Landscape, 8.27, 11.69};
    open(1);
    chooseOnly({"ckbxMonthPayBal"});
    action("mnuPrinterSetup")->trigger();
    EXPECT_EQ(printers.setupCalls, 1);

    catchPreview();
    child<QPushButton>("btnView")->click();
    ASSERT_FALSE(previewed.empty());
    for (const Page& page : previewed) {
        // Landscape preview pages are 11.69 wide and 8.27 high.
        EXPECT_DOUBLE_EQ(page.width, 11.69);
        EXPECT_DOUBLE_EQ(page.height, 8.27);
    }

    confirmPrintDialog(1);
    child<QPushButton>("btnPrint")->click();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printerIndex, 1);
    EXPECT_EQ(printers.jobs[0].orientation, Orientation::Landscape);
    // The printed job has the same page texts as the preview and is landscape too.
    EXPECT_EQ(textsOfAll(printers.jobs[0].printed), textsOfAll(previewed));
    EXPECT_EQ(printers.jobs[0].printed[0].orientation(), Orientation::Landscape);
}

// Jobs are refused, so three requested copies must give exactly one error box naming the printer
// "Office" and no further attempt.
TEST_F(ReportSelection, FailedPrintJobIsReportedOnceAndEndsTheCopies) {
    printers.refuseJobs = true;
    open(1);
    chooseOnly({"ckbxMonthPayOnly"});
    boxes.expect("Zelvane Error", "The report could not be printed on the printer \"Office\".",
                 platform::MsgIcon::Error);
    confirmPrintDialog(3);
    child<QPushButton>("btnPrint")->click();
    EXPECT_TRUE(boxes.allAnswered());  // a second copy would show a second box
}

TEST_F(ReportSelection, CanceledCopyEndsTheRemainingCopies) {
    // base is replaced before open(), and reportInputs copies it at run time, so the run uses
    // twelve debts.
    base = reports_test::planWith(reports_test::debtsNamed(12));
    open(1);
    chooseOnly({"ckbxDailyPayBal"});
    // On the first printed page: Cancel, then OK once the run has stopped.
    printers.onPage = [this](const Page&) {
        // Acts only on the first page of the first job; later pages return at once.
        if (printers.jobs.size() != 1 || printers.jobs[0].printed.size() != 1)
            return;
        auto* status = qobject_cast<TfrmReportStatus*>(QApplication::activeModalWidget());
        ASSERT_NE(status, nullptr);
        // Queued, so the Cancel click is handled by the status dialog's event loop after this hook
        // returns rather than while a page is being drawn.
        QMetaObject::invokeMethod(status->btnCancel, "click", Qt::QueuedConnection);
        // The timer is parented to the status dialog and goes away with it. Every 5 ms it checks
        // whether the run has stopped and the button reads OK, then clicks it to close the dialog.
        auto* timer = new QTimer(status);
        QObject::connect(timer, &QTimer::timeout, status, [status] {
            if (!status->running() && status->btnCancel->text() == QStringLiteral("OK"))
                status->btnCancel->click();
        });
        timer->start(5);
    };
    confirmPrintDialog(3);
    child<QPushButton>("btnPrint")->click();
    // Cancelling during the first copy leaves one job, which is still finished, and no further
    // copies.
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.jobs[0].finished);
}

TEST_F(ReportSelection, MenuCommandsReachTheirWindows) {
    int preferencesShown = 0, settingsApplied = 0, aboutShown = 0;
    ReportSelectionServices s = services();
    s.preferences = [&](QWidget*) { ++preferencesShown; };
    // The settings are applied only after the preferences have been shown, so exactly one
    // preference call must precede this one.
    s.settingsChanged = [&] {
        // The main window applies the settings after the preferences were closed.
        EXPECT_EQ(preferencesShown, 1);
        ++settingsApplied;
    };
    s.about = [&](QWidget*) { ++aboutShown; };
    plan.ReductionPlan = 1;
    dialog = std::make_unique<TfrmDebtElimReport>(plan, s);
    dialog->show();
    action("mnuPreferences")->trigger();
    action("mnuAbout")->trigger();
    EXPECT_EQ(settingsApplied, 1);
    EXPECT_EQ(aboutShown, 1);

    int footers = 0;
    for (const char* command : {"btnTempFooter", "mnuTempFooter"}) {
        // Each footer command must open the footer dialog, which types a line and confirms it.
        whenModalShows<TfrmTempFooter>([&footers](TfrmTempFooter& form) {
            ++footers;
            form.findChild<QLineEdit*>(QStringLiteral("edtTempFooterLine1"))
                ->setText(QStringLiteral("Draft"));
            form.btnOKClick();
        });
        // A command name that matches a QAction is triggered; otherwise it is clicked as a push
        // button.
        if (QAction* item = dialog->findChild<QAction*>(QString::fromUtf8(command)))
            item->trigger();
        else
            child<QPushButton>(command)->click();
    }
    EXPECT_EQ(footers, 2);
    EXPECT_EQ(footer.lines[0], "Draft");
}

// The menu bar takes "Menu Style" when the dialog shows and again after the preferences.
TEST_F(ReportSelection, MenuBarTakesTheMenuStyleOnShowAndAfterThePreferences) {
    std::vector<QMenuBar*> styled;
    ReportSelectionServices s = services();
    s.applyMenuAppearance = [&styled](QMenuBar& bar) { styled.push_back(&bar); };
    s.preferences = [](QWidget*) {};
    plan.ReductionPlan = 1;
    dialog = std::make_unique<TfrmDebtElimReport>(plan, s);
    dialog->show();
    // The same menu bar is styled once on show and again after the preferences.
    QMenuBar* bar = child<QMenuBar>("dxBarManager1");
    ASSERT_EQ(styled.size(), 1u);
    EXPECT_EQ(styled[0], bar);
    action("mnuPreferences")->trigger();
    ASSERT_EQ(styled.size(), 2u);
    EXPECT_EQ(styled[1], bar);
}

TEST_F(ReportSelection, F1OpensTheTopicOfEachDialog) {
    const std::pair<int, const char*> cases[] = {
        {1, "Reports_-_debt_Reduction_and_Timed_Debt_Elimination.htm"},
        {3, "Reports_-_debt_Reduction_and_Timed_Debt_Elimination.htm"},
        {2, "Reports_-_Loan_Consolidation.htm"}};
    for (const auto& [reductionPlan, topic] : cases) {
        // Clearing the topics each round lets one F1 press be checked on its own.
        windows.helpTopics.clear();
        open(reductionPlan);
        dialog->activateWindow();
        // The F1 key is sent only once the dialog is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QTest::keyClick(child<QCheckBox>(reductionPlan == 2 ? "ckbxSchedule" : "ckbxOverview"),
                        Qt::Key_F1);
        // Plans 1 and 3 share a help topic; consolidation has its own.
        EXPECT_EQ(windows.helpTopics, QStringList{QString::fromUtf8(topic)});
        dialog->close();
    }
}

TEST_F(ReportSelection, EveryControlIsNamedAndReachedByTab) {
    // Plan 3 uses the same dialog class as plan 1, so checking 1 and 2 covers both dialog classes.
    for (int reductionPlan : {1, 2}) {
        open(reductionPlan);
        EXPECT_EQ(testing_support::unnamedControls(dialog.get()), QStringList());
        EXPECT_EQ(testing_support::controlsOutsideTheTabChain(dialog.get()), QStringList());
        dialog->close();
    }
}

}  // namespace
}  // namespace reports
