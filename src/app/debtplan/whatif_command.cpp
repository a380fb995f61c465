/*
 * Runs the what-if calculator for one debt and prints its figures and messages as JSON.
 * runWhatIfCommand checks the debt number and that debt's inputs first. It then opens the what-if
 * for the debt, fills in the payment and months the request omits, and runs calc::CalcAll. The
 * helpers number, column and paymentFirst format each result column, writing absent values as
 * null.
 */
#include "whatif_command.h"

#include <string>

#include "calc/output_text.h"
#include "calc/plan_inputs.h"
#include "calc/what_if_calculator.h"

namespace debtplan {
namespace {

constexpr int kExitRefused = 3;
constexpr int kExitFailed = 1;

std::string number(const std::optional<double>& value) {
    // A value that was not computed prints as the JSON literal null, not as 0.
    return value ? calc::ShortestNumber(*value) : "null";
}

// {"a": .., "b": .., "c": ..} with the keys in the order given.
std::string column(const char* k1, const std::optional<double>& v1, const char* k2,
                   const std::optional<double>& v2, const char* k3,
                   const std::optional<double>& v3) {
    // The keys appear in the argument order, so the alter_duration column can put months first
    // while the others put payment first.
    return std::string("{\"") + k1 + "\": " + number(v1) + ", \"" + k2 + "\": " + number(v2) +
           ", \"" + k3 + "\": " + number(v3) + "}";
}

std::string paymentFirst(const calc::WhatIfColumn& c) {
    return column("payment", c.payment, "months", c.months, "total", c.total);
}

}  // namespace

int runWhatIfCommand(const plan::TClientRec& plan, int numDebts, const WhatIfRequest& request,
                     std::ostream& out, std::ostream& err) {
    if (request.debt < 1 || request.debt > numDebts) {
        // With 3 debts and debt 5, this prints "debt 5 is out of range: the plan holds 3 debts (1
        // to 3)".
        err << "debtplan: debt " << request.debt << " is out of range: the plan holds "
            << (numDebts == 0 ? std::string("no debts")
                : numDebts == 1
                    ? std::string("1 debt (number 1)")
                    : std::to_string(numDebts) + " debts (1 to " + std::to_string(numDebts) + ")")
            << '\n';
        return kExitFailed;
    }
    const plan::TDebtRec& debt = plan.Debts[static_cast<std::size_t>(request.debt - 1)];
    // A damaged amount would reach the figures as "null" or a month count that is no number.
    const int debts[] = {request.debt};
    // Only the requested debt is checked, so damage in other debts does not stop this command.
    const calc::CalcResult usable = calc::CheckDebtInputs(plan, debts, false);
    if (!usable.ok()) {
        err << "debtplan: " << usable.message << '\n';
        return kExitRefused;
    }

    // As the window: it opens, then the user's values are calculated.
    const calc::WhatIfOpening opening = calc::OpenWhatIf(debt);
    const double current = debt.CurrentPayment;  // the record is packed: read the field first
    const double payment = request.payment.value_or(current);
    // An omitted month count takes the text the opening produced, not a number.
    const std::string months = request.months.value_or(opening.monthsText);
    const calc::WhatIfCalculation result = calc::CalcAll(debt, payment, months);

    std::string messages;
    // Messages from opening come before those from the calculation, in the order each list holds
    // them.
    for (const auto* list : {&opening.messages, &result.messages}) {
        for (const calc::WhatIfMessage& m : *list) {
            // The first entry gets only a newline and indent; each later one is preceded by a
            // comma.
            messages += messages.empty() ? "\n    " : ",\n    ";
            messages += "{\"caption\": " + calc::JsonString(m.caption) +
                        ", \"text\": " + calc::JsonString(m.text) + "}";
        }
    }
    const calc::WhatIfColumn& d = result.alterDuration;
    out << "{\n  \"debt\": " << request.debt
        << ",\n  \"name\": " << calc::JsonString(debt.Name.text())
        << ",\n  \"current\": " << paymentFirst(opening.current)
        << ",\n  \"alter_payment\": " << paymentFirst(result.alterPayment)
        << ",\n  \"alter_duration\": "
        << column("months", d.months, "payment", d.payment, "total", d.total)
        << ",\n  \"messages\": [" << messages << (messages.empty() ? "]" : "\n  ]") << "\n}\n";
    // A refusal still prints the full JSON, with the uncomputed figures as null, but the status is
    // 3.
    return result.refused ? kExitRefused : 0;
}

}  // namespace debtplan
