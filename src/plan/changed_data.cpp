/*
 * Decides whether the plan being edited differs from the saved copy by comparing fields group by
 * group: header, report selections, every debt slot, the monthly variable extra payments, then the
 * budget lines. Each helper returns at the first difference it meets, and changedData stops at the
 * first group that reports one, so false comes back only after every group matched. Numbers go
 * through same() so that a NaN in both copies counts as equal; texts go through sameAs.
 */
#include "plan/changed_data.h"

#include <cmath>

namespace plan {
namespace {

// Two numbers are the same when equal, and also when both are NaN: a NaN never equals
// itself, and a plan nobody edited must not count as changed.
bool same(double a, double b) {
    // With == alone, two NaNs compare unequal; with this check same(NaN, NaN) is true, and
    // same(0.0, -0.0) is also true because == treats the two zeros as equal.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Compares one debt slot field by field; the order of the checks only decides which difference
// stops the search first, never the result.
bool debtChanged(const TDebtRec& a, const TDebtRec& b) {
    if (!a.Name.sameAs(b.Name))
        return true;
    if (a.MinPayIsPercent != b.MinPayIsPercent)
        return true;
    if (!same(a.MinPayment, b.MinPayment))
        return true;
    if (a.SpareByte != b.SpareByte)
        return true;
    if (!same(a.CurrentPayment, b.CurrentPayment))
        return true;
    if (!same(a.Balance, b.Balance))
        return true;
    if (!same(a.Rate, b.Rate))
        return true;
    // All five legacy values count, so a change in any one of them marks the debt as changed.
    for (int i = 0; i < 5; ++i) {
        if (!same(a.LegacyValues[i], b.LegacyValues[i]))
            return true;
    }
    // Priority is left out on purpose: it is derived from the priority method.
    return a.RateKind != b.RateKind || a.PayDay != b.PayDay;
}

// DebtCount is compared here as a plain number, so a changed count alone is enough to report a
// change even before any slot is looked at.
bool headerChanged(const TClientRec& a, const TClientRec& b) {
    return !a.ProvidedFor.sameAs(b.ProvidedFor) || !a.ProvidedBy.sameAs(b.ProvidedBy) ||
           a.ConDayDue != b.ConDayDue || a.StartMonth != b.StartMonth ||
           a.StartYear != b.StartYear || a.ReductionPlan != b.ReductionPlan ||
           a.UseMinimumPayment != b.UseMinimumPayment || !same(a.ExtraPayment, b.ExtraPayment) ||
           a.ExtraPaymentSource != b.ExtraPaymentSource || a.ConMethod != b.ConMethod ||
           a.ConMonthsInLoan != b.ConMonthsInLoan ||
           !same(a.ConMonthlyPayment, b.ConMonthlyPayment) || !same(a.ConNewRate, b.ConNewRate) ||
           !same(a.ConFee, b.ConFee) || a.ConRateKind != b.ConRateKind ||
           !a.ReportTitle.sameAs(b.ReportTitle) || a.PriorityMethod != b.PriorityMethod ||
           a.DebtCount != b.DebtCount || !same(a.MonthlyIncome, b.MonthlyIncome) ||
           a.BudgetAutoCalc != b.BudgetAutoCalc || !same(a.TimedMonths, b.TimedMonths) ||
           a.YearEnd != b.YearEnd || a.DailyDateFormat != b.DailyDateFormat ||
           a.MonthlyDateFormat != b.MonthlyDateFormat || a.DisplayCents != b.DisplayCents ||
           a.DaysBefore != b.DaysBefore || a.BoxedGrid != b.BoxedGrid ||
           a.CumulativeValues != b.CumulativeValues;
}

// Any one of the thirteen report flags toggled counts as a change.
bool reportSelectionChanged(const TClientRec& a, const TClientRec& b) {
    return a.RptOverview != b.RptOverview || a.RptSummary != b.RptSummary ||
           a.RptMonthPayOnly != b.RptMonthPayOnly || a.RptMonthPayBal != b.RptMonthPayBal ||
           a.RptDailyPayOnly != b.RptDailyPayOnly || a.RptDailyPayBal != b.RptDailyPayBal ||
           a.RptCalendar != b.RptCalendar || a.RptMoneySave != b.RptMoneySave ||
           a.RptTimeSave != b.RptTimeSave || a.RptPrincInt != b.RptPrincInt ||
           a.ConRptSchedule != b.ConRptSchedule || a.ConRptSummary != b.ConRptSummary ||
           a.ConRptGraph != b.ConRptGraph;
}

}  // namespace

bool changedData(const TClientRec& active, const TClientRec& saved) {
    // The header and the report flags are checked before the large slot and month arrays.
    if (headerChanged(active, saved) || reportSelectionChanged(active, saved))
        return true;
    // All 50 slots, also those above DebtCount: adding or deleting a debt shows here.
    for (int k = 0; k < kMaxDebts; ++k) {
        if (debtChanged(active.Debts[k], saved.Debts[k]))
            return true;
    }
    // Every month up to kScheduleMonths is compared with the same NaN-aware rule.
    for (int m = 0; m < kScheduleMonths; ++m) {
        if (!same(active.VariableExtra[m], saved.VariableExtra[m]))
            return true;
    }
    // Line i is compared across four parallel arrays at once; a differing name or amount in either
    // the obligation or the budget column is enough.
    for (int i = 0; i < kBudgetLines; ++i) {
        if (!active.ObligationName[i].sameAs(saved.ObligationName[i]) ||
            !same(active.ObligationAmount[i], saved.ObligationAmount[i]) ||
            !active.BudgetName[i].sameAs(saved.BudgetName[i]) ||
            !same(active.BudgetAmount[i], saved.BudgetAmount[i])) {
            return true;
        }
    }
    // Reached only when every field in every group matched.
    return false;
}

}  // namespace plan
