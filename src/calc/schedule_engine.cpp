/*
 * Builds a month-by-month debt payoff schedule and the current-plan figures it is compared with.
 * CalcDebtValues validates the plan and orders the debts into positions: by priority for the
 * reduction schedule, by debt number for the timed one. It loads each position's balance, monthly
 * rate and scheduled payment into a stack-held Working record, then runs RunReduction or RunTimed.
 * RunReduction rolls freed and extra money onto open positions, either snowball fashion or shared
 * equally; RunTimed pays each position only its own scheduled amount. Both record every month
 * through StoreMonth and stop at the first month in which all balances are 0. CalcCurrentPlan
 * separately runs each debt on its own current payment.
 */
#include "calc/schedule_engine.h"

#include <algorithm>
#include <cmath>

#include "app/common/utf8_text.h"
#include "calc/amount_format.h"
#include "calc/calendar.h"
#include "calc/plan_inputs.h"
#include "calc/priorities.h"
#include "calc/rate_text.h"
#include "calc/rates.h"
#include "calc/repayment_watch.h"
#include "calc/rounding.h"
#include "calc/timed_plan.h"

namespace calc {

namespace {

using Amounts = std::array<double, kMaxPositions>;

// The working values of one run, per position; all on the stack, nothing is allocated
// while the months are computed.
struct Working {
    // Balances by position. Every paid-off balance is set to exactly 0, which SumOfBalances relies
    // on when it compares with 0.
    Amounts balance{};
    Amounts rate{};
    std::array<bool, kMaxPositions> daily{};
    Amounts paid{};  // paid on the position in the current month
    // Shares written by DisperseExtra, indexed by rank j among the open positions, not by position
    // number.
    Amounts equalShares{};
};

// Positions are numbered from 1; At turns position p into array index p - 1.
constexpr std::size_t At(int position) {
    return static_cast<std::size_t>(position - 1);
}

CalcResult ScheduleTooLong(bool timed) {
    return CalcResult::failure(
        CalcErrorKind::ScheduleTooLong,
        std::string("The debts are not paid off within 360 months (30 years)") +
            (timed ? " at the timed payments" : "") +
            ", so no payment schedule can be made. Raise the payments or the extra payment.");
}

// Copies the position's working balance and its payment so far this month into the schedule. The
// extra-money step calls it again after changing them, so the last call of the month is what
// stays.
void StoreMonth(PayoffSchedule& s, const Working& w, int p, int m) {
    s.SetBal(p, m, w.balance[At(p)]);
    s.SetPay(p, m, w.paid[At(p)]);
}

// Methods 1 to 10: all extra money goes to the first open position; what it does not need
// flows on to the next.
void SnowballExtra(PayoffSchedule& s, Working& w, double& extraPool, int m) {
    // Walks the positions in payoff order. A position takes the whole pool if that leaves its
    // balance at or above 0; otherwise it takes exactly its balance and the rest moves on.
    // Example: balance 30 and pool 50 give b = -20, paid += 30, and a pool of 20 for the next
    // position. Money left after the last position stays in extraPool.
    for (int p = 1; p <= s.numPositions; ++p) {
        double b = w.balance[At(p)];
        if (extraPool > 0 && b > 0) {
            b = b - extraPool;
            if (b >= 0) {
                w.paid[At(p)] = w.paid[At(p)] + extraPool;
                extraPool = 0;
            } else {
                w.paid[At(p)] = w.paid[At(p)] + (extraPool + b);
                extraPool = -b;
                b = 0;
            }
            w.balance[At(p)] = b;
            StoreMonth(s, w, p, m);
        }
    }
}

// Method 11: the extra money is shared equally among the open positions; the odd cents go
// to the first open positions (or are taken from the last ones), and money a position does
// not need is shared again among those still open.
void DisperseExtra(PayoffSchedule& s, Working& w, double& extraPool, int m) {
    const int n = s.numPositions;
    // Repeats until nothing is left over. A pass leaves money over only when some position was
    // overpaid and set to 0, so k shrinks with each pass.
    for (;;) {
        int k = 0;
        for (int p = 1; p <= n; ++p) {
            if (w.balance[At(p)] > 0) {
                ++k;
            }
        }
        // With no position open, the pool is kept rather than zeroed, so RunReduction can take it
        // off the final month total.
        if (k == 0) {
            return;
        }
        // Example: pool 100 and k 3 give share 33.33 and r of about 0.01, so the first open
        // position gets 33.34. Pool 0.05 and k 3 give share 0.02 and r of about -0.01, so the last
        // open position gets 0.01.
        const double share = RoundToCents(extraPool / k);
        for (int j = 1; j <= k; ++j) {
            w.equalShares[At(j)] = share;
        }
        double r = extraPool - k * share;
        if (r > 0) {
            // The 0.005 threshold absorbs the binary error in r; each step moves exactly one cent.
            for (int j = 1; j <= k && r > 0.005; ++j) {
                w.equalShares[At(j)] = w.equalShares[At(j)] + 0.01;
                r = r - 0.01;
            }
        } else {
            r = std::fabs(r);
            for (int j = k; j >= 1 && r > 0.005; --j) {
                w.equalShares[At(j)] = w.equalShares[At(j)] - 0.01;
                r = r - 0.01;
            }
        }
        // The pool is rebuilt below from only what the positions could not use.
        extraPool = 0;
        int j = 0;
        for (int p = 1; p <= n; ++p) {
            double b = w.balance[At(p)];
            if (!(b > 0)) {
                continue;
            }
            // j counts open positions in payoff order, matching the ranks the shares were assigned
            // to above.
            const double mine = w.equalShares[At(++j)];
            b = b - mine;
            if (b >= 0) {
                w.paid[At(p)] = w.paid[At(p)] + mine;
            } else {
                w.paid[At(p)] = w.paid[At(p)] + (mine + b);
                extraPool = extraPool + -b;
                b = 0;
            }
            w.balance[At(p)] = b;
            StoreMonth(s, w, p, m);
        }
        // extraPool gains money only from an overpaid position, so exactly 0 here means every
        // share was used.
        if (extraPool == 0) {
            return;
        }
    }
}

double SumOfBalances(const Working& w, int n) {
    double sum = 0.0;
    for (int p = 1; p <= n; ++p) {
        sum += w.balance[At(p)];
    }
    return sum;
}

// Scheduled payments come first, then the extra pool, then percentage minimums are recomputed for
// the next month. minPayExcess is the part of the current payments not needed for the minimums; it
// joins the pool every month.
CalcResult RunReduction(const plan::TClientRec& plan, const ScheduleOptions& options,
                        PayoffSchedule& s, Working& w, double minPayExcess) {
    const int n = s.numPositions;
    const bool useMinimum = plan.UseMinimumPayment != 0;
    const bool disperse = plan.PriorityMethod == kDisperseEqually;
    const double fixedExtra = plan.ExtraPayment;
    const int startMonth = plan.StartMonth;
    const int startYear = plan.StartYear;

    // Step 6.
    double basePayment = 0.0;
    // basePayment is computed only once. Step 10 moves every drop in a SchedPay into minPayExcess,
    // so their sum, and the monthly outlay, stays the same.
    for (int p = 1; p <= n; ++p) {
        basePayment += s.SchedPay[At(p)];
    }
    basePayment += minPayExcess;

    for (int m = 1; m <= kMaxMonths; ++m) {
        // Step 7.
        const double extra = options.varExtraInUse ? plan.VariableExtra[m - 1] : fixedExtra;
        double extraPool = minPayExcess + extra;
        // The planned outlay of the month; in the final month the unspent pool is taken off it.
        const double totalPaid = basePayment + extra;
        const int days = DaysOfScheduleMonth(startMonth, startYear, m);

        // Step 8: the scheduled payments; paid-off positions roll their payment over.
        for (int p = 1; p <= n; ++p) {
            double b = w.balance[At(p)];
            if (b > 0) {
                const double interest = MonthInterest(b, w.rate[At(p)], w.daily[At(p)], days);
                double paid = s.SchedPay[At(p)];
                b = b + interest - paid;
                // The overpayment returns to the pool, and the recorded payment shrinks to what
                // was owed. Example: balance 40, interest 0.50 and payment 100 give b = -59.50,
                // pool +59.50, paid 40.50.
                if (b < 0) {
                    extraPool = extraPool + -b;
                    paid = paid + b;
                    b = 0;
                }
                w.balance[At(p)] = b;
                w.paid[At(p)] = paid;
                StoreMonth(s, w, p, m);
            } else {
                // A closed position's payment rolls into the pool. Its Pay entry keeps the 0 from
                // step 5, because neither extra step stores a position whose balance is 0.
                w.paid[At(p)] = 0;
                s.SetBal(p, m, 0);
                extraPool = extraPool + s.SchedPay[At(p)];
            }
        }

        // Step 9: the extra money.
        if (disperse) {
            DisperseExtra(s, w, extraPool, m);
        } else {
            SnowballExtra(s, w, extraPool, m);
        }

        // Step 10: percentage minimums fall with the balance; the difference becomes extra
        // money from the next month on.
        if (useMinimum) {
            for (int p = 1; p <= n; ++p) {
                // Positions map back to their debts through PayoffOrder.
                const plan::TDebtRec& debt = plan.Debts[s.PayoffOrder[At(p)] - 1];
                const double b = w.balance[At(p)];
                if (debt.MinPayIsPercent != 0 && b > 0) {
                    const double minimum = debt.MinPayment;
                    // The new minimum follows the balance left after this month. Example:
                    // MinPayment 2 on a balance of 900 gives 18.00, and a previous 20.00 moves
                    // 2.00 into minPayExcess.
                    const double newSched = RoundToCents(minimum * b / 100);
                    minPayExcess = minPayExcess + (s.SchedPay[At(p)] - newSched);
                    s.SchedPay[At(p)] = newSched;
                }
            }
        }

        // Step 11.
        s.MonthTotals[static_cast<std::size_t>(m - 1)] = totalPaid;
        // Paid-off balances are exactly 0, so no tolerance is needed in this comparison.
        if (SumOfBalances(w, n) == 0) {
            s.MonthTotals[static_cast<std::size_t>(m - 1)] = totalPaid - extraPool;
            s.ScheduleMonths = m;
            return CalcResult::success();
        }
    }
    return ScheduleTooLong(false);
}

// Nothing moves between positions: money freed by a paid-off position is not passed on. The month
// total is the sum of what was actually paid, with a final overpayment taken off both the payment
// and the total.
CalcResult RunTimed(const plan::TClientRec& plan, PayoffSchedule& s, Working& w) {
    const int n = s.numPositions;
    const int startMonth = plan.StartMonth;
    const int startYear = plan.StartYear;
    for (int m = 1; m <= kMaxMonths; ++m) {
        double totalPaid = 0.0;
        const int days = DaysOfScheduleMonth(startMonth, startYear, m);
        for (int p = 1; p <= n; ++p) {
            double b = w.balance[At(p)];
            if (b > 0) {
                const double interest = MonthInterest(b, w.rate[At(p)], w.daily[At(p)], days);
                totalPaid += s.SchedPay[At(p)];
                double paid = s.SchedPay[At(p)];
                b = b + interest - paid;
                if (b < 0) {
                    totalPaid += b;
                    paid = paid + b;
                    b = 0;
                }
                w.balance[At(p)] = b;
                w.paid[At(p)] = paid;
                StoreMonth(s, w, p, m);
            } else {
                // Closed positions get 0 stored explicitly for both payment and balance.
                s.SetBal(p, m, 0);
                s.SetPay(p, m, 0);
            }
        }
        s.MonthTotals[static_cast<std::size_t>(m - 1)] = totalPaid;
        if (SumOfBalances(w, n) == 0) {
            s.ScheduleMonths = m;
            return CalcResult::success();
        }
    }
    return ScheduleTooLong(true);
}

}  // namespace

bool CheckVariable(const plan::TClientRec& plan) {
    if (plan.ExtraPaymentSource != 2) {
        return false;
    }
    for (int m = 0; m < kMaxMonths; ++m) {
        if (plan.VariableExtra[m] > 0) {
            return true;
        }
    }
    return false;
}

CalcResult CalcDebtValues(const plan::TClientRec& plan, int numDebts,
                          const ScheduleOptions& options, const platform::LocaleInfo& locale,
                          PayoffSchedule& s) {
    // numDebts is clamped to 0..kMaxPositions before anything indexes the position arrays.
    const int n = std::clamp(numDebts, 0, kMaxPositions);
    s.numPositions = n;
    s.timed = options.timed;
    s.ScheduleMonths = 0;
    {
        // The minimum-payment flag is true only for a reduction schedule that uses minimums; the
        // extra payment inputs are checked only for the reduction schedule.
        CalcResult usable = CheckDebtInputs(plan, n, !options.timed && plan.UseMinimumPayment != 0);
        if (usable.ok() && !options.timed)
            usable = CheckExtraPaymentInputs(plan, options.varExtraInUse);
        if (!usable.ok())
            return usable;
    }

    // Step 1.
    s.calendar = SetUpDates(plan);

    // Step 2: payoff order by priority (not for the timed plan) and payment-day order, both
    // stable so that equal keys keep the order of the debt numbers.
    s.PayoffOrder.fill(0);
    s.PayDayOrder.fill(0);
    // Both orders start as debt numbers 1..n, so the stable sorts keep debt order among ties.
    // Example: priorities 2, 1, 2 give PayoffOrder 2, 1, 3.
    for (int p = 1; p <= n; ++p) {
        s.PayoffOrder[At(p)] = p;
        s.PayDayOrder[At(p)] = p;
    }
    if (!options.timed) {
        std::stable_sort(s.PayoffOrder.begin(), s.PayoffOrder.begin() + n, [&](int a, int b) {
            return plan.Debts[a - 1].Priority < plan.Debts[b - 1].Priority;
        });
    }
    std::stable_sort(s.PayDayOrder.begin(), s.PayDayOrder.begin() + n, [&](int a, int b) {
        return plan.Debts[a - 1].PayDay < plan.Debts[b - 1].PayDay;
    });
    s.PositionOfDebt.fill(0);
    for (int p = 1; p <= n; ++p) {
        // PositionOfDebt inverts PayoffOrder: in that example, debt 2 is at position 1, debt 1 at
        // position 2 and debt 3 at position 3.
        s.PositionOfDebt[At(s.PayoffOrder[At(p)])] = p;
    }

    // Step 3.
    Working w;
    for (int p = 1; p <= n; ++p) {
        const plan::TDebtRec& debt = plan.Debts[s.PayoffOrder[At(p)] - 1];
        s.PositionName[At(p)] = debt.Name.text();
        s.PositionStartBalance[At(p)] = debt.Balance;
        s.PositionRateText[At(p)] = app::utf8Left(GetRate(debt, locale), 12);
        w.balance[At(p)] = debt.Balance;
        w.rate[At(p)] = MonthlyRate(debt);
        w.daily[At(p)] = debt.RateKind == kRateDaily;
    }
    // Clears positions beyond n, so a reused schedule shows no names or balances from an earlier,
    // larger run.
    for (int p = n + 1; p <= kMaxPositions; ++p) {
        s.PositionName[At(p)].clear();
        s.PositionStartBalance[At(p)] = 0;
        s.PositionRateText[At(p)].clear();
    }

    // Step 4: the scheduled payments.
    double minPayExcess = 0.0;
    s.SchedPay.fill(0.0);
    if (options.timed) {
        const CalcResult timed = CalcTimedValues(plan, n, s.SchedPay);
        if (!timed.ok()) {
            return timed;
        }
    } else {
        const bool useMinimum = plan.UseMinimumPayment != 0;
        for (int p = 1; p <= n; ++p) {
            const plan::TDebtRec& debt = plan.Debts[s.PayoffOrder[At(p)] - 1];
            const double current = debt.CurrentPayment;
            if (useMinimum) {
                const double minimum = debt.MinPayment;
                const double balance = debt.Balance;
                const double sched =
                    debt.MinPayIsPercent != 0 ? RoundToCents(minimum * balance / 100) : minimum;
                s.SchedPay[At(p)] = sched;
                minPayExcess += current - sched;
            } else {
                s.SchedPay[At(p)] = current;
            }
        }
    }
    // Keeps the payments from before RunReduction lowers the percentage minimums; the output
    // reports these.
    s.StartSchedPay = s.SchedPay;

    // Step 5.
    s.MonthTotals.fill(0.0);
    for (auto& row : s.Pay) {
        row.fill(0.0);
    }
    for (auto& row : s.Bal) {
        row.fill(0.0);
    }

    return options.timed ? RunTimed(plan, s, w) : RunReduction(plan, options, s, w, minPayExcess);
}

CalcResult CalcCurrentPlan(const plan::TClientRec& plan, const PayoffSchedule& s,
                           CurrentPlan& current) {
    // Uses the schedule's payoff order for its first numPositions positions.
    return CalcCurrentPlan(
        plan, std::span<const int>(s.PayoffOrder.data(), static_cast<std::size_t>(s.numPositions)),
        current);
}

CalcResult CalcCurrentPlan(const plan::TClientRec& plan, std::span<const int> order,
                           CurrentPlan& current) {
    // At most kMaxPositions debts are taken from order.
    const int n = static_cast<int>(std::min<std::size_t>(order.size(), kMaxPositions));
    const CalcResult usable =
        CheckDebtInputs(plan, order.first(static_cast<std::size_t>(n)), false);
    if (!usable.ok())
        return usable;
    const int startMonth = plan.StartMonth;
    const int startYear = plan.StartYear;
    current.numPositions = n;
    current.CurPlanTotalInterest = 0.0;

    // Each debt runs on its own, but all of them advance month by month together: the month
    // length is found once per month, and the independent debts keep the processor busy
    // while one of them waits for its rounding.
    struct Running {
        double rate = 0.0;
        double payment = 0.0;
        double balance = 0.0;
        double interestSum = 0.0;
        double last = 0.0;
        bool daily = false;
        RepaymentWatch watch{0.0};
    };
    std::array<Running, kMaxPositions> runs;
    std::array<int, kMaxPositions> open{};  // positions still running
    for (int p = 1; p <= n; ++p) {
        const plan::TDebtRec& debt = plan.Debts[order[At(p)] - 1];
        Running& r = runs[At(p)];
        r.rate = MonthlyRate(debt);
        r.daily = debt.RateKind == kRateDaily;
        r.payment = debt.CurrentPayment;
        r.balance = debt.Balance;
        r.watch = RepaymentWatch(r.balance);
        open[At(p)] = p;
    }
    int openCount = n;
    int failed = 0;  // the first position, in order, whose payment never repays its debt
    Repayment failure = Repayment::Repaying;
    // Runs until every kept position has either paid off or failed. Each month, open is rebuilt in
    // place from the front with the positions still running.
    for (int months = 1; openCount > 0; ++months) {
        const int days = DaysOfScheduleMonth(startMonth, startYear, months);
        int stillOpen = 0;
        for (int i = 0; i < openCount; ++i) {
            const int p = open[static_cast<std::size_t>(i)];
            Running& r = runs[At(p)];
            double b = r.balance;
            if (b > 0) {
                const double interest = MonthInterest(b, r.rate, r.daily, days);
                r.interestSum += interest;
                b = b + interest - r.payment;
                r.last = r.payment;
                if (b < 0) {
                    // The last payment shrinks to what the debt still owed.
                    r.last = r.payment + b;
                    b = 0;
                }
                r.balance = b;
            }
            // Paid off; a balance that was never above 0 counts as paid off after one month.
            if (!(b > 0)) {
                current.CurPlanMonths[At(p)] = months;
                continue;
            }
            const Repayment how = r.watch.check(months, b);
            if (how != Repayment::Repaying) {
                // Of several failing debts, the earliest in order is reported, whichever fails
                // first.
                if (failed == 0 || p < failed) {
                    failed = p;
                    failure = how;
                }
                continue;
            }
            // Once a debt has failed, only the ones before it can change the outcome.
            if (failed == 0 || p < failed) {
                // Positions after a failed one are dropped, since the earlier failure is already
                // the reported outcome.
                open[static_cast<std::size_t>(stillOpen++)] = p;
            }
        }
        openCount = stillOpen;
    }
    // On failure, no interest or last payment is written to current.
    if (failed != 0) {
        const int d = order[At(failed)];
        return CalcResult::failure(CalcErrorKind::NeverRepays,
                                   NeverRepaysMessage(d, plan.Debts[d - 1].Name.text(), failure));
    }
    for (int p = 1; p <= n; ++p) {
        const Running& r = runs[At(p)];
        current.CurPlanInterest[At(p)] = r.interestSum;
        current.CurPlanLastPayment[At(p)] = r.last;
        current.CurPlanTotalInterest += r.interestSum;
    }
    return CalcResult::success();
}

}  // namespace calc
