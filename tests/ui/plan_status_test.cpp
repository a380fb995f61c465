// The status bar's text for the plan as the screen holds it.

#include "ui/plan_status.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "calc/consolidation.h"
#include "calc/priorities.h"
#include "test_plans.h"

namespace {

using calc_test::AddDebt;

// Three debts and 200.00 extra from January 2027: "Highest Rate First" pays 20.52 of
// interest and "Smallest Debt First" 24.73, both debt-free in April 2027; paying each debt
// by its current payment costs 90.26 (worked out in the calculation tests).
std::unique_ptr<plan::TClientRec> ThreeDebts() {
    auto rec = calc_test::MakePlan(1, calc::kHighestRateFirst);
    rec->StartMonth = 1;
    rec->StartYear = 2027;
    rec->ExtraPayment = 200;
    // The three priorities are distinct, so "User Specified" has no clash until a case gives the
    // Loan debt, Debts[2], Card's priority 1.
    AddDebt(*rec, {.name = "Card", .balance = 400, .rate = 24, .currentPayment = 30,
                   .minPayment = 30, .priority = 1});
    AddDebt(*rec, {.name = "Store", .balance = 150, .rate = 0, .currentPayment = 25,
                   .minPayment = 25, .priority = 3});
    AddDebt(*rec, {.name = "Loan", .balance = 600, .rate = 6, .currentPayment = 50,
                   .minPayment = 50, .priority = 2});
    return rec;
}

// The screen as it shows that plan.
ui::ScreenFields ScreenOf(const plan::TClientRec& p) {
    // Screen fields hold text as typed and zero-based list indices, so the stored 1-based plan,
    // method and month are stepped down by one. The extra payment and year mirror the record's 200
    // and 2027.
    ui::ScreenFields f;
    f.conMonthsInLoan = "0";
    f.timedMonths = "0";
    f.conMonthlyPayment = "0.00";
    f.conNewRate = "0.0000";
    f.conFee = "0.00";
    f.extraPayment = "200.00";
    f.startYear = "2027";
    f.reductionPlan = p.ReductionPlan - 1;
    f.conMethod = 0;
    f.priorityMethod = p.PriorityMethod - 1;
    f.conRateKind = 0;
    f.startMonth = p.StartMonth - 1;
    return f;
}

// change may edit the record, the screen or the debt count before the text is built. A null text
// means only the start of the result and the absence of the savings are checked.
struct Case {
    const char* what;
    std::function<void(plan::TClientRec&, ui::ScreenFields&, int& numDebts)> change;
    const char* text;
};

// Interest saved is the 90.26 of paying each debt by its current payment less the plan's interest:
// 90.26 - 20.52 = 69.74 and 90.26 - 24.73 = 65.53. The method on screen changes the figures. The
// record's extra payment does not.
TEST(PlanStatusText, DescribesThePlanOnScreenOrWhyNot) {
    const Case cases[] = {
        {"the plan as it stands", [](auto&, auto&, int&) {},
         "Debt-free Apr 2027 (4 months)   Total interest 20.52   Interest saved 69.74"},
        {"the method chosen on screen, not the stored one",
         [](auto&, ui::ScreenFields& f, int&) { f.priorityMethod = calc::kSmallestDebtFirst - 1; },
         "Debt-free Apr 2027 (4 months)   Total interest 24.73   Interest saved 65.53"},
        {"the extra payment typed on screen, not the stored one",
         [](plan::TClientRec& p, auto&, int&) { p.ExtraPayment = 0; },
         "Debt-free Apr 2027 (4 months)   Total interest 20.52   Interest saved 69.74"},
        {"the start on screen moves the debt-free month",
         [](auto&, ui::ScreenFields& f, int&) {
             // Index 10 is November. Four months counting the start month runs November, December,
             // January, February, hence Feb 2031, just as January 2027 gives April 2027. The
             // spaces around the year show it is trimmed before use.
             f.startMonth = 10;
             f.startYear = " 2030 ";
         },
         "Debt-free Feb 2031 (4 months)   Total interest 20.52   Interest saved 69.74"},
        {"months the checks refuse",
         [](auto&, ui::ScreenFields& f, int&) { f.conMonthsInLoan = "400"; },
         "Months In Loan is not valid"},
        {"an amount the checks refuse", [](auto&, ui::ScreenFields& f, int&) { f.conFee = "1.2.3"; },
         "Fee is not valid"},
        {"two debts on one priority under \"User Specified\"",
         [](plan::TClientRec& p, ui::ScreenFields& f, int&) {
             f.priorityMethod = calc::kUserSpecified - 1;
             p.Debts[2].Priority = 1;
         },
         "Two debts share a priority"},
        {"a consolidation payment that never repays the new loan",
         [](auto&, ui::ScreenFields& f, int&) {
             // 12% a year is 1% a month, so if the new loan carries the debts' 1,150 of balances,
             // its first month's interest of 11.50 is above the 1.00 paid.
             f.reductionPlan = 1;
             f.conMethod = calc::kConSpecifyPayment - 1;
             f.conMonthlyPayment = "1.00";
             f.conNewRate = "12.0000";
         },
         "The new loan's payment cannot repay it"},
        {"a consolidation that works is still no debt reduction schedule",
         [](auto&, ui::ScreenFields& f, int&) {
             // This case and the one above differ only in the payment. The payment check therefore
             // comes before the message that the status only describes a Debt Reduction Schedule.
             f.reductionPlan = 1;
             f.conMethod = calc::kConSpecifyPayment - 1;
             f.conMonthlyPayment = "100.00";
             f.conNewRate = "12.0000";
         },
         "Shown for a Debt Reduction Schedule"},
        {"a timed plan on screen",
         [](auto&, ui::ScreenFields& f, int&) { f.reductionPlan = 2; },
         "Shown for a Debt Reduction Schedule"},
        {"no debts", [](auto&, auto&, int& n) { n = 0; }, "No debts entered"},
        {"no schedule within 360 months",
         [](plan::TClientRec& p, ui::ScreenFields& f, int&) {
             // With no extra payment, the 150,000 at 0% paid 50 a month needs 3,000 months, far
             // past 360.
             f.extraPayment = "0";
             p.Debts[2].Balance = 150000;
             p.Debts[2].Rate = 0;
         },
         "Over 360 months"},
        {"a current plan that never repays leaves out the savings",
         [](plan::TClientRec& p, auto&, int&) {
             // At 6% a year the Loan's 600 gains 3.00 of interest in its first month. A payment of
             // 2 never repays it, so the current plan has no total to compare with.
             p.Debts[2].CurrentPayment = 2;
             p.Debts[2].MinPayment = 2;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rec = ThreeDebts();
        ui::ScreenFields fields = ScreenOf(*rec);
        int numDebts = 3;
        c.change(*rec, fields, numDebts);
        // The copy is taken after change has run, so the comparison below catches only changes
        // made by PlanStatusText itself.
        const auto before = std::make_unique<plan::TClientRec>(*rec);
        const std::string text = ui::PlanStatusText(fields, *rec, numDebts,
                                                    platform::LocaleInfo::englishUS(), false);
        if (c.text) {
            EXPECT_EQ(text, c.text);
        } else {
            EXPECT_EQ(text.rfind("Debt-free ", 0), 0u) << text;
            EXPECT_EQ(text.find("Interest saved"), std::string::npos) << text;
        }
        // The whole record is compared byte for byte with the copy.
        EXPECT_EQ(std::memcmp(before.get(), rec.get(), sizeof(plan::TClientRec)), 0)
            << "the plan was changed";
    }
}

TEST(PlanStatusText, AmountsFollowTheCurrencyStyle) {
    auto rec = ThreeDebts();
    // With the currency style on, englishUS puts its dollar sign before each amount and leaves the
    // rest of the text as it was.
    EXPECT_EQ(ui::PlanStatusText(ScreenOf(*rec), *rec, 3, platform::LocaleInfo::englishUS(), true),
              "Debt-free Apr 2027 (4 months)   Total interest $20.52   Interest saved $69.74");
}

}  // namespace
