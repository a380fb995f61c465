// Plans with as many debts as a record holds, through every section of both generators:
// each section prints all of its rows and ends well inside the page limit; fonts too large
// for any row end the section instead of filling pages up to the limit.

#include <gtest/gtest.h>

#include "calc/consolidation.h"
#include "report_fixture.h"
#include "reports/generate/frm_report2.h"
#include "reports/generate/report_sections.h"
#include "scripted_message_boxes.h"

namespace reports {
namespace {

using reports_test::compact;
using reports_test::count;
using reports_test::DebtSpec;
using reports_test::pageContains;
using reports_test::planWith;
using reports_test::wideMeasurer;

std::vector<DebtSpec> manyDebts(int n) {
    std::vector<DebtSpec> debts;
    for (int i = 1; i <= n; ++i)
        debts.push_back(
            {"Debt " + std::to_string(i), 500.0 + 100 * i, 100, 5.0 + i % 7, 1 + i % 28});
    return debts;
}

ReportInputs manyDebtPlan(int n, bool consolidation) {
    ReportInputs in = planWith(manyDebts(n));
    if (consolidation) {
        plan::TClientRec& p = in.plan;
        p.ReductionPlan = 2;
        p.ConMethod = calc::kConAutomatic;
        p.ConNewRate = 8;
        p.ConRateKind = 1;
        p.ConDayDue = 15;
        p.CumulativeValues = 0;
    }
    return in;
}

struct SectionRun {
    ReportRunResult result;
    std::size_t pages = 0;
    PageStream stream;
};

// Runs one section alone; any page-limit question fails the test.
SectionRun runSection(ReportInputs in, bool consolidation, int section,
                      const TextMeasurer& measurer = compact()) {
    setChosenSections(in.plan, consolidation, {section});
    testing_support::ScriptedMessageBoxes boxes;
    in.boxes = &boxes;
    std::unique_ptr<ReportFrame> generator;
    if (consolidation)
        generator = std::make_unique<TfrmReport2>(in);
    else
        generator = std::make_unique<TfrmReport>(in);
    ReportEngine engine(measurer);
    SectionRun run;
    run.result = generator->run(engine, run.stream);
    run.pages = run.stream.pageCount();
    return run;
}

TEST(ManyDebts, EverySectionOfBothGeneratorsPrintsWithinFewPages) {
    struct Generator {
        bool consolidation;
        int sections;
        const char* prefix;
    } generators[] = {{false, TfrmReport::kSections, "Debt Elimination Report: "},
                      {true, 3, "Loan Consolidation Report: "}};
    // Lines about as high as those of the report fonts, and twice as high.
    const TextMeasurer* measurers[] = {&compact(), &wideMeasurer()};
    for (const int n : {48, 50}) {
        for (const Generator& g : generators) {
            for (int section = 1; section <= g.sections; ++section) {
                for (const TextMeasurer* measurer : measurers) {
                    SCOPED_TRACE(std::to_string(n) + " debts, " +
                                 sectionKeyword(g.consolidation, section) +
                                 (measurer == &compact() ? ", compact" : ", wide"));
                    const SectionRun run = runSection(manyDebtPlan(n, g.consolidation),
                                                      g.consolidation, section, *measurer);
                    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed) << run.result.message;
                    ASSERT_GE(run.pages, 1u);
                    // The few-debt allowance, far below the 1000 pages these plans are granted.
                    EXPECT_LT(run.pages, 100u);
                    // Every page belongs to the section: none is left with only a header.
                    for (const Page& page : run.stream.pages())
                        EXPECT_TRUE(pageContains(page, g.prefix));
                }
            }
        }
    }
}

TEST(ManyDebts, MonthlyPaymentOnlyBlocksGoOnOverPagesWithEveryDebtInEachBlock) {
    for (const int n : {48, 50}) {
        SCOPED_TRACE(std::to_string(n) + " debts");
        // Lines of a quarter inch: a block of 48 rows is taller than a page.
        const SectionRun run =
            runSection(manyDebtPlan(n, false), false, section::kMonthPayOnly, wideMeasurer());
        ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
        const int blocks = count(run.stream, "Debt 1");
        ASSERT_GE(blocks, 2);
        for (int d = 2; d <= n; ++d)
            EXPECT_EQ(count(run.stream, "Debt " + std::to_string(d)), blocks) << d;
        // Each page of a block starts with its heading.
        EXPECT_EQ(count(run.stream, "Debt Name"), static_cast<int>(run.pages));
        EXPECT_GT(static_cast<int>(run.pages), blocks);
    }
}

TEST(ManyDebts, FontsTooLargeForAnyRowEndTheSectionAtOnce) {
    struct Case {
        const char* font;
        int section;
    } cases[] = {{"FontElimMonthPayOnlyBody", section::kMonthPayOnly},
                 {"FontElimMonthPayOnlyHeader", section::kMonthPayOnly}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        ReportInputs in = manyDebtPlan(3, false);
        in.settings.sectionFonts[c.font] = FontSpec{"Tahoma", 400, Color::black()};
        const SectionRun run = runSection(in, false, c.section);
        EXPECT_EQ(run.result.outcome, ReportOutcome::Completed);
        EXPECT_EQ(run.pages, 1u);
    }
}

}  // namespace
}  // namespace reports
