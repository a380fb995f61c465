// The page framework: page limit, footer reserve, header lines, assumptions, shading,
// section order, cutting texts, and runs that produce no pages.

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "reports/generate/frm_report2.h"
#include "scripted_message_boxes.h"

namespace reports {
namespace {

using reports_test::debtsNamed;
using reports_test::pageContains;
using reports_test::pageHas;
using reports_test::planWith;
using reports_test::runReport;

// A body that prints one line per page and never finishes (fonts too large for any row).
class EndlessBody final : public SectionBody {
  public:
    // Nothing to reset between runs, so each start of the section leaves the body as it was.
    void startSection() override {}
    // Prints one line on each call and returns false, so the frame never sees the section finish
    // and keeps asking for pages until the page limit question is answered No.
    bool printPage(ReportEngine& e) override {
        e.println("row");
        return false;
    }
};

// A body that never prints and never finishes (nothing of it fits on any page).
class SilentBody final : public SectionBody {
  public:
    void startSection() override {}
    // Prints nothing and still returns false; the frame treats a page left empty by its body as
    // the end of the section, which PageLimit.BodyThatPrintsNothingEndsItsSectionWithoutAQuestion
    // relies on.
    bool printPage(ReportEngine& e) override {
        (void)e;
        return false;
    }
};

// A body that prints one marker line and is done.
class MarkerBody final : public SectionBody {
  public:
    explicit MarkerBody(std::string text) : text_(std::move(text)) {}
    void startSection() override {}
    // Returning true after the one line ends the section on its first page, so each MarkerBody
    // section takes exactly one page.
    bool printPage(ReportEngine& e) override {
        e.println(text_);
        return true;
    }

  private:
    std::string text_;
};

// The expected counts show the rule: 20 pages a debt with a floor of 100 (3, 4 and 5 debts all get
// 100, 12 get 240), plus 360 when the calendar is chosen (240 + 360 = 600, 100 + 360 = 460).
TEST(PageLimit, AllowanceFollowsDebtCountAndCalendar) {
    struct Case {
        int debts;
        bool calendar;
        int pages;
    } cases[] = {{3, false, 100},  {4, false, 100}, {5, false, 100},
                 {12, false, 240}, {12, true, 600}, {3, true, 460}};
    for (const Case& c : cases) {
        ReportInputs in = planWith(debtsNamed(c.debts));
        in.plan.RptCalendar = c.calendar ? 1 : 0;
        TfrmReport report(in);
        report.SetMaxPages();
        EXPECT_EQ(report.PagesLeft, c.pages) << c.debts << " debts, calendar " << c.calendar;
    }
    // A damaged count grants no more than the record's 50 slots would.
    struct Damaged {
        int count;
        bool calendar;
        int pages;
    } damaged[] = {{1752, false, 1000}, {65535, false, 1000}, {65535, true, 1360}};
    for (const Damaged& c : damaged) {
        ReportInputs in = planWith(debtsNamed(3));
        in.plan.DebtCount = static_cast<std::uint16_t>(c.count);
        in.plan.RptCalendar = c.calendar ? 1 : 0;
        TfrmReport report(in);
        report.SetMaxPages();
        EXPECT_EQ(report.PagesLeft, c.pages) << "DebtCount " << c.count;
        // The consolidation generator gets the same capped 1000 from identical inputs, calendar or
        // not.
        TfrmReport2 consolidation(in);
        consolidation.SetMaxPages();
        EXPECT_EQ(consolidation.PagesLeft, 1000) << "DebtCount " << c.count;
    }
    // The consolidation generator never adds the calendar's allowance.
    ReportInputs in = planWith(debtsNamed(12));
    in.plan.RptCalendar = 1;
    TfrmReport2 consolidation(in);
    consolidation.SetMaxPages();
    EXPECT_EQ(consolidation.PagesLeft, 240);
}

// With 3 debts the allowance is 100 pages; the endless body reaches it twice.
TEST(PageLimit, QuestionAtTheLimitNoEndsYesGrantsAnotherAllowance) {
    ReportInputs in = planWith(debtsNamed(3));
    in.plan.RptOverview = 1;
    testing_support::ScriptedMessageBoxes boxes;
    testing_support::ExpectedBox question;
    question.caption = "Zelvane: Report Error";
    question.text =
        "The number of pages for this report seems excessive. Zelvane may have encountered a "
        "problem\r\nwhere the report cannot successfully be completed. If the fonts used are too "
        "large there may not be\r\nenough room to include any debts on certain pages. When this "
        "occurs the report will never finish.\r\n\r\nDo you want Zelvane to continue to try to "
        "generate the report?";
    question.icon = platform::MsgIcon::Question;
    question.buttons = platform::MsgButtons::YesNo;
    question.answer = platform::MsgAnswer::Yes;
    // The question is scripted twice, first answered Yes, then No, so the run passes one limit and
    // stops at the next.
    boxes.expect(question);
    question.answer = platform::MsgAnswer::No;
    boxes.expect(question);
    in.boxes = &boxes;
    TfrmReport report(in);
    report.setBody(section::kOverview, std::make_unique<EndlessBody>());
    const auto run = runReport(report);
    // Stopping at a No still counts as a completed run, not as an error.
    EXPECT_EQ(run.result.outcome, ReportOutcome::Completed);
    // 200 = the first allowance of 100 plus the 100 granted by the Yes.
    EXPECT_EQ(run.pages.pageCount(), 200u);
    // The last question shown is raised to the foreground.
    EXPECT_TRUE(boxes.shown().back().bringToForeground);
}

// Only the caption and answer are scripted here; the page count alone shows where the question
// came.
TEST(PageLimit, DamagedDebtCountStopsAtTheAllowanceOfFiftyDebts) {
    ReportInputs in = planWith(debtsNamed(3));
    in.plan.RptOverview = 1;
    in.plan.DebtCount = 65535;
    testing_support::ScriptedMessageBoxes boxes;
    testing_support::ExpectedBox question;
    question.caption = "Zelvane: Report Error";
    question.answer = platform::MsgAnswer::No;
    boxes.expect(question);
    in.boxes = &boxes;
    TfrmReport report(in);
    report.setBody(section::kOverview, std::make_unique<EndlessBody>());
    const auto run = runReport(report);
    EXPECT_EQ(run.result.outcome, ReportOutcome::Completed);
    // The capped allowance of 1000 pages is reached before the first question, whose No ends the
    // run.
    EXPECT_EQ(run.pages.pageCount(), 1000u);
}

// Two sections are chosen so the test can show that the run goes on past the silent one.
TEST(PageLimit, BodyThatPrintsNothingEndsItsSectionWithoutAQuestion) {
    ReportInputs in = planWith(debtsNamed(3));
    in.plan.RptOverview = in.plan.RptSummary = 1;
    testing_support::ScriptedMessageBoxes boxes;  // no page-limit question expected
    in.boxes = &boxes;
    TfrmReport report(in);
    report.setBody(section::kOverview, std::make_unique<SilentBody>());
    report.setBody(section::kSummary, std::make_unique<MarkerBody>("summary body"));
    const auto run = runReport(report);
    EXPECT_EQ(run.result.outcome, ReportOutcome::Completed);
    // Page 1 is the overview's empty page and page 2 the summary; no page is spent looping on the
    // silent body.
    ASSERT_EQ(run.pages.pageCount(), 2u);
    EXPECT_TRUE(pageHas(run.pages.page(2), "summary body"));
    // An empty list means the page-limit question never appeared.
    EXPECT_TRUE(boxes.shown().empty());
}

// Every footer part is switched off except the report name, which still keeps the band for the
// permanent footer lines.
TEST(Footer, OnlyReportNameReservesSpacerAndTwoPermanentFooterLines) {
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptMonthPayBal = 1;
    ReportSettings& s = in.settings;
    s.printDatePrinted = s.printPageNumbers = false;
    s.usePermanentFooter = s.useTemporaryFooter = false;
    s.permFooterFont.size = 20;  // 0.5 inch lines, unlike the 8-point page information font
    TfrmReport report(in);
    const auto run = runReport(report);
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    EXPECT_EQ(report.FooterLines, 2);
    // 0.25 spacer plus two lines of 0.5 inch each at the enlarged permanent footer font: 1.25
    // inches.
    EXPECT_DOUBLE_EQ(report.BottomSpace, 0.25 + 2 * 0.5);
    const Page& page = run.pages.page(1);
    // The report name is the last text drawn on the page.
    const TextOp* name = page.texts().back();
    EXPECT_EQ(name->text, "Debt Elimination Report: Monthly Payment & Balance Schedule");
    EXPECT_EQ(name->align, Justify::Right);
    // Right-aligned at the 8.5-inch page width less 0.5.
    EXPECT_DOUBLE_EQ(name->x, 8.5 - 0.5);
    EXPECT_FALSE(pageContains(page, "Page "));
    EXPECT_FALSE(pageContains(page, "Date printed"));
}

// Footer texts are filled in but their switches are off, so none of them may reach the page.
TEST(Footer, EverySettingOffMeansNoFooterAtAll) {
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptMonthPayBal = 1;
    ReportSettings& s = in.settings;
    s.printDatePrinted = s.printPageNumbers = s.printReportName = false;
    s.usePermanentFooter = s.useTemporaryFooter = false;
    s.permanentFooterLine = {"kept", "", ""};
    in.tempFooter.lines = {"also kept", "", ""};
    TfrmReport report(in);
    const auto run = runReport(report);
    EXPECT_EQ(report.FooterLines, 0);
    EXPECT_EQ(report.BottomSpace, 0);
    // PageCount stays 0 when page numbers are not printed.
    EXPECT_EQ(report.PageCount, 0);
    for (const Page& page : run.pages.pages()) {
        EXPECT_FALSE(pageContains(page, "Page "));
        EXPECT_FALSE(pageContains(page, "kept"));
        EXPECT_FALSE(pageContains(page, "Report:"));
    }
}

// Both footers are on, with two permanent parts and one temporary part filled.
TEST(Footer, PermanentTemporaryAndPageInformationLines) {
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptMonthPayOnly = 1;
    in.plan.RptMonthPayBal = 1;
    in.plan.ReductionPlan = 1;
    in.settings.permanentFooterLine = {"Perm one", "", "Perm three"};
    in.tempFooter.lines = {"", "Temp two", ""};
    TfrmReport report(in);
    const auto run = runReport(report);
    // 2 + 1 + 2: the two filled permanent parts, the one filled temporary part, and two more
    // lines.
    EXPECT_EQ(report.FooterLines, 2 + 1 + 2);
    ASSERT_EQ(run.pages.pageCount(), 2u);
    const Page& second = run.pages.page(2);
    // The date comes from the inputs' today (2027-03-09) in the month/day/year form.
    for (const char* text :
         {"Perm one", "Perm three", "Temp two", "Date printed: 3/9/2027", "Page 2",
          "Debt Elimination Report: Monthly Payment & Balance Schedule"}) {
        EXPECT_TRUE(pageHas(second, text)) << text;
    }
    // Each page names the section it belongs to: page 1 the payment-only schedule, page 2 the
    // balance schedule.
    EXPECT_TRUE(
        pageHas(run.pages.page(1), "Debt Elimination Report: Monthly Payment Only Schedule"));
    // The footer texts stand inside the reserved band at the bottom of the page.
    for (const TextOp* t : second.texts()) {
        if (t->text == "Page 2") {
            // The page number's baseline must lie below 11 less 0.2 and BottomSpace, inside the
            // reserved band.
            EXPECT_GT(t->baseline, 11 - 0.2 - report.BottomSpace);
        }
    }
}

// Only the middle part of the permanent header is filled.
TEST(Header, PermanentHeaderNeedsLineOneOnDebtReportsOnly) {
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptMonthPayOnly = 1;
    in.plan.ConRptSchedule = 1;
    in.settings.permanentHeaderLine = {"", "Second line", ""};
    {
        TfrmReport report(in);
        const auto run = runReport(report);
        // The debt report ignores the header when its first part is empty and reserves no line for
        // it.
        EXPECT_EQ(report.HeaderLines, 0);
        EXPECT_FALSE(pageHas(run.pages.page(1), "Second line"));
    }
    {
        // The same inputs switched to a consolidation plan.
        ReportInputs con = in;
        con.plan.ReductionPlan = 2;
        TfrmReport2 report(con);
        // A marker body stands in for the schedule body, so only the frame's header and name are
        // checked.
        report.setBody(consolidation_section::kSchedule, std::make_unique<MarkerBody>("body"));
        const auto run = runReport(report);
        ASSERT_EQ(run.result.outcome, ReportOutcome::Completed) << run.result.message;
        EXPECT_EQ(report.HeaderLines, 1);
        const Page& page = run.pages.page(1);
        EXPECT_TRUE(pageHas(page, "Second line"));
        // Consolidation pages carry no assumptions line.
        EXPECT_FALSE(pageContains(page, "Assumptions"));
        EXPECT_TRUE(pageHas(page, "Loan Consolidation Report: Schedule"));
    }
    // With the first part filled the debt report prints the header too.
    in.settings.permanentHeaderLine = {"First", "", "Third"};
    TfrmReport report(in);
    const auto texts = reports_test::textsOf(runReport(report).pages.page(1));
    ASSERT_GE(texts.size(), 2u);
    // The header parts are the first texts drawn, before anything else on the page; the empty
    // middle part draws nothing.
    EXPECT_EQ(texts[0], "First");
    EXPECT_EQ(texts[1], "Third");
}

// Each empty part drops together with its label; two filled parts are joined by four spaces.
TEST(Header, ProvidedLineJoinsOnlyTheFilledParts) {
    struct Case {
        const char* forText;
        const char* byText;
        const char* line;
    } cases[] = {{"", "Sam Adviser", "Provided By: Sam Adviser"},
                 {"The Garcias", "", "Provided For: The Garcias"},
                 {"The Garcias", "Sam", "Provided For: The Garcias    Provided By: Sam"}};
    for (const Case& c : cases) {
        ReportInputs in = planWith(debtsNamed(1));
        in.plan.RptMonthPayOnly = 1;
        in.plan.ProvidedFor.setText(c.forText);
        in.plan.ProvidedBy.setText(c.byText);
        EXPECT_TRUE(pageHas(runReport(in).pages.page(1), c.line)) << c.line;
    }
}

// PriorityMethod 1 from planWith prints as Highest Rate First; the extra payment and minimum
// payment flag follow.
TEST(Header, AssumptionsOfScheduleAndTimedPlans) {
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptMonthPayOnly = 1;
    in.plan.ExtraPayment = 75;
    in.plan.UseMinimumPayment = 1;
    EXPECT_TRUE(pageHas(runReport(in).pages.page(1),
                        "Assumptions: Highest Rate First    Extra Payment: $75.00    Use "
                        "Minimum Payment"));
    // A timed plan replaces the assumptions with its month count, printed with a thousands
    // separator (1,200).
    in.plan.ReductionPlan = 3;
    in.plan.TimedMonths = 1200;
    in.plan.UseMinimumPayment = 0;
    const auto run = runReport(in);
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed) << run.result.message;
    // The needed extra payment depends on the calculation, so only the text up to the dollar sign
    // is checked.
    EXPECT_TRUE(pageContains(run.pages.page(1),
                             "Assumptions: Pay all debts off within 1,200 months.   Extra "
                             "Payment Needed: $"));
    EXPECT_TRUE(pageContains(run.pages.page(1), "Timed Debt Elimination Report: "));
}

// The note uses day for 1 and days for 0 and 7.
TEST(Header, DaysBeforeNoteOnlyOnDailyAndCalendarPagesOfScheduleReports) {
    struct Case {
        int days;
        const char* note;
    } cases[] = {{1, "Payment dates shown are 1 day before actual payment is due."},
                 {0, "Payment dates shown are 0 days before actual payment is due."},
                 {7, "Payment dates shown are 7 days before actual payment is due."}};
    for (const Case& c : cases) {
        ReportInputs in = planWith(debtsNamed(1));
        in.plan.DaysBefore = static_cast<std::uint16_t>(c.days);
        in.plan.RptMonthPayOnly = in.plan.RptDailyPayOnly = in.plan.RptCalendar = 1;
        const auto run = runReport(in);
        ASSERT_GE(run.pages.pageCount(), 3u);
        // Page 1 is the monthly payment-only schedule, which never carries the note.
        EXPECT_FALSE(pageHas(run.pages.page(1), c.note));
        for (std::size_t p = 2; p <= run.pages.pageCount(); ++p)
            EXPECT_TRUE(pageHas(run.pages.page(p), c.note)) << c.days << " page " << p;
        // Switching to a timed plan removes the note from every page.
        in.plan.ReductionPlan = 3;
        in.plan.TimedMonths = 12;
        const auto again = runReport(in);
        for (const Page& page : again.pages.pages())
            EXPECT_FALSE(pageContains(page, "Payment dates shown")) << "timed, " << c.days;
    }
}

TEST(Shading, OnlyBoxedGridsAreShaded) {
    // Counts filled rectangles, that is, rectangles drawn with a brush, across all pages.
    const auto shadedCells = [](const PageStream& pages) {
        int count = 0;
        for (const Page& page : pages.pages()) {
            for (const DrawOp& op : page.ops) {
                if (const auto* r = std::get_if<RectOp>(&op); r && r->brush)
                    ++count;
            }
        }
        return count;
    };
    ReportInputs in = planWith(debtsNamed(2));
    in.plan.RptMonthPayOnly = in.plan.RptMonthPayBal = in.plan.RptDailyPayBal = 1;
    in.plan.RptCalendar = 1;
    in.plan.CumulativeValues = 0;
    in.settings.shadeGridHeaders = true;
    // Shading needs both a boxed grid and the shade setting; each is switched off in turn below.
    in.plan.BoxedGrid = 1;
    EXPECT_GT(shadedCells(runReport(in).pages), 0);
    in.plan.BoxedGrid = 0;
    TfrmReport plain(in);
    EXPECT_EQ(shadedCells(runReport(plain).pages), 0);
    // With an unboxed grid the shade values themselves stay 0.
    EXPECT_EQ(plain.HeaderShade, 0);
    EXPECT_EQ(plain.SubHeaderShade, 0);
    in.plan.BoxedGrid = 1;
    in.settings.shadeGridHeaders = false;
    EXPECT_EQ(shadedCells(runReport(in).pages), 0);
}

// The flags are set calendar first, yet the pages come out as overview, payment schedule,
// calendar.
TEST(Sections, PrintedInFixedOrderEachStartingOnANewPage) {
    ReportInputs in = planWith(debtsNamed(1));
    in.plan.RptCalendar = in.plan.RptMonthPayOnly = in.plan.RptOverview = 1;
    TfrmReport report(in);
    report.setBody(section::kOverview, std::make_unique<MarkerBody>("overview body"));
    const auto run = runReport(report);
    ASSERT_GE(run.pages.pageCount(), 3u);
    EXPECT_TRUE(pageHas(run.pages.page(1), "overview body"));
    // The schedule starts on a fresh page even though the overview left room on page 1.
    EXPECT_TRUE(pageHas(run.pages.page(2), "Debt Name"));
    EXPECT_FALSE(pageHas(run.pages.page(2), "overview body"));
    EXPECT_TRUE(pageContains(run.pages.page(3), "Report: Calendar"));
}

TEST(Sections, NoSectionChosenGivesOnePageWithOnlyHeaderAndFooter) {
    ReportInputs in = planWith(debtsNamed(1));
    in.plan.ReportTitle.setText("Title");
    ReportInputs con = in;
    con.plan.ReductionPlan = 2;
    // Every consolidation section is switched off, as the debt report's are by planWith.
    con.plan.ConRptSchedule = con.plan.ConRptSummary = con.plan.ConRptGraph = 0;
    TfrmReport debtReport(in);
    TfrmReport2 consolidation(con);
    for (ReportFrame* report :
         {static_cast<ReportFrame*>(&debtReport), static_cast<ReportFrame*>(&consolidation)}) {
        // Both generators still print one page, holding only the frame's header and footer.
        const auto run = runReport(*report);
        EXPECT_EQ(run.result.outcome, ReportOutcome::Completed);
        ASSERT_EQ(run.pages.pageCount(), 1u);
        const Page& page = run.pages.page(1);
        EXPECT_TRUE(pageHas(page, "Title"));
        EXPECT_TRUE(pageHas(page, "Page 1"));
        // No body, so no report name either.
        EXPECT_FALSE(pageContains(page, "Report:"));
    }
}

// 18 % a year on 5000 is 75 of interest in the first month, more than the 10 paid, so the balance
// only grows.
TEST(Calculation, PlanWithoutScheduleGivesItsMessageAndNoPages) {
    // 10 a month never repays 5000 at 18 %.
    ReportInputs in = planWith({{"Card", 5000, 10, 18, 5}});
    in.plan.RptMonthPayOnly = 1;
    const auto run = runReport(in);
    // A failed calculation gives its message and prints no page at all.
    EXPECT_EQ(run.result.outcome, ReportOutcome::CalcFailed);
    EXPECT_FALSE(run.result.message.empty());
    EXPECT_EQ(run.pages.pageCount(), 0u);

    // A timed plan with zero months fails the same way.
    in.plan.ReductionPlan = 3;
    in.plan.TimedMonths = 0;
    const auto timed = runReport(in);
    EXPECT_EQ(timed.result.outcome, ReportOutcome::CalcFailed);
    EXPECT_EQ(timed.pages.pageCount(), 0u);
}

TEST(FitText, CutsNamesAndNumbersFromTheEnd) {
    const FixedWidthMeasurer measurer;  // 10 points: 1/8 inch a character
    ReportEngine e(measurer);
    TfrmReport report(planWith(debtsNamed(1)));
    // At 1/8 inch a character, 0.5 inch holds 4 characters and 0.75 holds 6; cutting keeps the
    // start and drops the end.
    EXPECT_EQ(report.FitText(e, "Mortgage Loan", 0.5), "Mort");
    EXPECT_EQ(report.FitText(e, "$12,345.67", 0.75), "$12,34");
    // 0.1 inch holds no character, so the text becomes empty.
    EXPECT_EQ(report.FitText(e, "Card", 0.1), "");
    // 4 characters take exactly 0.5 inch and stay whole.
    EXPECT_EQ(report.FitText(e, "Card", 0.5), "Card");
}

TEST(FitText, LongNamesAreCutToTheirCells) {
    ReportInputs in = planWith({{"An Extremely Long Department Store Card Name", 900, 100, 20, 3}});
    in.plan.RptMonthPayOnly = 1;
    const auto run = runReport(in);
    const Page& page = run.pages.page(1);
    for (const TextOp* t : page.texts()) {
        EXPECT_EQ(t->text.find("Card Name"), std::string::npos);
    }
    // 2 of 9 units of 7.5 inches less the cell margins, at 1/8 inch a character (10 points).
    EXPECT_TRUE(pageHas(page, std::string("An Extremely Long Department Store").substr(0, 13)));
}

TEST(ShortDate, PicturesOfTheLocale) {
    const platform::LocaleInfo us = platform::LocaleInfo::englishUS();
    EXPECT_EQ(formatShortDate("M/d/yyyy", {2027, 3, 9}, us), "3/9/2027");
    // dd and MM pad to two digits; yy keeps the last two digits of the year.
    EXPECT_EQ(formatShortDate("dd.MM.yy", {2027, 3, 9}, us), "09.03.27");
    // MMM takes the abbreviated month name from the locale.
    EXPECT_EQ(formatShortDate("d MMM yyyy", {2027, 12, 25}, us), "25 Dec 2027");
    // Text in single quotes is copied as it stands.
    EXPECT_EQ(formatShortDate("yyyy'-'MM'-'dd", {2027, 1, 2}, us), "2027-01-02");
}

}  // namespace
}  // namespace reports
