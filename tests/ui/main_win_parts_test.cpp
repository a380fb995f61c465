// The parts of the main window that need no window: sorting, key filters, reading the
// screen values, row texts and the defaults of a new plan.

#include <gtest/gtest.h>

#include "main_win_fixture.h"
#include "ui/debt_grid.h"
#include "ui/debt_sort.h"
#include "ui/key_filters.h"
#include "ui/new_plan_defaults.h"
#include "ui/screen_values.h"

namespace ui_testing {
namespace {

// Reads the first n names, including entries past the debt count when n is larger. This lets the
// tests see that untouched entries stay where they were.
std::vector<std::string> names(const plan::TClientRec& p, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(p.Debts[i].Name.text());
    return out;
}

// Byte-wise order puts upper case first: "B" < "Ba" < "a" < "b". Only the first five entries take
// part in the sort.
TEST(DebtSort, NamesCompareByteWiseAndEqualKeysKeepTheirOrder) {
    plan::TClientRec p = planWith({{"b"}, {"B"}, {"Ba"}, {"a"}, {"B"}});
    // The names are equal, so a Reserved byte tags each entry. Reading the tags back after sorting
    // shows whether the sort kept their order.
    p.Debts[1].Reserved[0] = 1;  // tell the two "B" apart
    p.Debts[4].Reserved[0] = 2;
    p.Debts[5].Name.setText("not sorted");  // past NumDebts
    ui::SortDebts(p, 5, ui::DebtSortKey::Name, false);
    EXPECT_EQ(names(p, 6), (std::vector<std::string>{"B", "B", "Ba", "a", "b", "not sorted"}));
    // Unary plus turns the record's field into a plain number before EXPECT_EQ compares it.
    EXPECT_EQ(+p.Debts[0].Reserved[0], 1);
    EXPECT_EQ(+p.Debts[1].Reserved[0], 2);
    EXPECT_EQ(+p.DebtSortOrder, 2);
    ui::SortDebts(p, 5, ui::DebtSortKey::Name, true);
    // Descending reverses the order of the names, yet the two "B" entries still keep their
    // original order: tag 1 sits before tag 2.
    EXPECT_EQ(names(p, 5), (std::vector<std::string>{"b", "a", "Ba", "B", "B"}));
    EXPECT_EQ(+p.Debts[3].Reserved[0], 1);
    EXPECT_EQ(+p.DebtSortOrder, 1);
}

// The specs' fields are name, balance, minimum, percent, current, rate, rateKind, priority and
// payDay. Here y has priority 1 and x has 3, so y comes first, and its whole record moves with it.
TEST(DebtSort, WholeEntriesMoveAndTheOrderNumbersFollowTheTable) {
    plan::TClientRec p =
        planWith({{"x", 10, 1, false, 1, 1, 1, 3, 9}, {"y", 20, 2, true, 2, 2, 4, 1, 28}});
    ui::SortDebts(p, 2, ui::DebtSortKey::Priority, false);
    const plan::TDebtRec first = p.Debts[0];
    EXPECT_EQ(first.Name.text(), "y");
    EXPECT_EQ(+first.Balance, 20.0);
    EXPECT_EQ(+first.MinPayIsPercent, 1);
    EXPECT_EQ(+first.RateKind, 4);
    EXPECT_EQ(+first.PayDay, 28);
    EXPECT_EQ(+p.DebtSortOrder, 4);
    ui::SortDebts(p, 2, ui::DebtSortKey::PayDay, true);
    EXPECT_EQ(+p.DebtSortOrder, 5);
    // Descending by pay day puts y, paying on day 28, ahead of x, paying on day 9.
    EXPECT_EQ(p.Debts[0].Name.text(), "y");
    // Each key has two order numbers, descending odd and ascending even: Name 1/2, Priority 3/4,
    // PayDay 5/6.
    EXPECT_EQ(ui::DebtSortOrderFor(ui::DebtSortKey::Priority, true), 3);
    EXPECT_EQ(ui::DebtSortOrderFor(ui::DebtSortKey::PayDay, false), 6);
}

TEST(KeyFilters, NumericOnlyTakesOneDecimalSeparatorUnlessACommaCameFirst) {
    struct Case {
        const char* text;
        char32_t key;
        const char* separator;
        bool accepted;
    };
    const Case cases[] = {
        {"", U'5', ".", true},     {"12", U'.', ".", true},  {"1,000", U'.', ".", false},
        {"1.5", U'.', ".", false}, {"1.5", U',', ".", true}, {"", U'%', ".", false},
        {"", U'$', ".", false},    {"1", U'\b', ".", true},  {"", U'-', ".", false},
        {"12", U',', ",", true},   {"12", U'.', ",", false}, {"1,5", U',', ",", true},
        {"", U'a', ".", false},    {"", U'\r', ".", true},
    };
    // With "." as separator, a second "." is refused, and so is a "." after a comma. With "," as
    // separator, "." is refused and a further "," is taken. Backspace and Enter pass; %, $, - and
    // letters do not.
    for (const Case& c : cases)
        EXPECT_EQ(ui::NumericOnlyAccepts(c.text, c.key, c.separator), c.accepted)
            << "'" << c.text << "' + " << static_cast<int>(c.key) << " sep " << c.separator;
    EXPECT_TRUE(ui::DigitsOnlyAccepts(U'7'));
    EXPECT_TRUE(ui::DigitsOnlyAccepts(U'\b'));
    EXPECT_FALSE(ui::DigitsOnlyAccepts(U'.'));
    EXPECT_FALSE(ui::ExtraPaymentAccepts(U'('));
    // Extra payments take the decimal point but refuse a parenthesis.
    EXPECT_TRUE(ui::ExtraPaymentAccepts(U'.'));
}

TEST(ScreenValues, MonthsAndStartYear) {
    // Months are read after trimming spaces and must lie in 0..360. Inner spaces, an empty text, a
    // negative number or digits that overflow give nullopt.
    EXPECT_EQ(ui::ReadMonths("0"), 0);
    EXPECT_EQ(ui::ReadMonths(" 360 "), 360);
    EXPECT_EQ(ui::ReadMonths("361"), std::nullopt);
    EXPECT_EQ(ui::ReadMonths("-1"), std::nullopt);
    EXPECT_EQ(ui::ReadMonths("1 2"), std::nullopt);
    EXPECT_EQ(ui::ReadMonths(""), std::nullopt);
    EXPECT_EQ(ui::ReadMonths("99999999999999999999"), std::nullopt);

    EXPECT_EQ(ui::ReadStartYear(" 2031 "), 2031);
    // A start year that is not a number gives 0 rather than nullopt.
    EXPECT_EQ(ui::ReadStartYear("20x1"), 0);
}

TEST(DebtRows, TextsAndCounts) {
    const platform::LocaleInfo us = platform::LocaleInfo::englishUS();
    plan::TClientRec p = planWith({{"Store", 1234.56, 2, true, 40, 2.75, 3, 4, 17}});
    const plan::TDebtRec d = p.Debts[0];
    const ui::DebtRowTexts t = ui::DebtRowTextsOf(d, false, false, us);
    EXPECT_EQ(t.name, "Store");
    EXPECT_EQ(t.balance, "1,234.56");
    // A percentage minimum is shown with two decimals and a percent sign.
    EXPECT_EQ(t.minimum, "2.00%");
    EXPECT_EQ(t.current, "40.00");
    // A rate kind of 3 is shown with the "Mon" suffix.
    EXPECT_EQ(t.rate, "2.7500 Mon");
    EXPECT_EQ(t.priority, "4");
    EXPECT_EQ(t.payDay, "17");
    // 2% of 1,234.56 is 24.6912, which comes out as 24.69.
    EXPECT_EQ(ui::MinimumPaymentAmount(d), 24.69);
    const ui::DebtRowTexts c = ui::DebtRowTextsOf(d, true, true, us);
    EXPECT_EQ(c.balance, "$1,234.56");
    // With both flags set, the balance gains a currency sign, and the minimum, priority and pay
    // day are masked as "***".
    EXPECT_EQ(c.minimum, "***");
    EXPECT_EQ(c.priority, "***");
    EXPECT_EQ(c.payDay, "***");
    // Read out by assistive technology: each shown value after its title, no "***".
    EXPECT_EQ(ui::DebtRowSpokenText(t),
              "Store, Balance 1,234.56, Minimum Payment 2.00%, Current Payment 40.00, "
              "Interest Rate 2.7500 Mon, Priority 4, Pay Date 17");
    // The masked fields are left out of the spoken text entirely.
    EXPECT_EQ(ui::DebtRowSpokenText(c),
              "Store, Balance $1,234.56, Current Payment $40.00, Interest Rate 2.7500 Mon");
    EXPECT_EQ(ui::DebtCountText(0), "(0 Debts)");
    // Only a count of exactly one takes the singular; zero is plural.
    EXPECT_EQ(ui::DebtCountText(1), "(1 Debt)");
    EXPECT_EQ(ui::DebtCountText(2), "(2 Debts)");

    const ui::DebtGrid grid(659, 1.0);
    // 639 / 20 is 31.95, and integer division truncates it to 31.
    EXPECT_EQ(grid.unit, 31);  // (659 - 20) div 20
    EXPECT_EQ(grid.rightEdges()[0], 8 * 31 - 2);
    // Edge 0 is 8 × 31 − 2 = 246 and edge 4 is 19 × 31 − 4 = 585.
    EXPECT_EQ(grid.rightEdges()[4], 19 * 31 - 4);
}

TEST(NewPlanDefaultsFrom, TakesTheSettingsOfANewPlan) {
    testing_support::TempHome home;
    // The registry is built from the environment after TempHome exists, so the settings land in
    // the temporary home.
    platform::Registry registry = platform::Registry::fromEnvironment();
    testing_support::ScriptedMessageBoxes boxes;
    settings::TConfigManager config(registry, boxes, {"/opt/z/", "debt", "/"},
                                    platform::LocaleInfo::englishUS());
    config.LastReductionPlan = 2;
    config.LastPriorityMethod = 4;
    config.LastConsolidationMethod = 1;
    config.LastConsolidationRateMethod = 1;
    config.ExtraPaymentSource = 2;
    config.ExtraPayments[1] = 11;
    config.ExtraPayments[360] = 99;
    config.ObligationItem[0] = "Rent";
    config.ObligationPayment[0] = 900;
    config.BudgetItem[39] = "Gym";
    config.BudgetPayment[39] = 30;
    config.BudgetAutoCalc = true;
    config.BudgetMonthlyIncome = 4200;
    const plan::NewPlanDefaults d = ui::NewPlanDefaultsFrom(config);
    EXPECT_EQ(d.lastReductionPlan, 2);
    EXPECT_EQ(d.lastPriorityMethod, 4);
    EXPECT_EQ(d.lastConsolidationMethod, 1);
    EXPECT_EQ(d.lastConsolidationRateMethod, 1);
    EXPECT_EQ(d.extraPaymentSource, 2);
    EXPECT_EQ(d.extraPayments[0], 11.0);
    // The settings' extra payments start at index 1, the defaults' at index 0: payment 360 becomes
    // entry 359.
    EXPECT_EQ(d.extraPayments[359], 99.0);
    EXPECT_EQ(d.obligations[0].name, "Rent");
    EXPECT_EQ(d.obligations[0].amount, 900.0);
    EXPECT_EQ(d.budgetItems[39].name, "Gym");
    EXPECT_TRUE(d.budgetAutoCalc);
    EXPECT_EQ(d.budgetMonthlyIncome, 4200.0);
    const plan::TClientRec p = plan::newPlan(d, {2027, 3, 31}, "");
    // newPlan adds one to the stored zero-based choices: reduction plan 2 becomes 3 and priority
    // method 4 becomes 5.
    EXPECT_EQ(+p.ReductionPlan, 3);
    EXPECT_EQ(+p.PriorityMethod, 5);
}

}  // namespace
}  // namespace ui_testing
