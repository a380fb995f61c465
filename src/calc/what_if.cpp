#include "calc/what_if.h"

#include "calc/rates.h"
#include "calc/repayment_watch.h"
#include "calc/rounding.h"

namespace calc {
namespace {

constexpr double kPaidOff = 0.005;

platform::BoxMessage warning(const char* caption, const char* text) {
    return {caption, text, platform::MsgIcon::Warning};
}

}  // namespace

double WhatIfRate(const plan::TDebtRec& debt) {
    return MonthlyEquivalentRate(debt.Rate, debt.RateKind);
}

DurationResult CalcDuration(const plan::TDebtRec& debt, double payment) {
    const double balance = debt.Balance;
    const double c = WhatIfRate(debt);
    DurationResult result;
    if (!(balance > 0)) {
        // Nothing owed: no month is needed, whatever the payment.
        result.ok = true;
        result.hasMonths = true;
        return result;
    }
    if (!(RoundToCents(payment) > RoundToCents(balance * c))) {
        result.messages.push_back(
            warning("Error", "The current payment as specified can never repay the loan."));
        result.focus = WhatIfField::Payment;
        return result;
    }
    result.hasMonths = true;
    // The term rounded up to whole payments, at a rate of 0 as at any other (1,000.00 paid
    // with 75.00 takes 14 payments, not the 13 the nearest whole number of 13.33 gives).
    result.months = RoundHalfEven(TermInMonths(balance, c, payment) + 0.49999);
    result.ok = true;
    if (result.months > 1200) {
        result.messages.push_back(
            warning("Error",
                    "The payment as specified will not repay the loan within a 100 year "
                    "period."));
        result.ok = false;
        result.focus = WhatIfField::Payment;
    }
    if (result.months > 360) {
        result.messages.push_back(
            warning("Warning",
                    "The payment as specified will not repay the loan within a 30 year "
                    "period."));
    }
    return result;
}

TotalPaymentsResult CalcTotalPayments(const plan::TDebtRec& debt, double payment) {
    const double c = WhatIfRate(debt);
    double b = debt.Balance;
    TotalPaymentsResult result;
    RepaymentWatch watch(b);
    int months = 0;
    // A balance that is not above 0 (0, or negative in damaged data) needs no payment.
    while (b > 0) {
        const double interest = RoundToCents(b * c);
        result.total += payment;
        b = b + interest - payment;
        // The last payment is smaller: the total takes only what was owed. A rest below half
        // a cent is what the binary arithmetic leaves of an exact payment, not a debt.
        if (b < kPaidOff) {
            result.total += b;
            b = 0;
        }
        ++months;
        if (b > 0 && watch.check(months, b) != Repayment::Repaying) {
            result.months = months;
            return result;
        }
    }
    result.repaid = true;
    result.months = months;
    return result;
}

PaymentResult CalcPayment(const plan::TDebtRec& debt, int months) {
    PaymentResult result;
    if (months < 1) {
        result.messages.push_back(warning("Error", "Invalid months specified.  Please correct."));
        result.focus = WhatIfField::Months;
        return result;
    }
    const double balance = debt.Balance;
    if (!(balance > 0)) {
        // Nothing owed: nothing to pay.
        result.ok = true;
        return result;
    }
    const double c = WhatIfRate(debt);
    double payment = c != 0 ? RoundToCents(balance * c / (1 - 1 / Power(1 + c, months)))
                            : RoundToCents(balance / months);
    if (RoundToCents(balance * c) >= payment) {
        result.messages.push_back(
            warning("Error",
                    "Due to rounding of values to the cent, the number of months specified "
                    "produces a scenario where the debt will never be paid off.  Please "
                    "correct."));
        result.focus = WhatIfField::Months;
        return result;
    }
    // The payment rounded to the cent may fall short: the interest, rounded every month, can
    // leave a rest for one month more. A cent more, as often as needed, clears the debt
    // within the months asked for.
    for (TotalPaymentsResult paid = CalcTotalPayments(debt, payment);
         !paid.repaid || paid.months > months; paid = CalcTotalPayments(debt, payment)) {
        payment = RoundToCents(payment + 0.01);
    }
    result.ok = true;
    result.payment = payment;
    return result;
}

}  // namespace calc
