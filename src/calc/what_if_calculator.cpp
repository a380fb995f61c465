/*
 * Produces the what-if calculator's figures without a window. OpenWhatIf fills the first column
 * from the debt's current payment. CalcAll reads the months text, then takes the duration of the
 * new payment, the payment for the months read, and the totals of both, in that order. Each step's
 * messages are appended as they arrive, so the form shows them in calculation order. The first
 * refusal returns at once, leaving the later figures empty.
 */
#include "calc/what_if_calculator.h"

#include <charconv>

namespace calc {
namespace {

// Matches the 1200 months above which CalcDuration refuses a payment.
constexpr int kMaxMonths = 1200;

void take(const std::vector<WhatIfMessage>& messages, std::vector<WhatIfMessage>& into) {
    into.insert(into.end(), messages.begin(), messages.end());
}

// A payment that never repays gives no total rather than a partial sum.
std::optional<double> totalOf(const plan::TDebtRec& debt, double payment) {
    const TotalPaymentsResult t = CalcTotalPayments(debt, payment);
    return t.repaid ? std::optional<double>(t.total) : std::nullopt;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

WhatIfOpening OpenWhatIf(const plan::TDebtRec& debt) {
    WhatIfOpening opening;
    const double payment = debt.CurrentPayment;
    opening.current.payment = payment;
    const DurationResult duration = CalcDuration(debt, payment);
    take(duration.messages, opening.messages);
    if (duration.hasMonths) {
        opening.current.months = duration.months;
        // duration.months is a whole number, so the cast loses nothing (14.0 gives "14").
        opening.monthsText = std::to_string(static_cast<long long>(duration.months));
    }
    opening.current.total = totalOf(debt, payment);
    return opening;
}

std::optional<int> ReadWhatIfMonths(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // No valid value from 1 to 1200 needs more than four characters, so longer text is refused
    // before parsing.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    // from_chars takes a leading "-" but not "+"; "-5" parses and then fails the range check, and
    // "12.5" stops at the "." so the end check refuses it.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < 1 || value > kMaxMonths)
        return std::nullopt;
    return value;
}

WhatIfCalculation CalcAll(const plan::TDebtRec& debt, double payment, std::string_view monthsText) {
    WhatIfCalculation calc;
    calc.alterPayment.payment = payment;
    const std::optional<int> months = ReadWhatIfMonths(monthsText);
    if (!months) {
        calc.refused = true;
        calc.focus = WhatIfField::Months;
        calc.messages.push_back(
            {"Error", "Invalid months specified.  Please correct.", platform::MsgIcon::Warning});
        return calc;
    }
    calc.alterDuration.months = *months;

    const DurationResult duration = CalcDuration(debt, payment);
    take(duration.messages, calc.messages);
    if (!duration.ok) {
        calc.refused = true;
        calc.focus = duration.focus;
        return calc;
    }
    calc.alterPayment.months = duration.months;

    const PaymentResult p2 = CalcPayment(debt, *months);
    take(p2.messages, calc.messages);
    if (!p2.ok) {
        calc.refused = true;
        calc.focus = p2.focus;
        return calc;
    }
    calc.alterDuration.payment = p2.payment;

    // Both totals are taken only after both calculations have succeeded.
    calc.alterPayment.total = totalOf(debt, payment);
    calc.alterDuration.total = totalOf(debt, p2.payment);
    return calc;
}

}  // namespace calc
