/*
 * Works out the consolidation figures in two calls that share a ConsolidationResult. CalcValues
 * runs each debt month by month under its current payment to get the current totals and the
 * longest term. CalcLoanValues must follow it, since it builds the new loan from TotalBalance,
 * TotalCurPay, CurTotalInterest and CurMaxMonths and fills the loan's month tables.
 * CheckConsolidationFields separately tests the entered method, payment and rate against the
 * summed debts, and reports the field and the control to focus on failure.
 */
#include "calc/consolidation.h"

#include <algorithm>

#include "calc/calendar.h"
#include "calc/plan_inputs.h"
#include "calc/rates.h"
#include "calc/repayment_watch.h"
#include "calc/rounding.h"

namespace calc {

namespace {

// Maps a 1-based debt or month number to its array index.
constexpr std::size_t At(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

// The term of balance s at payment p, in whole months, as the checks estimate it.
double CheckTerm(double s, double r, double p) {
    // With a zero rate the balance is divided straight through. Otherwise the added 0.0001 stops
    // an exact half, such as 10.5, from rounding to the even 10; it becomes 11.
    if (r == 0) {
        return RoundHalfEven(s / p);
    }
    return RoundHalfEven(TermInMonths(s, r, p) + 0.0001);
}

// Builds a failed check that carries a warning message, the field name and the control to focus.
ConsolidationCheck Fail(std::string message, std::string field, std::string control) {
    ConsolidationCheck c;
    c.ok = false;
    c.fieldName = std::move(field);
    c.focusControl = std::move(control);
    c.message = {"Error", std::move(message), platform::MsgIcon::Warning};
    return c;
}

}  // namespace

CalcResult CalcValues(const plan::TClientRec& plan, int numDebts, ConsolidationResult& r) {
    // The debt count is clamped to 0..kMaxPositions before use.
    const int n = std::clamp(numDebts, 0, kMaxPositions);
    const CalcResult usable = CheckDebtInputs(plan, n, false);
    if (!usable.ok())
        return usable;
    const int startMonth = plan.StartMonth;
    const int startYear = plan.StartYear;
    // The totals are reset here, so a second call recomputes them rather than adding to them.
    r.numDebts = n;
    r.CurTotalPaid = 0.0;
    r.CurTotalInterest = 0.0;
    r.TotalBalance = 0.0;
    r.TotalCurPay = 0.0;
    r.CurMaxMonths = 0;
    for (int d = 1; d <= n; ++d) {
        const plan::TDebtRec& debt = plan.Debts[d - 1];
        const double rate = MonthlyRate(debt);
        const bool daily = debt.RateKind == kRateDaily;
        const double payment = debt.CurrentPayment;
        double b = debt.Balance;
        double paid = 0.0;
        double interestSum = 0.0;
        int months = 0;
        // The calendar month counter for daily interest; only a daily debt advances it.
        int k = startMonth;
        RepaymentWatch watch(b);
        for (;;) {
            // Step 1: "Daily" interest takes the days of calendar month k, which moves on
            // only after a "Daily" month.
            double interest;
            if (daily) {
                interest = MonthInterest(b, rate, true, DaysOfScheduleMonth(k, startYear, 1));
                k += 1;
            } else {
                interest = MonthInterest(b, rate, false, 0);
            }
            // Step 2.
            interestSum += interest;
            paid += payment;
            months += 1;
            // Interest is added before the payment is taken off, so the balance compounds monthly.
            b = interest + (b - payment);
            // Step 3: the last payment is smaller.
            if (b < 0) {
                // The overshoot is negative, so adding it trims the final payment to what was
                // owed.
                paid += b;
                b = 0;
            }
            // Step 4 (a NaN balance from damaged data also stops here).
            if (!(b > 0)) {
                break;
            }
            // After each month that still owes, the watch judges the balance. Any verdict other
            // than Repaying fails the whole calculation, naming this debt.
            const Repayment how = watch.check(months, b);
            if (how != Repayment::Repaying) {
                return CalcResult::failure(CalcErrorKind::NeverRepays,
                                           NeverRepaysMessage(d, debt.Name.text(), how));
            }
        }
        r.DebtCurPaid[At(d)] = paid;
        r.DebtCurInterest[At(d)] = interestSum;
        r.DebtCurMonths[At(d)] = months;
        r.CurTotalPaid += paid;
        r.CurTotalInterest += interestSum;
        // TotalBalance sums the starting balances, not what remains.
        r.TotalBalance += debt.Balance;
        r.TotalCurPay += payment;
        // The longest single debt's term, which is the current plan's time until every debt is
        // paid.
        r.CurMaxMonths = std::max(r.CurMaxMonths, months);
    }
    return CalcResult::success();
}

CalcResult CalcLoanValues(const plan::TClientRec& plan, ConsolidationResult& r) {
    const CalcResult usable = CheckLoanInputs(plan);
    if (!usable.ok())
        return usable;
    r.NewLoanRate = ConsolidationMonthlyRate(plan.ConNewRate, plan.ConRateKind);
    const double rate = r.NewLoanRate;
    // Step 1.
    const double fee = plan.ConFee;
    // The fee is added to the consolidated balance.
    r.NewLoanBalance = r.TotalBalance + fee;
    // Step 2.
    switch (plan.ConMethod) {
        case kConAutomatic:
            // Automatic pays the same sum as all the current payments together.
            r.NewLoanPayment = r.TotalCurPay;
            break;
        case kConSpecifyPayment:
            r.NewLoanPayment = plan.ConMonthlyPayment;
            break;
        case kConSpecifyTerm: {
            const int months = plan.ConMonthsInLoan;
            if (months == 0) {
                return CalcResult::failure(
                    CalcErrorKind::LoanTermZero,
                    "The consolidated loan is set to \"Specify Term\" with 0 months in the loan, "
                    "so no payment can be worked out. Enter 1 to 360 months in the loan.");
            }
            // Adding half a cent before rounding lifts the level payment to the cent above, e.g.
            // 123.451 becomes 123.46.
            r.NewLoanPayment = RoundToCents(LevelPayment(r.NewLoanBalance, rate, months) + 0.005);
            break;
        }
        default:
            return CalcResult::failure(
                CalcErrorKind::InvalidPlan,
                "The consolidation method of this plan is not one of \"Automatic\", \"Specify "
                "Payment\" or \"Specify Term\".");
    }
    const double payment = r.NewLoanPayment;

    // Step 3.
    r.LoanPay.fill(0.0);
    r.LoanCumPaid.fill(0.0);
    r.LoanInterest.fill(0.0);
    r.LoanCumInterest.fill(0.0);
    r.LoanBal.fill(0.0);
    r.NewTotalPaid = 0.0;
    r.NewTotalInterest = 0.0;
    r.NewLoanMonths = 0;
    double b = r.NewLoanBalance;
    for (int n = 1; n <= kMaxMonths; ++n) {
        // Each month's interest is rounded to cents before it is added to the balance.
        const double interest = RoundToCents(b * rate);
        r.LoanInterest[At(n)] = interest;
        r.NewTotalInterest += interest;
        r.LoanCumInterest[At(n)] = r.NewTotalInterest;
        b = b + interest - payment;
        r.LoanBal[At(n)] = b;
        r.LoanPay[At(n)] = payment;
        r.NewTotalPaid += payment;
        if (b < 0) {
            // In the final month the payment and the paid total shrink by the overshoot, and the
            // balance is recorded as 0.
            r.LoanPay[At(n)] += b;
            r.NewTotalPaid += b;
            b = 0;
            r.LoanBal[At(n)] = 0;
        }
        r.LoanCumPaid[At(n)] = r.NewTotalPaid;
        if (b == 0) {
            // Step 4.
            r.NewLoanMonths = n;
            // The savings compare against CalcValues' results, which must already be in r.
            r.InterestSavings = r.CurTotalInterest - r.NewTotalInterest;
            r.MonthsSaved = r.CurMaxMonths - r.NewLoanMonths;
            return CalcResult::success();
        }
        if (n == 1 && !(b < r.NewLoanBalance)) {
            // Interest is monthly at a fixed rate: a first month that does not lower the
            // balance means no month ever will.
            return CalcResult::failure(
                CalcErrorKind::LoanNeverRepays,
                "The payment of the new consolidated loan does not cover its monthly "
                "interest, so the loan can never be repaid. Raise the payment or lower the "
                "interest rate or the fee.");
        }
    }
    // Reached when 360 months pass with a balance still owing.
    return CalcResult::failure(
        CalcErrorKind::LoanTooLong,
        "The new consolidated loan is not paid off within 360 months (30 years)" +
            std::string(fee > 0 ? ", as the fee adds to its balance" : "") +
            ". Raise the payment or lower the interest rate or the fee.");
}

// Copies the plan's method, payment, new rate and rate kind into the fields that the check takes.
ConsolidationFields ConsolidationFieldsOf(const plan::TClientRec& plan) {
    ConsolidationFields f;
    f.method = plan.ConMethod;
    f.payment = plan.ConMonthlyPayment;
    f.newRate = plan.ConNewRate;
    f.rateKind = plan.ConRateKind;
    return f;
}

ConsolidationCheck CheckConsolidationFields(const plan::TClientRec& plan, int numDebts,
                                            const ConsolidationFields& fields) {
    const int n = std::clamp(numDebts, 0, kMaxPositions);
    const double r = ConsolidationMonthlyRate(fields.newRate, fields.rateKind);
    // The check works on the summed starting balances s and the summed current payments t, not on
    // each debt.
    double s = 0.0;
    double t = 0.0;
    for (int d = 1; d <= n; ++d) {
        s += plan.Debts[d - 1].Balance;
        t += plan.Debts[d - 1].CurrentPayment;
    }
    if (fields.method == kConSpecifyPayment) {
        const double p = fields.payment;
        // The payment must exceed the first month's interest on the total. For example, 10000 at a
        // monthly rate of 0.01 gives 100 in interest, so a payment of 100 or less fails.
        if (RoundToCents(s * r) >= p) {
            return Fail(
                "The payment as specified for the new consolidated loan can never repay "
                "the loan. You MUST correct it before proceeding.",
                "Consolidated Loan Payment", "edtConMonthlyPayment");
        }
        if (CheckTerm(s, r, p) > 360) {
            return Fail(
                "The payment as specified for the new consolidated loan cannot repay the "
                "loan within a 30 year period. You MUST correct it before proceeding.",
                "Consolidated Loan Payment", "edtConMonthlyPayment");
        }
    } else if (fields.method == kConAutomatic) {
        // Automatic runs the same tests with the summed current payments, and the failure points
        // at the new rate field.
        if (RoundToCents(s * r) >= t) {
            return Fail(
                "The new interest rate as specified for the new consolidated loan is too "
                "high. The loan can never be repaid. You MUST correct it before "
                "proceeding.",
                "Consolidated Loan New Interest Rate", "edtConNewRate");
        }
        if (CheckTerm(s, r, t) > 360) {
            return Fail(
                "The new interest rate as specified for the new consolidated loan is too "
                "high. The loan cannot be paid off in a 360 month period. You must "
                "correct it before proceeding.",
                "Consolidated Loan New Interest Rate", "edtConNewRate");
        }
    }
    // Any other method, Specify Term among them, passes here without a test.
    return {};
}

}  // namespace calc
