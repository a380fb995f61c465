#pragma once

// The engines' refusal of values they cannot compute with: an amount or rate that is NaN
// or infinite, a "Months To Pay" that is not a whole number of months. Such values come
// only from a damaged record the program has not repaired (the program repairs a plan when
// it loads it); computing with them would print "null" or a one-month schedule as a result.
// Each check gives InvalidPlanData naming the first unusable field, or success.

#include <span>

#include "calc/calc_result.h"
#include "plan/client_rec.h"

namespace calc {

// Balance, interest rate and current payment of the listed debts (1-based debt numbers),
// and their minimum payment when `withMinimum` is set.
CalcResult CheckDebtInputs(const plan::TClientRec& plan, std::span<const int> debts,
                           bool withMinimum);

// The same for debts 1..numDebts.
CalcResult CheckDebtInputs(const plan::TClientRec& plan, int numDebts, bool withMinimum);

// The extra payment the debt reduction schedule takes: the 360 variable amounts when
// `varExtraInUse`, otherwise ExtraPayment.
CalcResult CheckExtraPaymentInputs(const plan::TClientRec& plan, bool varExtraInUse);

// "Months To Pay" of the timed plan: a whole number of months (a count above 360 still
// gives a schedule when the current payments clear the debts sooner).
CalcResult CheckTimedMonths(const plan::TClientRec& plan);

// The new loan's rate and fee, and its payment under "Specify Payment".
CalcResult CheckLoanInputs(const plan::TClientRec& plan);

}  // namespace calc
