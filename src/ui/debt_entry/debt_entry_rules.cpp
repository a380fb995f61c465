/*
 * Holds the debt-entry checks that need no window. They filter typed keys by field kind, convert a
 * quoted rate to a yearly figure and word the small-rate question. They also turn a minimum
 * payment into money and test whether it can repay the balance. The form calls these with its
 * parsed field values.
 */
#include "ui/debt_entry/debt_entry_rules.h"

#include <cmath>

#include "app/common/typed_text.h"
#include "calc/amount_format.h"
#include "calc/rates.h"
#include "calc/rounding.h"

namespace ui {

bool NumericOnly(const std::string& key, const std::string& currentText, EntryField kind,
                 const platform::LocaleInfo& locale) {
    // Events with no text and single control bytes, such as backspace, always pass.
    if (key.empty())
        return true;
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 32)
        return true;
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        return true;
    // The separator is tested before ",", so where the locale's separator is a comma a second
    // comma is refused, not let through below.
    if (key == locale.decimalSeparator) {
        if (kind == EntryField::WholeNumber)
            return false;
        return currentText.find(locale.decimalSeparator) == std::string::npos;
    }
    if (key == ",")
        return true;
    return key == "%" && kind == EntryField::MinPay;
}

// Monthly 1.5 gives 18 and daily 0.05 gives 18.25. An effective rate is first raised to
// calc::kOneTwelfth, so 12.68 effective gives about 12. Other kinds, including APR, come back
// unchanged.
double YearlyEquivalentRate(double rate, int rateKind) {
    switch (rateKind) {
        case calc::kRateEffective:
            return (calc::Power(1 + rate / 100, calc::kOneTwelfth) - 1) * 1200;
        case calc::kRateMonthly:
            return rate * 12;
        case calc::kRateDaily:
            return rate * 365;
        default:
            return rate;
    }
}

std::string SmallRateWarningText(double yearlyRate, int rateKind, const std::string& kindText,
                                 const platform::LocaleInfo& locale) {
    std::string text = "The interest rate you entered is the equivalent of ";
    text += calc::FormatAmount(yearlyRate, 8, false, locale);
    text += "% APR. This rate seems too small.";
    text += "\r\n";
    // Only monthly and daily rates get the hint about dividing the annual rate.
    if (rateKind == calc::kRateMonthly || rateKind == calc::kRateDaily) {
        text += "The " + kindText + " interest rate should be the annual interest rate divided by ";
        text += rateKind == calc::kRateMonthly ? "12" : "365";
        text += ".";
        text += "\r\n";
    }
    text +=
        " The Interest Rates topic in the help contains more information about interest rates. ";
    text += "\r\n\r\n";
    text += "Do you want to change the interest rate before continuing?";
    return text;
}

double MinimumPaymentAmount(const RepaymentInput& in) {
    // A percentage is taken of the balance and rounded to cents: 5 % of 1234.56 is 61.728, which
    // becomes 61.73.
    return in.minPayIsPercent ? calc::RoundToCents(in.balance * in.minPay / 100) : in.minPay;
}

RepaymentProblem CheckRepayment(const RepaymentInput& in) {
    const double minimum = MinimumPaymentAmount(in);
    const double c = in.rate == 0 ? 0.0 : calc::MonthlyEquivalentRate(in.rate, in.rateKind);
    // If the first month's interest, rounded to cents, is at least the minimum payment, the
    // balance never falls. With balance 1000 and c 0.015 the interest is 15.00, so a minimum of 15
    // fails. For a non-negative balance a zero minimum always stops here, even at a zero rate, so
    // the division below never sees zero.
    if (calc::RoundToCents(in.balance * c) >= minimum)
        return RepaymentProblem::NeverRepays;
    // The term rounded up to whole months.
    const double term =
        c != 0 ? calc::RoundHalfEven(calc::TermInMonths(in.balance, c, minimum) + 0.5001)
               : calc::RoundHalfEven(in.balance / minimum);
    // 360 months is 30 years; the zero-rate term of 1000 / 30 = 33.3 rounds to 33.
    if (term > 360)
        return RepaymentProblem::LongerThan30Years;
    if (in.currentPayment < minimum)
        return RepaymentProblem::CurrentBelowMinimum;
    return RepaymentProblem::None;
}

}  // namespace ui
