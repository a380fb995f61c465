/*
 * Tests changedData, which decides whether the active plan differs from the saved one in a way
 * that counts as a change. Two tables pair a label with a lambda that alters one part of a copy of
 * a saved plan. kCounted holds alterations that must be reported. kIgnored holds ones that must
 * not, such as priorities, sort order, password, plan name, reserved bytes and bytes past a text's
 * length. kComparedNumbers sets each compared floating field to a given value, so NaN handling can
 * be checked field by field. The PlanState tests check that ChangedData compares ActivePlan with
 * SavedPlan, and that it reports a change while RepairsOnLoad holds repairs until
 * InitializeValues.
 */
#include "plan/changed_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "plan/client_rec.h"
#include "plan/plan_state.h"
#include "plan_test_helpers.h"

namespace {

using plan::TClientRec;

// The label is streamed when a check fails; apply makes exactly one alteration.
struct Change {
    const char* what;
    std::function<void(TClientRec&)> apply;
};

// Changes that make the plan count as changed.
const Change kCounted[] = {
    {"ProvidedFor", [](TClientRec& r) { r.ProvidedFor.setText("Ann"); }},
    {"ProvidedBy", [](TClientRec& r) { r.ProvidedBy.setText("Bob"); }},
    {"ConDayDue", [](TClientRec& r) { r.ConDayDue = 28; }},
    {"StartMonth", [](TClientRec& r) { r.StartMonth = 7; }},
    {"StartYear", [](TClientRec& r) { r.StartYear = 2030; }},
    {"ReductionPlan", [](TClientRec& r) { r.ReductionPlan = 3; }},
    {"UseMinimumPayment", [](TClientRec& r) { r.UseMinimumPayment = 1; }},
    {"ExtraPayment", [](TClientRec& r) { r.ExtraPayment = 0.01; }},
    {"ExtraPaymentSource", [](TClientRec& r) { r.ExtraPaymentSource = 1; }},
    {"ConMethod", [](TClientRec& r) { r.ConMethod = 3; }},
    {"ConMonthsInLoan", [](TClientRec& r) { r.ConMonthsInLoan = 61; }},
    {"ConMonthlyPayment", [](TClientRec& r) { r.ConMonthlyPayment = 100.5; }},
    {"ConNewRate", [](TClientRec& r) { r.ConNewRate = 8.25; }},
    {"ConFee", [](TClientRec& r) { r.ConFee = 50; }},
    {"ConRateKind", [](TClientRec& r) { r.ConRateKind = 2; }},
    {"ReportTitle", [](TClientRec& r) { r.ReportTitle.setText("Title"); }},
    {"PriorityMethod", [](TClientRec& r) { r.PriorityMethod = 2; }},
    {"DebtCount", [](TClientRec& r) { r.DebtCount = 3; }},
    {"MonthlyIncome", [](TClientRec& r) { r.MonthlyIncome = 3000; }},
    {"BudgetAutoCalc", [](TClientRec& r) { r.BudgetAutoCalc = 1; }},
    {"TimedMonths", [](TClientRec& r) { r.TimedMonths = 36; }},
    {"YearEnd", [](TClientRec& r) { r.YearEnd = 2; }},
    {"DailyDateFormat", [](TClientRec& r) { r.DailyDateFormat = 4; }},
    {"MonthlyDateFormat", [](TClientRec& r) { r.MonthlyDateFormat = 6; }},
    {"DisplayCents", [](TClientRec& r) { r.DisplayCents = 0; }},
    {"DaysBefore", [](TClientRec& r) { r.DaysBefore = 0; }},
    {"BoxedGrid", [](TClientRec& r) { r.BoxedGrid = 0; }},
    {"CumulativeValues", [](TClientRec& r) { r.CumulativeValues = 0; }},
    {"RptOverview", [](TClientRec& r) { r.RptOverview = 0; }},
    {"RptDailyPayBal", [](TClientRec& r) { r.RptDailyPayBal = 1; }},
    {"RptCalendar", [](TClientRec& r) { r.RptCalendar = 1; }},
    {"RptPrincInt", [](TClientRec& r) { r.RptPrincInt = 0; }},
    {"ConRptSchedule", [](TClientRec& r) { r.ConRptSchedule = 0; }},
    {"ConRptGraph", [](TClientRec& r) { r.ConRptGraph = 0; }},
    {"debt Name", [](TClientRec& r) { r.Debts[0].Name.setText("Visa"); }},
    {"debt MinPayIsPercent", [](TClientRec& r) { r.Debts[1].MinPayIsPercent = 1; }},
    {"debt MinPayment", [](TClientRec& r) { r.Debts[0].MinPayment = 25; }},
    {"debt SpareByte", [](TClientRec& r) { r.Debts[0].SpareByte = 1; }},
    {"debt CurrentPayment", [](TClientRec& r) { r.Debts[0].CurrentPayment = 61; }},
    {"debt Balance", [](TClientRec& r) { r.Debts[0].Balance = 999.99; }},
    {"debt Rate", [](TClientRec& r) { r.Debts[0].Rate = 12.5; }},
    {"debt LegacyValues", [](TClientRec& r) { r.Debts[0].LegacyValues[4] = 1; }},
    {"debt RateKind", [](TClientRec& r) { r.Debts[0].RateKind = 4; }},
    {"debt PayDay", [](TClientRec& r) { r.Debts[0].PayDay = 15; }},
    {"a slot above DebtCount", [](TClientRec& r) { r.Debts[49].Balance = 1; }},
    {"VariableExtra of month 360", [](TClientRec& r) { r.VariableExtra[359] = 10; }},
    {"obligation name", [](TClientRec& r) { r.ObligationName[39].setText("Rent"); }},
    {"obligation amount", [](TClientRec& r) { r.ObligationAmount[0] = 1; }},
    {"budget name", [](TClientRec& r) { r.BudgetName[0].setText("Food"); }},
    {"budget amount", [](TClientRec& r) { r.BudgetAmount[39] = 1; }},
    {"a debt deleted (slot reset)", [](TClientRec& r) { plan::resetDebtSlot(r.Debts[1]); }},
};

// Changes that do not count.
const Change kIgnored[] = {
    {"debt Priority", [](TClientRec& r) { r.Debts[0].Priority = 9; }},
    {"DebtSortOrder", [](TClientRec& r) { r.DebtSortOrder = 2; }},
    {"Password", [](TClientRec& r) { r.Password.setText("secret"); }},
    {"SaveOrInvest", [](TClientRec& r) { r.SaveOrInvest = 200; }},
    {"Version", [](TClientRec& r) { r.Version.setBytes("3.1"); }},
    {"PlanName", [](TClientRec& r) { r.PlanName.setText("Renamed"); }},
    {"LegacyMargins", [](TClientRec& r) { r.LegacyMargins[2] = 0.5; }},
    {"reserved bytes", [](TClientRec& r) { r.Reserved[0] = 7; }},
    {"debt reserved bytes", [](TClientRec& r) { r.Debts[0].Reserved[49] = 7; }},
    {"bytes past a text's length", [](TClientRec& r) { r.ReportTitle.chars[59] = 'x'; }},
    {"sorting the debts and priorities together",
     [](TClientRec& r) {
         // Changing the sort order and the priorities together still counts as no change, just as
         // each does alone.
         r.DebtSortOrder = 4;
         r.Debts[0].Priority = 2;
         r.Debts[1].Priority = 1;
     }},
};

// The cases show that slots above DebtCount, month 360 of VariableExtra, the last obligation and
// budget entries, and a debt reset by resetDebtSlot are all compared.
TEST(ChangedData, EachCountedFieldMarksThePlanAsChanged) {
    const TClientRec saved = plan_testing::namedPlan("Plan", 2);
    for (const Change& change : kCounted) {
        // A fresh copy per case, so that each check sees exactly one difference.
        TClientRec active = saved;
        change.apply(active);
        EXPECT_TRUE(plan::changedData(active, saved)) << change.what;
    }
}

TEST(ChangedData, IgnoredFieldsDoNotMarkThePlanAsChanged) {
    const TClientRec saved = plan_testing::namedPlan("Plan", 2);
    for (const Change& change : kIgnored) {
        TClientRec active = saved;
        change.apply(active);
        EXPECT_FALSE(plan::changedData(active, saved)) << change.what;
    }
}

// Every number change detection compares, set to `v`.
const std::function<void(TClientRec&, double)> kComparedNumbers[] = {
    [](TClientRec& r, double v) { r.ExtraPayment = v; },
    [](TClientRec& r, double v) { r.ConMonthlyPayment = v; },
    [](TClientRec& r, double v) { r.ConNewRate = v; },
    [](TClientRec& r, double v) { r.ConFee = v; },
    [](TClientRec& r, double v) { r.MonthlyIncome = v; },
    [](TClientRec& r, double v) { r.TimedMonths = v; },
    [](TClientRec& r, double v) { r.Debts[0].MinPayment = v; },
    [](TClientRec& r, double v) { r.Debts[0].CurrentPayment = v; },
    [](TClientRec& r, double v) { r.Debts[1].Balance = v; },
    [](TClientRec& r, double v) { r.Debts[1].Rate = v; },
    [](TClientRec& r, double v) { r.Debts[49].LegacyValues[4] = v; },
    [](TClientRec& r, double v) { r.VariableExtra[359] = v; },
    [](TClientRec& r, double v) { r.ObligationAmount[0] = v; },
    [](TClientRec& r, double v) { r.BudgetAmount[39] = v; },
};

// A saved NaN against a NaN with other bits is no change, so NaNs are not compared with ==, under
// which they never match. A NaN against 0 is a change in both argument orders.
TEST(ChangedData, TwoNaNsAreTheSameNumberButANaNIsNoOtherNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN with other bits than the one above: the bits do not matter, NaN is NaN.
    const double otherNan = -std::nan("7");
    // Position of the setter in kComparedNumbers, printed so a failure names the field.
    int i = 0;
    for (const auto& set : kComparedNumbers) {
        // Both plans are rebuilt per setter, so a NaN left by one setter cannot hide another
        // field's result.
        TClientRec saved = plan_testing::namedPlan("Plan", 2);
        TClientRec active = saved;
        set(saved, nan);
        set(active, otherNan);
        EXPECT_FALSE(plan::changedData(active, saved)) << "number " << i << ": both NaN";
        set(active, 0);
        EXPECT_TRUE(plan::changedData(active, saved)) << "number " << i << ": NaN became 0";
        EXPECT_TRUE(plan::changedData(saved, active)) << "number " << i << ": 0 became NaN";
        ++i;
    }
}

TEST(ChangedData, PlanStateComparesActiveWithSaved) {
    plan::PlanState state;
    state.SavedPlan = plan_testing::namedPlan("Plan", 1);
    state.ActivePlan = state.SavedPlan;
    EXPECT_FALSE(state.ChangedData());
    state.ActivePlan.Debts[0].Rate = 18;
    EXPECT_TRUE(state.ChangedData());
}

// Equal plans still count as changed while RepairsOnLoad lists a repair made on loading.
TEST(ChangedData, APlanRepairedOnLoadingCountsAsChangedUntilANewPlan) {
    plan::PlanState state;
    state.SavedPlan = plan_testing::namedPlan("Plan", 1);
    state.ActivePlan = state.SavedPlan;
    state.RepairsOnLoad = {{"Extra Payment", "not a number"}};
    EXPECT_TRUE(state.ChangedData()) << "the data file still holds the damaged value";
    // ActivePlan is copied again right after this, so only what InitializeValues left behind could
    // still make a change; the false result shows the repairs no longer count.
    state.InitializeValues({}, {2027, 3, 2});
    state.ActivePlan = state.SavedPlan;
    EXPECT_FALSE(state.ChangedData());
}

}  // namespace
