/*
 * Derives the debts' payoff priorities from the chosen method. SetPriorities computes PriorityKey
 * for each debt, stable-sorts the debt numbers by that key ascending or descending, and writes
 * ranks 1..n back into Priority; Disperse Equally takes the entered debt order and User Specified
 * is left as entered. FindSharedPriority and CheckPriorities then catch duplicate priorities,
 * which after SetPriorities can arise only under User Specified.
 */
#include "calc/priorities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "calc/rates.h"
#include "calc/rounding.h"

namespace calc {

namespace {

double TermKey(const plan::TDebtRec& debt) {
    const double balance = debt.Balance;
    const double payment = debt.CurrentPayment;
    // A balance that is zero, negative or NaN leaves nothing to repay: term 0, which ranks first
    // under Shortest Term.
    if (!(balance > 0)) {
        return 0.0;
    }
    const double c = MonthlyEquivalentRate(debt.Rate, debt.RateKind);
    // The 0.0001 makes an exact half round up: 12.5 months gives 13 rather than the even 12.
    // Without interest a zero payment gives +infinity directly and a negative one a negative term,
    // caught below.
    const double term = c == 0 ? RoundHalfEven(balance / payment)
                               : RoundHalfEven(TermInMonths(balance, c, payment) + 0.0001);
    // NaN (the payment does not cover the interest) or a zero payment: never repaid.
    if (std::isnan(term) || term < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return term;
}

// Methods 1, 3, 5, 7 and 9 rank the largest key first; the rest rank ascending.
bool Descending(int method) {
    return method == kHighestRateFirst || method == kLargestDebtFirst ||
           method == kLargestMinimumFirst || method == kLargestCurrentFirst ||
           method == kLargestTermFirst;
}

}  // namespace

double PriorityKey(const plan::TDebtRec& debt, int method) {
    switch (method) {
        case kHighestRateFirst:
            // Rates are compared as their monthly equivalents, so rates of different kinds rank on
            // one scale.
            return MonthlyEquivalentRate(debt.Rate, debt.RateKind);
        case kSmallestDebtFirst:
        case kLargestDebtFirst:
            return debt.Balance;
        case kSmallestMinimumFirst:
        case kLargestMinimumFirst: {
            const double minimum = debt.MinPayment;
            const double balance = debt.Balance;
            // Unlike MinimumPaymentAmount the percentage is not rounded to cents: 2.5% of 1001
            // ranks as 25.025.
            return debt.MinPayIsPercent != 0 ? minimum * balance / 100 : minimum;
        }
        case kSmallestCurrentFirst:
        case kLargestCurrentFirst:
            return debt.CurrentPayment;
        case kShortestTermFirst:
        case kLargestTermFirst:
            return TermKey(debt);
        default:
            // User Specified, Disperse Equally and unknown methods all give key 0.
            return 0.0;
    }
}

void SetPriorities(plan::TClientRec& plan, int numDebts) {
    const int method = plan.PriorityMethod;
    // Only ReductionPlan 1 gets derived priorities, and User Specified keeps the priorities the
    // user entered.
    if (plan.ReductionPlan != 1 || method == kUserSpecified || method < 1 || method > 11) {
        return;
    }
    const int n = std::clamp(numDebts, 0, plan::kMaxDebts);
    if (method == kDisperseEqually) {
        for (int d = 1; d <= n; ++d) {
            // Disperse Equally ranks debts in their entered order: debt d gets priority d.
            plan.Debts[d - 1].Priority = static_cast<std::uint16_t>(d);
        }
        return;
    }
    std::array<double, plan::kMaxDebts> key{};
    std::array<int, plan::kMaxDebts> order{};
    for (int d = 1; d <= n; ++d) {
        key[static_cast<std::size_t>(d - 1)] = PriorityKey(plan.Debts[d - 1], method);
        order[static_cast<std::size_t>(d - 1)] = d;
    }
    const bool descending = Descending(method);
    // NaN keys (only from data that bypassed the entry checks) compare as the largest
    // value, so the comparison stays a strict weak order.
    auto less = [](double a, double b) {
        if (std::isnan(a)) {
            return false;
        }
        if (std::isnan(b)) {
            return true;
        }
        return a < b;
    };
    // stable_sort keeps equal keys in debt-number order in either direction: two debts of balance
    // 500, numbered 2 and 5, rank 2 before 5.
    std::stable_sort(order.begin(), order.begin() + n, [&](int a, int b) {
        const double ka = key[static_cast<std::size_t>(a - 1)];
        const double kb = key[static_cast<std::size_t>(b - 1)];
        // Descending swaps the arguments instead of negating the result, which keeps the order
        // strict; NaN keys end up last ascending and first descending.
        return descending ? less(kb, ka) : less(ka, kb);
    });
    // Rank k goes to the k-th debt in sorted order: order {3, 1, 2} gives debt 3 priority 1, debt
    // 1 priority 2, debt 2 priority 3.
    for (int k = 1; k <= n; ++k) {
        plan.Debts[order[static_cast<std::size_t>(k - 1)] - 1].Priority =
            static_cast<std::uint16_t>(k);
    }
}

SharedPriority FindSharedPriority(const plan::TClientRec& plan, int numDebts) {
    const int n = std::clamp(numDebts, 0, plan::kMaxDebts);
    // Pairs are searched by i, then j, so with debts 2, 4 and 5 sharing a priority no other debt
    // has, the pair reported is {2, 4}.
    for (int i = 1; i <= n; ++i) {
        const int pi = plan.Debts[i - 1].Priority;
        for (int j = i + 1; j <= n; ++j) {
            if (plan.Debts[j - 1].Priority == pi) {
                return {i, j};
            }
        }
    }
    return {};
}

CalcResult CheckPriorities(const plan::TClientRec& plan, int numDebts) {
    const SharedPriority shared = FindSharedPriority(plan, numDebts);
    // first stays 0 only when no pair was found, since debt numbers start at 1.
    if (shared.first == 0) {
        return CalcResult::success();
    }
    const plan::TDebtRec& a = plan.Debts[shared.first - 1];
    const plan::TDebtRec& b = plan.Debts[shared.second - 1];
    const int priority = a.Priority;
    return CalcResult::failure(CalcErrorKind::PriorityCheck,
                               "\"" + a.Name.text() + "\" and \"" + b.Name.text() +
                                   "\" both have the same Priority of " + std::to_string(priority) +
                                   ".  You MUST correct this by changing one or the other.");
}

}  // namespace calc
