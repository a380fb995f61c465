// The window-free rules of "Debt Manipulation": column texts, the payment edit and bars.

#include "ui/what_if/what_if_rules.h"

#include <gtest/gtest.h>

#include "plan/client_rec.h"

namespace {

using platform::LocaleInfo;

// Every other field stays zeroed; only the rate and its kind feed the rate text.
plan::TDebtRec debtAt(double rate, int kind) {
    plan::TDebtRec debt{};
    debt.Rate = rate;
    debt.RateKind = static_cast<std::uint16_t>(kind);
    return debt;
}

// The currency flag adds the locale's symbol in the locale's position, and an absent value prints
// as an empty string.
TEST(WhatIfRules, ColumnTexts) {
    const LocaleInfo us = LocaleInfo::englishUS();
    const LocaleInfo de = LocaleInfo::germanDE();
    EXPECT_EQ(ui::WhatIfAmountText(1058.98, false, us), "1,058.98");
    EXPECT_EQ(ui::WhatIfAmountText(1058.98, true, us), "$1,058.98");
    EXPECT_EQ(ui::WhatIfAmountText(1234.5, true, de), "1.234,50 €");
    EXPECT_EQ(ui::WhatIfAmountText(std::nullopt, true, us), "");
    EXPECT_EQ(ui::WhatIfMonthsText(1303, us), "1,303");
    EXPECT_EQ(ui::WhatIfMonthsText(1303, de), "1.303");
    EXPECT_EQ(ui::WhatIfMonthsText(0, us), "0");
    EXPECT_EQ(ui::WhatIfMonthsText(std::nullopt, us), "");

    const struct {
        double rate;
        int kind;
        const char* text;
    } rates[] = {{12, 1, "12.0000 APR"},  {6.5, 2, "6.5000 Eff"}, {1.5, 3, "1.5000 Mth"},
                 {0.05, 4, "0.0500 Dly"}, {18, 9, "18.0000 Eff"}, {0, 1, "0.0000 APR"}};
    for (const auto& r : rates)
        EXPECT_EQ(ui::WhatIfRateText(debtAt(r.rate, r.kind), us), r.text);
    EXPECT_EQ(ui::WhatIfRateText(debtAt(12, 1), de), "12,0000 APR");
}

// Currency symbols, group separators and surrounding spaces are ignored. Text that cannot be read
// as a number gives 0 instead of an error.
TEST(WhatIfRules, PaymentEdit) {
    const LocaleInfo us = LocaleInfo::englishUS();
    const struct {
        const char* text;
        double payment;
    } cases[] = {
        {"100.00", 100}, {"$1,234.50", 1234.5}, {" 88.85 ", 88.85}, {"", 0}, {".", 0}, {"1.2.3", 0},
        {"$", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ui::ReadWhatIfPayment(c.text, us), c.payment);
    }
    EXPECT_DOUBLE_EQ(ui::ReadWhatIfPayment("1.234,50 €", LocaleInfo::germanDE()), 1234.5);
}

// Examples: 11 of 12 over 270 is 247.5, which becomes 248. With a largest of 396 over 180 pixels,
// 12 becomes 5.45, which becomes 5. A zero-width chart gives no length at all.
TEST(WhatIfRules, BarsTakeNinetyPercentOfTheChartInProportionToTheLargest) {
    const std::optional<double> none;
    const struct {
        std::array<std::optional<double>, 3> values;
        int width;
        std::array<int, 3> lengths;
    } cases[] = {
        // 1,058.98 and 1,066.19 over a 300-pixel chart: 270 for the largest.
        {{1058.98, 1058.98, 1066.19}, 300, {268, 268, 270}},
        {{11, 11, 12}, 300, {248, 248, 270}},
        // Whole pixels: 0.9 x 101 = 90.9, a third of it 30.3.
        {{1, 2, 3}, 101, {30, 61, 91}},
        {{14, 7, 14}, 200, {180, 90, 180}},
        // A missing value (a payment that never repays) draws nothing; so do zeros.
        {{none, 396, 12}, 200, {0, 180, 5}},
        {{0, 0, 0}, 200, {0, 0, 0}},
        {{none, none, none}, 200, {0, 0, 0}},
        {{5, 5, 5}, 0, {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::WhatIfBarLengths(c.values, c.width), c.lengths);
}

}  // namespace
