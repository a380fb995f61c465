#pragma once

// The budget form's figures and texts, without windows: what the debts take each month,
// the totals and what is left over, the result line, the exceed question, and moving a
// budget between the plan and the form's values.

#include <array>
#include <string>

#include "plan/client_rec.h"
#include "platform/locale_info.h"

namespace ui {

// DebtPaymentsTotal: with UseMinimumPayment the minimum payments of debts 1..numDebts (a
// percentage minimum counted as its rounded amount), otherwise their current payments.
double DebtPaymentsTotal(const plan::TClientRec& plan, int numDebts);

struct BudgetTotals {
    double debtPayments = 0;
    double obligations = 0;
    double budgetItems = 0;
    double monthlyIncome = 0;
    double saveOrInvest = 0;

    // LeftOver: income less the debts, obligations, budget items and savings.
    double leftOver() const {
        return monthlyIncome - debtPayments - obligations - budgetItems - saveOrInvest;
    }
    // ApplyToDebts: the left-over, or 0 when there is a deficit.
    double applyToDebts() const { return leftOver() >= 0 ? leftOver() : 0.0; }
};

// The totals of the budget stored in the plan (a negative income counts as 0).
BudgetTotals StoredBudgetTotals(const plan::TClientRec& plan, int numDebts);

// A budget as the form holds it; also the shape of the budget defaults in the settings.
struct BudgetValues {
    std::array<std::string, plan::kBudgetLines> obligationNames;  // UTF-8
    std::array<double, plan::kBudgetLines> obligationAmounts{};
    std::array<std::string, plan::kBudgetLines> budgetNames;
    std::array<double, plan::kBudgetLines> budgetAmounts{};
    double monthlyIncome = 0;
    double saveOrInvest = 0;
};

BudgetValues StoredBudget(const plan::TClientRec& plan);
// Into the plan: names trimmed and cut to 17 characters, a negative income stored as 0.
void StoreBudget(plan::TClientRec& plan, const BudgetValues& values);

// The caption of the result line: "Deficit:" for a negative left-over, else
// "Apply to Debts:" in apply mode and "Balance:" otherwise.
std::string ResultCaption(double leftOver, bool applyMode);

// "Your debt, obligations and budget exceed your monthly income by <amount>. Exit anyway?"
std::string ExceedQuestion(double leftOver, bool currency, const platform::LocaleInfo& locale);

}  // namespace ui
