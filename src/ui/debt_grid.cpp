/*
 * Turns a debt record into the texts of its list row, joins those texts into the spoken form of a
 * row, and gives the count text. It also works out pixel positions of the 20-unit column grid from
 * the list width and the horizontal scale.
 */
#include "ui/debt_grid.h"

#include <utility>

#include "calc/amount_format.h"
#include "calc/rate_text.h"
#include "calc/rounding.h"

namespace ui {

DebtRowTexts DebtRowTextsOf(const plan::TDebtRec& debt, bool consolidation, bool currency,
                            const platform::LocaleInfo& locale) {
    DebtRowTexts t;
    t.name = debt.Name.text();
    t.balance = calc::FormatAmount(debt.Balance, 2, currency, locale);
    t.current = calc::FormatAmount(debt.CurrentPayment, 2, currency, locale);
    t.rate = calc::FormatAmount(debt.Rate, 4, false, locale) + " " +
             calc::RateAbbreviation2(debt.RateKind);
    if (consolidation) {
        // A consolidation plan has no per-debt minimum, priority or pay day to show, so all three
        // get the "***" marker that DebtRowSpokenText later skips.
        t.minimum = t.priority = t.payDay = "***";
    } else {
        // A percentage minimum never gets the currency symbol, even when `currency` is set, so it
        // reads as "2.00%" rather than a money amount.
        t.minimum = debt.MinPayIsPercent != 0
                        ? calc::FormatAmount(debt.MinPayment, 2, false, locale) + "%"
                        : calc::FormatAmount(debt.MinPayment, 2, currency, locale);
        t.priority = std::to_string(debt.Priority);
        t.payDay = std::to_string(debt.PayDay);
    }
    return t;
}

std::string DebtRowSpokenText(const DebtRowTexts& texts) {
    const std::pair<const char*, const std::string*> columns[] = {
        {"Balance", &texts.balance},         {"Minimum Payment", &texts.minimum},
        {"Current Payment", &texts.current}, {"Interest Rate", &texts.rate},
        {"Priority", &texts.priority},       {"Pay Date", &texts.payDay}};
    std::string spoken = texts.name;
    for (const auto& [title, value] : columns) {
        // Empty texts and the "***" consolidation marker are skipped together with their column
        // title, so nothing is read for a column that shows no value.
        if (value->empty() || *value == "***")
            continue;
        spoken += ", ";
        spoken += title;
        spoken += ' ';
        spoken += *value;
    }
    return spoken;
}

std::string DebtCountText(int numDebts) {
    if (numDebts == 1)
        return "(1 Debt)";
    return "(" + std::to_string(numDebts) + " Debts)";
}

DebtGrid::DebtGrid(int listWidth, double scale) : scaleX(scale) {
    // Takes 20 scaled pixels off the width before dividing into 20 units, with integer division.
    // With listWidth 420 at scale 1 that gives (420 - 20) / 20 = 20 pixels per unit; at width 630
    // and scale 1.5 it gives (630 - 30) / 20 = 30.
    unit = (listWidth - static_cast<int>(20 * scale)) / 20;
}

std::array<int, 6> DebtGrid::rightEdges() const {
    // Each right edge stops just short of the next grey line. With unit 20, balance ends at 160 -
    // 2 = 158 and priority at 380 - 4 = 376. Only the first gap grows with the scale.
    return {at(8) - static_cast<int>(2 * scaleX),
            at(11) - 2,
            at(14) - 2,
            at(18) - 2,
            at(19) - 4,
            at(20) - 2};
}

}  // namespace ui
