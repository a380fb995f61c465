/*
 * Gives a debt's minimum payment in money: a plain amount as entered, a percentage of the balance
 * rounded to cents.
 */
#include "calc/debt_amounts.h"

#include "calc/rounding.h"

namespace calc {

double MinimumPaymentAmount(const plan::TDebtRec& debt) {
    const double minimum = debt.MinPayment;
    if (debt.MinPayIsPercent == 0)
        return minimum;
    const double balance = debt.Balance;
    return RoundToCents(minimum * balance / 100.0);
}

}  // namespace calc
