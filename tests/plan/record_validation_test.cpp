/*
 * Tests validateRecord, which takes a possibly damaged TClientRec and a fresh plan and returns a
 * repaired copy plus one FieldRepair for each field it changed. It also tests recordDamage,
 * repairedPlanMessage, repairLines and monthCountProblem. Each damage case starts from a sound
 * two-debt plan, breaks one field from a table, and compares the result byte for byte with the
 * expected record, so a repair that touches any other byte fails. Other cases pin the range edges
 * that must pass, the clamping of an oversized debt count, a second pass over randomly filled
 * records, and the warning text built from the repair list.
 */
#include "plan/record_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "plan_test_helpers.h"

namespace {

using plan::FieldRepair;
using plan::TClientRec;
using plan_testing::bytesOf;
using plan_testing::freshPlan;
using plan_testing::namedPlan;

// Both signs of infinity are used below, so every floating field must refuse any non-finite value,
// not only NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A sound plan whose header fields hold the values of the new plan the repairs take.
TClientRec soundPlan() {
    // namedPlan with a count of 2 fills Debts[0] and Debts[1], so damage in either is checked
    // while Debts[2] is an unused slot that the edge test may fill with NaN.
    return namedPlan("Plan", 2);
}

// One row of the damage table: a label for SCOPED_TRACE, the mutation, the exact field name the
// single repair must carry, and an optional edit that turns soundPlan into the expected repaired
// record.
struct Damage {
    const char* what;
    std::function<void(TClientRec&)> damage;
    const char* field;  // the one field named in the repairs
    // Turns the sound plan into the expected repair (nothing for a header field, whose
    // sound value is the new plan's).
    std::function<void(TClientRec&)> repaired = [](TClientRec&) {};
};

// Header rows keep the no-op repaired because the repair copies freshPlan's value, which soundPlan
// already holds; debt rows and names need an edit because their repaired value differs from
// soundPlan's: numbers become 0, RateKind and PayDay become 1, and names come from freshPlan.
// Field names are 1-based: VariableExtra[359] is month 360 and BudgetAmount[39] is item 40, while
// 5e-324 months fails only because it is not whole.
const Damage kDamages[] = {
    {"NaN extra payment", [](TClientRec& r) { r.ExtraPayment = kNaN; }, "Extra Payment"},
    {"infinite extra payment", [](TClientRec& r) { r.ExtraPayment = kInf; }, "Extra Payment"},
    {"NaN new rate", [](TClientRec& r) { r.ConNewRate = kNaN; }, "Consolidated Loan New Rate"},
    {"-inf new rate", [](TClientRec& r) { r.ConNewRate = -kInf; }, "Consolidated Loan New Rate"},
    {"NaN loan payment", [](TClientRec& r) { r.ConMonthlyPayment = kNaN; },
     "Consolidated Loan Monthly Payment"},
    {"NaN fee", [](TClientRec& r) { r.ConFee = kNaN; }, "Consolidated Loan Fee"},
    {"NaN income", [](TClientRec& r) { r.MonthlyIncome = kNaN; }, "Monthly Income"},
    {"NaN save or invest", [](TClientRec& r) { r.SaveOrInvest = kNaN; }, "Save or Invest"},
    {"NaN months to pay", [](TClientRec& r) { r.TimedMonths = kNaN; }, "Months To Pay"},
    {"5e-324 months to pay", [](TClientRec& r) { r.TimedMonths = 5e-324; }, "Months To Pay"},
    {"361 months to pay", [](TClientRec& r) { r.TimedMonths = 361; }, "Months To Pay"},
    {"-1 months to pay", [](TClientRec& r) { r.TimedMonths = -1; }, "Months To Pay"},
    {"variable extra of month 360", [](TClientRec& r) { r.VariableExtra[359] = kNaN; },
     "Variable Extra Payment of month 360"},
    {"obligation amount", [](TClientRec& r) { r.ObligationAmount[0] = kInf; },
     "Obligation 1 Amount"},
    {"budget amount", [](TClientRec& r) { r.BudgetAmount[39] = kNaN; }, "Budget Item 40 Amount"},
    {"reduction plan 0", [](TClientRec& r) { r.ReductionPlan = 0; }, "Reduction Plan"},
    {"reduction plan 7", [](TClientRec& r) { r.ReductionPlan = 7; }, "Reduction Plan"},
    {"reduction plan 65535", [](TClientRec& r) { r.ReductionPlan = 65535; }, "Reduction Plan"},
    {"priority method 0", [](TClientRec& r) { r.PriorityMethod = 0; }, "Priority Method"},
    {"priority method 12", [](TClientRec& r) { r.PriorityMethod = 12; }, "Priority Method"},
    {"consolidation method 4", [](TClientRec& r) { r.ConMethod = 4; }, "Consolidation Method"},
    {"loan rate kind 3", [](TClientRec& r) { r.ConRateKind = 3; }, "Consolidated Loan Rate Type"},
    {"361 months in loan", [](TClientRec& r) { r.ConMonthsInLoan = 361; }, "Months In Loan"},
    {"start month 0", [](TClientRec& r) { r.StartMonth = 0; }, "Start Month"},
    {"start month 13", [](TClientRec& r) { r.StartMonth = 13; }, "Start Month"},
    {"start year 10000", [](TClientRec& r) { r.StartYear = 10000; }, "Start Year"},
    {"due day 0", [](TClientRec& r) { r.ConDayDue = 0; }, "Consolidated Loan Due Day"},
    {"due day 32", [](TClientRec& r) { r.ConDayDue = 32; }, "Consolidated Loan Due Day"},
    {"year end 3", [](TClientRec& r) { r.YearEnd = 3; }, "Year End"},
    {"daily format 23", [](TClientRec& r) { r.DailyDateFormat = 23; }, "Daily Date Format"},
    {"monthly format 0", [](TClientRec& r) { r.MonthlyDateFormat = 0; }, "Monthly Date Format"},
    {"days before 15", [](TClientRec& r) { r.DaysBefore = 15; }, "Days Before"},
    {"sort order 7", [](TClientRec& r) { r.DebtSortOrder = 7; }, "Sort Order"},
    {"sort order -1", [](TClientRec& r) { r.DebtSortOrder = -1; }, "Sort Order"},
    {"extra source 3", [](TClientRec& r) { r.ExtraPaymentSource = 3; }, "Extra Payment Source"},
    {"title length 255", [](TClientRec& r) { r.ReportTitle.length = 255; }, "Report Title"},
    {"plan name length 61", [](TClientRec& r) { r.PlanName.length = 61; }, "Plan Name",
     [](TClientRec& r) { r.PlanName = freshPlan().PlanName; }},
    {"provided for length 41", [](TClientRec& r) { r.ProvidedFor.length = 41; }, "Provided For"},
    {"password length 16", [](TClientRec& r) { r.Password.length = 16; }, "Password"},
    {"version length 6", [](TClientRec& r) { r.Version.length = 6; }, "Version"},
    {"obligation name length 255", [](TClientRec& r) { r.ObligationName[3].length = 255; },
     "Obligation 4 Name"},
    {"debt name length 255", [](TClientRec& r) { r.Debts[1].Name.length = 255; }, "Debt 2 Name",
     [](TClientRec& r) { r.Debts[1].Name = freshPlan().Debts[1].Name; }},
    {"NaN balance", [](TClientRec& r) { r.Debts[0].Balance = kNaN; }, "Debt 1 Balance",
     [](TClientRec& r) { r.Debts[0].Balance = 0; }},
    {"infinite rate", [](TClientRec& r) { r.Debts[1].Rate = kInf; }, "Debt 2 Interest Rate",
     [](TClientRec& r) { r.Debts[1].Rate = 0; }},
    {"NaN current payment", [](TClientRec& r) { r.Debts[0].CurrentPayment = kNaN; },
     "Debt 1 Current Payment", [](TClientRec& r) { r.Debts[0].CurrentPayment = 0; }},
    {"-inf minimum payment", [](TClientRec& r) { r.Debts[0].MinPayment = -kInf; },
     "Debt 1 Minimum Payment", [](TClientRec& r) { r.Debts[0].MinPayment = 0; }},
    {"rate kind 0", [](TClientRec& r) { r.Debts[0].RateKind = 0; }, "Debt 1 Rate Type",
     [](TClientRec& r) { r.Debts[0].RateKind = 1; }},
    {"rate kind 5", [](TClientRec& r) { r.Debts[1].RateKind = 5; }, "Debt 2 Rate Type",
     [](TClientRec& r) { r.Debts[1].RateKind = 1; }},
    {"pay day 0", [](TClientRec& r) { r.Debts[0].PayDay = 0; }, "Debt 1 Pay Date",
     [](TClientRec& r) { r.Debts[0].PayDay = 1; }},
    {"pay day 29", [](TClientRec& r) { r.Debts[1].PayDay = 29; }, "Debt 2 Pay Date",
     [](TClientRec& r) { r.Debts[1].PayDay = 1; }},
};

TEST(RecordValidation, EachDamagedFieldIsNamedAndTakesTheNewPlanValue) {
    // ASSERT_EQ inside this loop returns from the whole test, so a row with the wrong number of
    // repairs hides every later row.
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        TClientRec damaged = soundPlan();
        d.damage(damaged);
        const plan::RecordValidation v = plan::validateRecord(damaged, freshPlan());
        ASSERT_EQ(v.repairs.size(), 1u);
        EXPECT_EQ(v.repairs[0].field, d.field);
        TClientRec expected = soundPlan();
        d.repaired(expected);
        // bytesOf compares the whole record, unused slots included, so this catches a repair that
        // also resets a neighbouring field.
        EXPECT_EQ(bytesOf(v.record), bytesOf(expected)) << "only the damaged field changes";
        // recordDamage must name the same repairs as validateRecord without building a record, so
        // the two lists cannot drift apart.
        EXPECT_EQ(plan::recordDamage(damaged), v.repairs);
    }
}

TEST(RecordValidation, ValuesAtTheEdgesOfTheirRangesAreSound) {
    const std::function<void(TClientRec&)> edges[] = {
        [](TClientRec& r) { r.TimedMonths = 0; },
        [](TClientRec& r) { r.TimedMonths = 360; },
        [](TClientRec& r) { r.ConMonthsInLoan = 360; },
        [](TClientRec& r) { r.ConDayDue = 31; },  // a new plan made on the 31st
        [](TClientRec& r) { r.StartYear = 0; },   // a year text that is no number
        [](TClientRec& r) { r.StartYear = 9999; },
        [](TClientRec& r) { r.DaysBefore = 14; },
        [](TClientRec& r) { r.DaysBefore = 0; },
        [](TClientRec& r) { r.DailyDateFormat = 22; },
        [](TClientRec& r) { r.MonthlyDateFormat = 20; },
        [](TClientRec& r) { r.PriorityMethod = 11; },
        [](TClientRec& r) { r.DebtSortOrder = 6; },
        [](TClientRec& r) { r.ExtraPaymentSource = 2; },
        [](TClientRec& r) { r.ReportTitle.length = 60; },
        [](TClientRec& r) { r.Debts[0].PayDay = 28; },
        [](TClientRec& r) { r.Debts[0].RateKind = 4; },
        [](TClientRec& r) { r.Debts[0].Balance = 1e300; },
        [](TClientRec& r) { r.Debts[0].Balance = -5; },
        [](TClientRec& r) { r.ExtraPayment = std::numeric_limits<double>::denorm_min(); },
        // Slots above the debt count and the numbers nothing reads are not checked.
        [](TClientRec& r) { r.Debts[2].Balance = kNaN; },
        [](TClientRec& r) { r.Debts[2].RateKind = 0; },
        [](TClientRec& r) { r.Debts[0].LegacyValues[0] = kNaN; },
        [](TClientRec& r) { r.LegacyMargins[0] = kNaN; },
        [](TClientRec& r) { r.DebtCount = 50; },
    };
    // The lambdas carry no label, so the index is the only way to tell which edge failed.
    int i = 0;
    for (const auto& edge : edges) {
        TClientRec rec = soundPlan();
        edge(rec);
        const plan::RecordValidation v = plan::validateRecord(rec, freshPlan());
        EXPECT_TRUE(v.sound()) << "edge " << i << ": " << plan::repairLines(v.repairs);
        // A sound record comes back unchanged byte for byte, including the NaN left in unchecked
        // slots and the DebtCount of 50.
        EXPECT_EQ(bytesOf(v.record), bytesOf(rec)) << "edge " << i;
        ++i;
    }
}

// A count of 65535 is clamped to 50 instead of being replaced by freshPlan's count, so all fifty
// named debts survive; the count repair is listed before the repair of debt 50, so the slots are
// checked against the clamped count.
TEST(RecordValidation, ADebtCountAbove50KeepsTheFiftyDebtsAndChecksThem) {
    TClientRec rec = namedPlan("Full", 50);
    rec.DebtCount = 65535;
    rec.Debts[49].Balance = kNaN;
    const plan::RecordValidation v = plan::validateRecord(rec, freshPlan());
    // The unary plus turns the field into a plain value before the comparison.
    EXPECT_EQ(+v.record.DebtCount, 50);
    EXPECT_EQ(v.record.Debts[49].Name.text(), "Debt 50");
    EXPECT_EQ(+v.record.Debts[49].Balance, 0);
    ASSERT_EQ(v.repairs.size(), 2u);
    EXPECT_EQ(v.repairs[0].field, "Number of Debts");
    EXPECT_EQ(v.repairs[1].field, "Debt 50 Balance");
}

TEST(RecordValidation, RandomBytesAreRepairedIntoASoundRecord) {
    // Twenty fixed seeds keep the run repeatable; every byte of the record, padding and string
    // lengths included, gets a random value.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        TClientRec rec;
        auto* bytes = reinterpret_cast<unsigned char*>(&rec);
        for (std::size_t i = 0; i < sizeof rec; ++i)
            bytes[i] = static_cast<unsigned char>(random());
        const plan::RecordValidation v = plan::validateRecord(rec, freshPlan());
        // With every byte random, the shown seeds always leave something to repair.
        EXPECT_FALSE(v.sound()) << "seed " << seed;
        const plan::RecordValidation again = plan::validateRecord(v.record, freshPlan());
        // A second pass must find nothing, so one pass of repairs never produces a value that
        // another check rejects.
        EXPECT_TRUE(again.sound()) << "seed " << seed << ": " << plan::repairLines(again.repairs);
    }
}

TEST(RecordValidation, TheMessageListsTheFieldsAndSaysTheFileIsUntouched) {
    std::vector<FieldRepair> repairs;
    for (int m = 1; m <= 14; ++m)
        repairs.push_back({"Variable Extra Payment of month " + std::to_string(m), "not a number"});
    // The first entry is swapped for Extra Payment, so the list is Extra Payment followed by
    // months 2 to 14, fourteen fields in all.
    repairs.front() = {"Extra Payment", "not a number"};
    // The third argument is the name that appears in the caption before " Error".
    const platform::BoxMessage box = plan::repairedPlanMessage("Home", repairs, "Zelvane");
    EXPECT_EQ(box.caption, "Zelvane Error");
    EXPECT_EQ(box.icon, platform::MsgIcon::Warning);
    EXPECT_NE(box.text.find("\"Home\""), std::string::npos) << box.text;
    // Lines in the message are separated by CR LF.
    EXPECT_NE(box.text.find("\r\nExtra Payment: not a number\r\n"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("Variable Extra Payment of month 12: not a number"), std::string::npos);
    // Twelve lines are shown: Extra Payment and months 2 to 12, so months 13 and 14 are left out
    // and counted as "2 more fields".
    EXPECT_EQ(box.text.find("month 13"), std::string::npos) << "at most 12 lines";
    EXPECT_NE(box.text.find("and 2 more fields"), std::string::npos);
    EXPECT_NE(box.text.find("counts as changed"), std::string::npos);
    EXPECT_NE(box.text.find("data file stays as it is"), std::string::npos);
    // A single repair gives one "field: reason" line with no line break after it.
    EXPECT_EQ(plan::repairLines({{"Year End", "3 (1 to 2)"}}), "Year End: 3 (1 to 2)");
}

TEST(RecordValidation, MonthCountsMustBeWholeNumbersFrom0To360) {
    const struct {
        double months;
        bool usable;
    } cases[] = {{0, true},    {1, true},    {360, true},   {24.5, false},  {5e-324, false},
                 {-0.0, true}, {361, false}, {kNaN, false}, {-kInf, false}, {1e300, false}};
    for (const auto& c : cases)
        EXPECT_EQ(!plan::monthCountProblem(c.months).has_value(), c.usable) << c.months;
}

}  // namespace
