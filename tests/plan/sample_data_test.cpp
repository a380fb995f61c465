/*
 * Checks the sample data file and the text format it is built from. The first test loads each of
 * the four fixed-size records through PlanFileStore and requires a sample that passes
 * checkSamplePlan, needs no repair and does not count as changed. The other tests feed
 * parseSamplePlans text made of [plan] and [debt] sections of "Key = value" lines and check the
 * fields it sets and the numbered errors it reports. They also check what checkSamplePlan refuses,
 * whose first problem must be the one the entry form would stop at.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plan/plan_file_store.h"
#include "plan/sample_data/sample_checks.h"
#include "plan/sample_data/sample_plan_text.h"
#include "plan_test_helpers.h"
#include "temp_home.h"

namespace {

using plan::TClientRec;
using plan::samples::checkSamplePlan;
using plan::samples::parseSamplePlans;

TEST(SampleDataFile, HoldsOnePassingPlanPerReductionPlan) {
    const std::string file = testing_support::readFile(DEBT_SAMPLE_DATA_FILE);
    // The file is a bare run of records: its size must be exactly four record sizes, with nothing
    // before or after.
    ASSERT_EQ(file.size(), 4 * plan::kClientRecSize);
    // The ReductionPlan of each record in file order; plan 1 appears twice.
    const int expectedPlans[] = {1, 2, 3, 1};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("record " + std::to_string(k));
        plan::PlanState state;
        // freshPlan supplies the values any repair on load would take; Loaded means record k was
        // read.
        ASSERT_EQ(plan::PlanFileStore(DEBT_SAMPLE_DATA_FILE)
                      .GetTheClient(k, state, plan_testing::freshPlan()),
                  plan::LoadResult::Loaded);
        const TClientRec& rec = state.ActivePlan;
        EXPECT_EQ(rec.Version.bytes(), "4.0");
        EXPECT_EQ(+rec.ReductionPlan, expectedPlans[k]);
        // rfind with a start of 0 only matches at the front, so this is a prefix check.
        EXPECT_EQ(rec.PlanName.text().rfind("Sample: ", 0), 0u);
        EXPECT_GE(state.NumDebts, 4);
        EXPECT_EQ(rec.Password.bytes(), "");
        EXPECT_EQ(checkSamplePlan(rec), std::vector<std::string>{});
        // An empty RepairsOnLoad and an unchanged state together show that validateRecord found
        // nothing to fix in a shipped sample.
        EXPECT_EQ(state.RepairsOnLoad, std::vector<plan::FieldRepair>{}) << "a sound record";
        EXPECT_FALSE(state.ChangedData());
    }
}

// "#" starts a comment line. "2-4: 50.25" sets months 2 to 4, and the later "3: 75" overwrites
// month 3. The Eff suffix, the percent sign and the words Daily and Monthly pick rate kinds and
// the percent mode, as the next test checks.
const char* const kSmallPlan = R"(# a comment
[plan]
PlanName           = Test plan
ReductionPlan      = Timed Debt Elimination
TimedMonths        = 30
ExtraPaymentSource = Variable
VariableExtra      = 2-4: 50.25
VariableExtra      = 3: 75
ConNewRate         = 7.5 Eff
Obligation         = Rent | 900.50
Obligation         = Water | 40
Budget             = Food | 300

[debt]
Name           = Card
MinimumPayment = 2.5%
CurrentPayment = 120
Balance        = 4000
Rate           = 0.05 Daily
PayDay         = 28

[debt]
Name           = Loan
MinimumPayment = 150.00
CurrentPayment = 150
Balance        = 5000
Rate           = 1.25 Monthly
PayDay         = 3
)";

TEST(SamplePlanText, ReadsPlansDebtsBudgetsAndVariableExtras) {
    const auto parsed = parseSamplePlans(kSmallPlan);
    ASSERT_EQ(parsed.errors, std::vector<std::string>{});
    ASSERT_EQ(parsed.plans.size(), 1u);
    const TClientRec& r = parsed.plans[0];
    EXPECT_EQ(r.PlanName.text(), "Test plan");
    EXPECT_EQ(+r.ReductionPlan, 3);
    EXPECT_EQ(+r.TimedMonths, 30.0);
    EXPECT_EQ(+r.ExtraPaymentSource, 2);
    // Month 1 lies outside the 2-4 range and keeps 0.
    EXPECT_EQ(+r.VariableExtra[0], 0.0);
    EXPECT_EQ(+r.VariableExtra[1], 50.25);
    // Month 3 holds 75 because the later VariableExtra line wins over the range set before it.
    EXPECT_EQ(+r.VariableExtra[2], 75.0);
    EXPECT_EQ(+r.VariableExtra[3], 50.25);
    EXPECT_EQ(+r.ConNewRate, 7.5);
    // The "Eff" suffix on 7.5 sets ConRateKind to 2.
    EXPECT_EQ(+r.ConRateKind, 2);
    EXPECT_EQ(r.ObligationName[1].text(), "Water");
    EXPECT_EQ(+r.ObligationAmount[0], 900.5);
    EXPECT_EQ(r.BudgetName[0].text(), "Food");
    EXPECT_EQ(+r.DebtCount, 2);
    // "2.5%" stores 2.5 and marks the minimum as a percentage rather than an amount.
    EXPECT_EQ(+r.Debts[0].MinPayIsPercent, 1);
    EXPECT_EQ(+r.Debts[0].MinPayment, 2.5);
    // "Daily" maps to RateKind 4 and "Monthly" to RateKind 3.
    EXPECT_EQ(+r.Debts[0].RateKind, 4);
    EXPECT_EQ(+r.Debts[1].RateKind, 3);
    EXPECT_EQ(+r.Debts[1].Priority, 2) << "priority defaults to the debt number";
    // Slot 3 was never named in the text, yet it holds PayDay 1, the value an empty debt carries.
    EXPECT_EQ(+r.Debts[2].PayDay, 1) << "unused slots stay empty";
    EXPECT_EQ(checkSamplePlan(r), std::vector<std::string>{});
}

TEST(SamplePlanText, ReadsTheReportOptions) {
    // A second [plan] section starts a second plan. kSmallPlan holds 28 lines, so the appended
    // "DaysBefore = 15" is the text's 41st line and "BoxedGrid = maybe" its 42nd.
    const auto parsed = parseSamplePlans(std::string(kSmallPlan) +
                                         "[plan]\n"
                                         "DisplayCents = no\n"
                                         "BoxedGrid = yes\n"
                                         "CumulativeValues = yes\n"
                                         "YearEnd = Fiscal\n"
                                         "DaysBefore = 14\n"
                                         "DailyDateFormat = 22\n"
                                         "MonthlyDateFormat = 3\n"
                                         "RptOverview = yes\n"
                                         "RptSummary = no\n"
                                         "RptPrincInt = yes\n"
                                         "ConRptGraph = yes\n"
                                         "DaysBefore = 15\n"
                                         "BoxedGrid = maybe\n");
    // Errors do not stop parsing: the plan is still built, and each bad line leaves the value set
    // earlier in the section.
    EXPECT_EQ(parsed.errors, (std::vector<std::string>{
                                 "line 41: DaysBefore: not a whole number from 0 to 14",
                                 "line 42: BoxedGrid: unknown choice 'maybe'",
                             }));
    ASSERT_EQ(parsed.plans.size(), 2u);
    const TClientRec& r = parsed.plans[1];
    EXPECT_EQ(+r.DisplayCents, 0);
    EXPECT_EQ(+r.BoxedGrid, 1);
    EXPECT_EQ(+r.CumulativeValues, 1);
    EXPECT_EQ(+r.YearEnd, 2);
    // The refused 15 leaves the earlier 14, and the refused "maybe" leaves BoxedGrid at 1.
    EXPECT_EQ(+r.DaysBefore, 14);
    EXPECT_EQ(+r.DailyDateFormat, 22);
    EXPECT_EQ(+r.MonthlyDateFormat, 3);
    EXPECT_EQ(+r.RptOverview, 1);
    EXPECT_EQ(+r.RptSummary, 0);
    EXPECT_EQ(+r.RptPrincInt, 1);
    EXPECT_EQ(+r.ConRptGraph, 1);
}

TEST(SamplePlanText, ReportsEveryLineItDoesNotUnderstand) {
    // Each bad line yields exactly one error, and parsing goes on after it. A comma decimal is not
    // a number, 61 characters exceed the 60 allowed, month 0 lies below 1, and a debt key is
    // refused inside a section of the wrong kind. The [plan] and [debt] headers on the 3rd and
    // 11th lines raise nothing.
    const auto parsed = parseSamplePlans(
        "Balance = 3\n"
        "[debt]\n"
        "[plan]\n"
        "Colour = red\n"
        "ExtraPayment = 12,50\n"
        "ReductionPlan = Snowball\n"
        "PlanName = " +
        std::string(61, 'n') +
        "\n"
        "VariableExtra = 0-3: 10\n"
        "Obligation = Rent 900\n"
        "just words\n"
        "[debt]\n"
        "Rate = 12\n"
        "PlanName = misplaced\n");
    EXPECT_EQ(parsed.errors, (std::vector<std::string>{
                                 "line 1: 'Balance' before the first [plan]",
                                 "line 2: [debt] before the first [plan]",
                                 "line 4: Colour: unknown plan key 'Colour'",
                                 "line 5: ExtraPayment: not a number",
                                 "line 6: ReductionPlan: unknown choice 'Snowball'",
                                 "line 7: PlanName: text longer than 60 characters",
                                 "line 8: VariableExtra: months must lie from 1 to 360",
                                 "line 9: Obligation: expected 'name | amount'",
                                 "line 10: expected 'Key = value' or a section",
                                 "line 12: Rate: expected 'rate kind', for example '18.99 APR'",
                                 "line 13: PlanName: unknown debt key 'PlanName'",
                             }));
}

// A plan that passes, changed in one way each time.
TEST(SampleChecks, RefuseWhatTheEntryFormsWouldRefuse) {
    // at(0) throws instead of reading past an empty list if kSmallPlan ever stopped parsing.
    const TClientRec good = parseSamplePlans(kSmallPlan).plans.at(0);
    const struct {
        const char* what;
        std::function<void(TClientRec&)> change;
        const char* problem;
    } cases[] = {
        {"interest equal to the minimum",
         [](TClientRec& r) {
             r.Debts[1].Balance = 1000;
             r.Debts[1].Rate = 12;
             r.Debts[1].RateKind = 1;
             r.Debts[1].MinPayment = 10.00;
         },
         "debt 2 \"Loan\": the minimum payment can never repay the debt"},
        {"a term of 695 months",
         [](TClientRec& r) {
             r.Debts[1].Balance = 1000;
             r.Debts[1].Rate = 12;
             r.Debts[1].RateKind = 1;
             r.Debts[1].MinPayment = 10.01;
         },
         "debt 2 \"Loan\": the minimum payment does not repay the debt within 360 months"},
        {"0 %", [](TClientRec& r) { r.Debts[0].MinPayment = 0; },
         "debt 1 \"Card\": a minimum percentage must lie from 1 to 100"},
        {"101 %", [](TClientRec& r) { r.Debts[0].MinPayment = 101; },
         "debt 1 \"Card\": a minimum percentage must lie from 1 to 100"},
        {"due day 29", [](TClientRec& r) { r.Debts[0].PayDay = 29; },
         "debt 1 \"Card\": the payment day must lie from 1 to 28"},
        {"a rate of 0", [](TClientRec& r) { r.Debts[1].Rate = 0; },
         "debt 2 \"Loan\": the rate would be questioned as too small"},
        {"current below minimum", [](TClientRec& r) { r.Debts[1].CurrentPayment = 149.99; },
         "debt 2 \"Loan\": the current payment is below the minimum payment"},
        {"shared priority under the schedule",
         [](TClientRec& r) {
             r.ReductionPlan = 1;
             r.Debts[1].Priority = 1;
         },
         "debts 1 and 2 share a priority"},
        {"consolidation that never repays",
         [](TClientRec& r) {
             r.ReductionPlan = 2;
             r.ConMethod = 2;
             r.ConNewRate = 12;
             r.ConRateKind = 1;
             r.Debts[0].Balance = 4000;
             r.Debts[1].Balance = 6000;
             r.ConMonthlyPayment = 100;
         },
         "the consolidated loan can never be repaid"},
        {"no months to pay", [](TClientRec& r) { r.TimedMonths = 0; },
         "TimedMonths must be 1..360"},
    };
    for (const auto& c : cases) {
        TClientRec r = good;
        c.change(r);
        const auto problems = checkSamplePlan(r);
        // The first problem is the one the entry form would stop at.
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_EQ(problems[0], c.problem) << c.what;
    }

    TClientRec passes = good;
    passes.Debts[1].Balance = 1000;
    passes.Debts[1].Rate = 12;
    passes.Debts[1].RateKind = 1;
    // A minimum of 10.50 on 1000 at 12 repays within 306 months, under the 360 limit.
    passes.Debts[1].MinPayment = 10.50;  // 306 months
    passes.Debts[0].MinPayment = 100;    // 100 % is allowed
    // At 100 % the minimum on a 4000 balance is 4000, so the current payment is raised to match
    // and stays out of the below-minimum check.
    passes.Debts[0].CurrentPayment = 4000;
    EXPECT_EQ(checkSamplePlan(passes), std::vector<std::string>{});
}

}  // namespace
