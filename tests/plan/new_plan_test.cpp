/*
 * Checks how a new plan record is built from remembered settings and today's date, and the exact
 * bytes it takes on disk. saveNewPlan runs PlanState::InitializeValues, copies SavedPlan into
 * ActivePlan and appends the plan through PlanFileStore. The byte tests then read fields back at
 * fixed offsets with the small readers below. Other tests call newPlan directly: out-of-range
 * settings fall back to the first list entry, and over-long texts are cut to their stored bytes.
 * The rest check that InitializeValues resets the plan counters and that removeDebt shifts later
 * debts down and empties the freed slot.
 */
#include "plan/new_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "plan/plan_file_store.h"
#include "plan/plan_state.h"
#include "plan_test_helpers.h"
#include "temp_home.h"

namespace {

using plan::NewPlanDefaults;
using plan::PlanState;

// Reads an unsigned 16-bit word stored low byte first: bytes 0xEA and 0x07 give 0x07EA = 2026, the
// StartYear check below. Each byte passes through unsigned char first, so a byte of 0x80 or above
// is not sign-extended into the high bits.
std::uint16_t wordAt(const std::string& b, std::size_t offset) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[offset]) |
                                      static_cast<unsigned char>(b[offset + 1]) << 8);
}

// Copies the eight bytes with memcpy instead of casting the pointer, because odd offsets such as
// 97 are not aligned for a double; the bytes are taken in the host's own order.
double doubleAt(const std::string& b, std::size_t offset) {
    double d;
    std::memcpy(&d, b.data() + offset, sizeof d);
    return d;
}

// Same as doubleAt for a four-byte signed integer, used for DebtSortOrder and ExtraPaymentSource.
std::int32_t int32At(const std::string& b, std::size_t offset) {
    std::int32_t v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}

// Both ends are inclusive, so allZero(b, 4, 5) tests two bytes; `to` must stay below b.size(),
// since operator[] is not range checked.
bool allZero(const std::string& b, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i <= to; ++i) {
        if (b[i] != 0)
            return false;
    }
    return true;
}

// A new plan saved to an empty folder, read back as bytes.
class NewPlanOnDisk : public ::testing::Test {
  protected:
    // The true argument appends a new record; in an empty folder that must become record 0 and
    // leave a file of just this record. ActivePlan is copied by hand because InitializeValues
    // fills only SavedPlan, as the PlanState test below shows, and the password set first is the
    // one InitializeValues carries into the record.
    std::string saveNewPlan(const NewPlanDefaults& defaults, plan::Date today) {
        PlanState state;
        state.PlanPassword = "s3cret";
        state.InitializeValues(defaults, today);
        state.ActivePlan = state.SavedPlan;
        const plan::PlanFileStore store((dir / "Debts4.dat").string());
        EXPECT_TRUE(store.SaveAClient(state, true, "Zelvane").ok());
        EXPECT_EQ(state.PlanIndex, 0);
        return testing_support::readFile(dir / "Debts4.dat");
    }

    testing_support::TempDir dir;
};

TEST_F(NewPlanOnDisk, HoldsTheDesignedBytes) {
    NewPlanDefaults defaults;
    defaults.lastReductionPlan = 2;
    defaults.lastConsolidationMethod = 1;
    defaults.lastConsolidationRateMethod = 1;
    defaults.lastPriorityMethod = 4;
    defaults.extraPaymentSource = 2;
    defaults.extraPayments[0] = 25;
    defaults.extraPayments[359] = 99.5;
    defaults.obligations[0] = {"Rent", 1200};
    defaults.budgetItems[39] = {"Entertainment", 80};
    defaults.budgetAutoCalc = true;
    defaults.budgetMonthlyIncome = 4200;

    // Day 11 becomes ConDayDue, month 12 StartMonth and 2026 StartYear.
    const std::string b = saveNewPlan(defaults, {2026, 12, 11});
    // 13044 bytes is one whole record, the file's only content since the folder started empty.
    ASSERT_EQ(b.size(), 13044u);

    // A stored text is a length byte, 3 here, followed by its characters.
    EXPECT_EQ(b.substr(0, 4), std::string("\x03"
                                          "4.0"));
    EXPECT_TRUE(allZero(b, 4, 5));
    EXPECT_EQ(b[6], 0) << "ProvidedFor empty";
    EXPECT_EQ(b[47], 0) << "ProvidedBy empty";
    EXPECT_EQ(b[127], 0) << "ReportTitle empty";
    EXPECT_EQ(b[188], 0) << "PlanName empty";
    EXPECT_EQ(wordAt(b, 88), 11) << "ConDayDue";
    EXPECT_EQ(wordAt(b, 90), 12) << "StartMonth";
    EXPECT_EQ(wordAt(b, 92), 2026) << "StartYear";
    EXPECT_EQ(wordAt(b, 94), 3) << "ReductionPlan = setting + 1";
    EXPECT_EQ(b[96], 0) << "UseMinimumPayment";
    EXPECT_EQ(doubleAt(b, 97), 0.0) << "ExtraPayment";
    // Like the reduction plan, the consolidation choices and the priority method are stored as
    // setting + 1: consolidation method 1 gives 2 here, rate method 1 gives 2, and priority 4
    // gives 5 at offset 249.
    EXPECT_EQ(wordAt(b, 105), 2) << "ConMethod";
    EXPECT_EQ(wordAt(b, 107), 60) << "ConMonthsInLoan";
    EXPECT_EQ(doubleAt(b, 109), 100.0) << "ConMonthlyPayment";
    EXPECT_EQ(doubleAt(b, 117), 8.0) << "ConNewRate";
    EXPECT_EQ(wordAt(b, 125), 2) << "ConRateKind";
    EXPECT_EQ(wordAt(b, 249), 5) << "PriorityMethod";
    EXPECT_EQ(wordAt(b, 251), 0) << "DebtCount";
    for (int k = 0; k < 50; ++k) {
        // Fifty slots of 151 bytes from offset 253: slot 50 ends at 253 + 151 * 50 - 1 = 7802,
        // just before TimedMonths at 7803.
        const std::size_t d = 253 + 151 * static_cast<std::size_t>(k);
        SCOPED_TRACE("debt slot " + std::to_string(k + 1));
        // Bytes 0 to 94 of an unused slot are zero; the words at 95, 97 and 99 default to 1.
        EXPECT_TRUE(allZero(b, d, d + 94));
        EXPECT_EQ(wordAt(b, d + 95), 1) << "Priority";
        EXPECT_EQ(wordAt(b, d + 97), 1) << "RateKind";
        EXPECT_EQ(wordAt(b, d + 99), 1) << "PayDay";
        EXPECT_TRUE(allZero(b, d + 101, d + 150)) << "reserved";
    }
    EXPECT_EQ(doubleAt(b, 7803), 24.0) << "TimedMonths";
    // The 360 months of VariableExtra take 8 bytes each from 7811, so extraPayments[359] lands at
    // 7811 + 2872 = 10683 and the table ends at 10690.
    EXPECT_EQ(doubleAt(b, 7811), 25.0);
    EXPECT_EQ(doubleAt(b, 7811 + 8 * 359), 99.5);
    // Forty obligation names of 18 bytes run from 10691 to 11411, where the 40 amounts of 8 bytes
    // begin; budget names follow at 11731 and budget amounts at 12451, ending at 12451 + 320 =
    // 12771, the BudgetAutoCalc byte.
    EXPECT_EQ(b.substr(10691, 5), std::string("\x04Rent"));
    EXPECT_EQ(doubleAt(b, 11411), 1200.0);
    EXPECT_EQ(b.substr(11731 + 18 * 39, 14), std::string("\x0d"
                                                         "Entertainment"));
    EXPECT_EQ(doubleAt(b, 12451 + 8 * 39), 80.0);
    EXPECT_EQ(b[12771], 1) << "BudgetAutoCalc";
    EXPECT_EQ(doubleAt(b, 12772), 4200.0) << "MonthlyIncome";
    EXPECT_TRUE(allZero(b, 12780, 12811)) << "LegacyMargins";
    EXPECT_EQ(wordAt(b, 12812), 1) << "YearEnd";
    EXPECT_EQ(wordAt(b, 12814), 1) << "DailyDateFormat";
    EXPECT_EQ(wordAt(b, 12816), 7) << "DaysBefore";
    EXPECT_EQ(b.substr(12818, 3), std::string("\x01\x01\x01"));
    EXPECT_EQ(wordAt(b, 12821), 5) << "MonthlyDateFormat";
    EXPECT_EQ(b.substr(12823, 13),
              std::string("\x01\x01\x01\x01\x00\x00\x00\x01\x01\x01\x01\x01\x01", 13));
    EXPECT_EQ(doubleAt(b, 12836), 0.0) << "ConFee";
    EXPECT_EQ(int32At(b, 12844), 0) << "DebtSortOrder";
    EXPECT_EQ(b.substr(12848, 7), std::string("\x06s3cret"));
    EXPECT_EQ(doubleAt(b, 12864), 0.0) << "SaveOrInvest";
    // Unlike the menu choices, extraPaymentSource 2 is written unchanged, as a four-byte integer.
    EXPECT_EQ(int32At(b, 12872), 2) << "ExtraPaymentSource as the setting";
    // The last 168 bytes of the record, 12876 to 13043, are reserved zeros.
    EXPECT_TRUE(allZero(b, 12876, 13043)) << "reserved";
}

TEST_F(NewPlanOnDisk, DefaultSettingsGiveTheFirstEntryOfEachList) {
    // Value-initialized defaults pick entry 1 of every menu list and source 0, and a due day of 31
    // is kept.
    const std::string b = saveNewPlan({}, {2027, 1, 31});
    EXPECT_EQ(wordAt(b, 88), 31) << "a plan made on the 31st keeps due day 31";
    EXPECT_EQ(wordAt(b, 94), 1);
    EXPECT_EQ(wordAt(b, 105), 1);
    EXPECT_EQ(wordAt(b, 125), 1);
    EXPECT_EQ(wordAt(b, 249), 1);
    EXPECT_EQ(int32At(b, 12872), 0);
    EXPECT_EQ(b[12771], 0);
    EXPECT_TRUE(allZero(b, 7811, 12770)) << "no default extra payments or budget";
}

// A setting outside its list falls back: reduction plan 3, consolidation method -1, rate method 2
// and priority 11 all become 1, and source 7 becomes 0. Priority 10 is still inside its list and
// is stored as 11, so priority settings run from 0 to 10.
TEST(NewPlan, SettingsOutsideTheirListFallBackToTheFirstEntry) {
    NewPlanDefaults defaults;
    defaults.lastReductionPlan = 3;
    defaults.lastConsolidationMethod = -1;
    defaults.lastConsolidationRateMethod = 2;
    defaults.lastPriorityMethod = 11;
    defaults.extraPaymentSource = 7;
    const plan::TClientRec rec = plan::newPlan(defaults, {2027, 5, 1}, "");
    // Unary + turns each stored field into a plain arithmetic value before gtest compares and
    // prints it.
    EXPECT_EQ(+rec.ReductionPlan, 1);
    EXPECT_EQ(+rec.ConMethod, 1);
    EXPECT_EQ(+rec.ConRateKind, 1);
    EXPECT_EQ(+rec.PriorityMethod, 1);
    EXPECT_EQ(+rec.ExtraPaymentSource, 0);

    defaults = {};
    defaults.lastPriorityMethod = 10;
    EXPECT_EQ(+plan::newPlan(defaults, {2027, 5, 1}, "").PriorityMethod, 11);
}

TEST(NewPlan, TextsAreCutToTheirStoredBytes) {
    NewPlanDefaults defaults;
    defaults.obligations[3] = {"Car insurance premium", 95};  // 21 characters
    defaults.budgetItems[0] = {"Café", 10};                   // é is one stored byte
    // Obligation names keep 17 stored bytes and the password 15, so the 21-character password
    // becomes "a-very-long-pas".
    const plan::TClientRec rec = plan::newPlan(defaults, {2027, 5, 1}, "a-very-long-password!");
    EXPECT_EQ(rec.ObligationName[3].bytes(), "Car insurance pre");
    // bytes() gives the stored single-byte form and text() converts it back to UTF-8.
    EXPECT_EQ(rec.BudgetName[0].bytes(), "Caf\xe9");
    EXPECT_EQ(rec.BudgetName[0].text(), "Café");
    EXPECT_EQ(rec.Password.bytes(), "a-very-long-pas");
}

TEST(PlanState, InitializeValuesResetsThePlanVariables) {
    PlanState state;
    state.PlanIndex = 4;
    state.NumDebts = 7;
    state.CurrentDebt = 3;
    state.PlanPassword = "pw";
    state.ActivePlan = plan_testing::namedPlan("Old", 7);
    // Everything the new plan needs comes from the defaults and the date; PlanIndex -1 means the
    // plan belongs to no stored record yet.
    state.InitializeValues({}, {2027, 2, 14});
    EXPECT_EQ(state.PlanIndex, -1);
    EXPECT_EQ(state.NumDebts, 0);
    EXPECT_EQ(state.CurrentDebt, 0);
    EXPECT_EQ(state.PlanPassword, "pw") << "a new plan keeps the password in force";
    EXPECT_EQ(state.SavedPlan.Password.bytes(), "pw");
    EXPECT_EQ(+state.SavedPlan.StartMonth, 2);
    EXPECT_EQ(state.ActivePlan.PlanName.text(), "Old") << "the caller copies SavedPlan";
}

TEST(RemoveDebt, MovesLaterDebtsDownAndEmptiesTheFreedSlot) {
    plan::TClientRec rec = plan_testing::namedPlan("Plan", 3);
    rec.Debts[2].Reserved[0] = 9;
    int numDebts = 3;
    // Debt numbers are 1-based: removing debt 2 moves the entry at index 2 down to index 1 and
    // leaves index 2 as the freed slot.
    plan::removeDebt(rec, numDebts, 2);
    EXPECT_EQ(numDebts, 2);
    EXPECT_EQ(rec.Debts[0].Name.text(), "Debt 1");
    EXPECT_EQ(rec.Debts[1].Name.text(), "Debt 3");
    EXPECT_EQ(+rec.Debts[1].Reserved[0], 9) << "whole entries move";
    const plan::TClientRec fresh = plan::newPlan({}, {2027, 3, 2}, "");
    // Only the first 101 bytes of the slot, up to the reserved area, are compared with an unused
    // slot of a fresh plan; the reserved bytes are checked on their own.
    EXPECT_EQ(std::memcmp(&rec.Debts[2], &fresh.Debts[2], 101), 0) << "slot 3 is empty";
    EXPECT_EQ(+rec.Debts[2].Reserved[0], 9) << "the freed slot keeps its reserved bytes";

    // Debt 3 is now above the count of 2, so the call changes neither the count nor the record.
    plan::removeDebt(rec, numDebts, 3);
    EXPECT_EQ(numDebts, 2) << "no debt 3 any more";
}

TEST(RemoveDebt, DeletingTheOnlyDebtLeavesNoDebtsAfterSaving) {
    testing_support::TempDir dir;
    PlanState state;
    state.SavedPlan = plan_testing::namedPlan("Plan", 1);
    state.ActivePlan = state.SavedPlan;
    state.NumDebts = 1;
    // The debt is removed from ActivePlan only, so SavedPlan still holds it and ChangedData has a
    // difference to see.
    plan::removeDebt(state.ActivePlan, state.NumDebts, 1);
    EXPECT_EQ(state.NumDebts, 0);
    EXPECT_TRUE(state.ChangedData()) << "seen through the debt slot";
    // The save writes DebtCount from NumDebts, 0, and copies what was written into SavedPlan, so
    // the emptied slot 0 shows there with its PayDay default of 1.
    ASSERT_TRUE(
        plan::PlanFileStore((dir / "d.dat").string()).SaveAClient(state, true, "Zelvane").ok());
    EXPECT_EQ(+state.SavedPlan.DebtCount, 0);
    EXPECT_EQ(state.SavedPlan.Debts[0].Name.bytes(), "");
    EXPECT_EQ(+state.SavedPlan.Debts[0].PayDay, 1);
}

}  // namespace
