/*
 * Checks the conversion of plan records from two earlier file formats into the current record: the
 * oldest layout of 5716-byte records and the 3.x layout of 13360 bytes. Field tests build an old
 * record offset by offset with OldRecordBytes, use a fill byte to tell read bytes from unread
 * ones, and compare every converted field. File tests run ConvertDebts3Dat and ConvertDebtsDat on
 * whole files. The ConvertOldData tests drive the search of folders and the yes/no offer, with the
 * expected message boxes and their answers queued on ScriptedMessageBoxes in the order they must
 * appear.
 */
#include "plan/old_data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "old_data_fixtures.h"
#include "plan/convert_old_data.h"
#include "plan_test_helpers.h"
#include "platform/safe_file_write.h"
#include "scripted_message_boxes.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using namespace old_data_testing;
using plan::TClientRec;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testing_support::readFile;
using testing_support::writeFile;

// Copies record k of a converted file into a TClientRec byte for byte so its fields can be read by
// name; this depends on the record being exactly kClientRecSize bytes of plain data.
TClientRec recordOf(const std::string& file, int k) {
    TClientRec rec;
    std::memcpy(&rec, plan_testing::recordAt(file, k).data(), plan::kClientRecSize);
    return rec;
}

TEST(OldestFormat, EveryFieldFromItsOffset) {
    // Every byte the test does not set is 0x77, so a field taken from the wrong offset, or filler
    // carried into the result, shows up as a wrong value.
    OldRecordBytes old(kOldestSize, '\x77');
    old.text(0, "1.0")
        .text(6, "Ann Example")
        .text(47, "Bob Planner")
        .word(88, 15)
        .word(90, 4)
        .word(92, 1998)
        .word(94, 3)
        .byte(96, 1)
        .number(97, 125.5)
        .word(105, 2)
        .word(107, 48)
        .number(109, 310.25)
        .number(117, 9.75)
        .word(125, 2)
        .text(127, "My Report")
        .text(188, "Family plan")
        .word(249, 6);
    // oldestDebt(1) = 152 + 99 = 251: in this format the debts start where the current record
    // keeps DebtCount, so the converter counts debts instead of reading a count.
    const std::size_t d = oldestDebt(1);
    // An oldest-format debt is 99 bytes with the same offsets as a current slot up to RateKind at
    // d + 97; it has no pay day, which the conversion sets to 1.
    old.text(d, "Visa card")
        .byte(d + 21, 1)
        .number(d + 22, 2.5)
        .byte(d + 30, 9)
        .number(d + 31, 80)
        .number(d + 39, 1500.75)
        .number(d + 47, 18.9)
        .word(d + 95, 4)
        .word(d + 97, 3);
    for (int i = 0; i < 5; ++i)
        old.number(d + 55 + 8 * static_cast<std::size_t>(i), 100.0 + i);
    // An empty name in slot 2 ends the debt list, which gives DebtCount 1.
    old.byte(oldestDebt(2), 0);
    // The words at 5505 and 5507 become YearEnd and MonthlyDateFormat; the seven bytes 5509 to
    // 5515 map in order onto DisplayCents through RptTimeSave, which the distinct values 9 to 15
    // make visible.
    old.word(5505, 2).word(5507, 7);
    for (std::size_t at = 5509; at <= 5515; ++at)
        old.byte(at, static_cast<std::uint8_t>(at - 5500));  // 9..15, each its own value

    const TClientRec rec = plan::convertOldestRecord(old.bytes());

    // The converted record takes version 4.0 whatever the old text was, "1.0" here.
    EXPECT_EQ(rec.Version.bytes(), "4.0");
    EXPECT_EQ(rec.ProvidedFor.bytes(), "Ann Example");
    EXPECT_EQ(rec.ProvidedBy.bytes(), "Bob Planner");
    EXPECT_EQ(+rec.ConDayDue, 15);
    EXPECT_EQ(+rec.StartMonth, 4);
    EXPECT_EQ(+rec.StartYear, 1998);
    EXPECT_EQ(+rec.ReductionPlan, 3);
    EXPECT_EQ(+rec.UseMinimumPayment, 1);
    EXPECT_EQ(+rec.ExtraPayment, 125.5);
    EXPECT_EQ(+rec.ConMethod, 2);
    EXPECT_EQ(+rec.ConMonthsInLoan, 48);
    EXPECT_EQ(+rec.ConMonthlyPayment, 310.25);
    EXPECT_EQ(+rec.ConNewRate, 9.75);
    EXPECT_EQ(+rec.ConRateKind, 2);
    EXPECT_EQ(rec.ReportTitle.bytes(), "My Report");
    EXPECT_EQ(rec.PlanName.bytes(), "Family plan");
    EXPECT_EQ(+rec.PriorityMethod, 6);
    EXPECT_EQ(+rec.DebtCount, 1);

    const plan::TDebtRec& debt = rec.Debts[0];
    EXPECT_EQ(debt.Name.bytes(), "Visa card");
    EXPECT_EQ(+debt.MinPayIsPercent, 1);
    EXPECT_EQ(+debt.MinPayment, 2.5);
    EXPECT_EQ(+debt.SpareByte, 9);
    EXPECT_EQ(+debt.CurrentPayment, 80);
    EXPECT_EQ(+debt.Balance, 1500.75);
    EXPECT_EQ(+debt.Rate, 18.9);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(+debt.LegacyValues[i], 100.0 + i);
    EXPECT_EQ(+debt.Priority, 4);
    EXPECT_EQ(+debt.RateKind, 3);
    EXPECT_EQ(+debt.PayDay, 1);
    for (std::uint8_t b : debt.Reserved)
        EXPECT_EQ(b, 0);

    // Fields the oldest record does not supply come out as a new plan's values: 24 months, no
    // schedule or budget lines, no income and source 0.
    EXPECT_EQ(+rec.TimedMonths, 24.0);
    for (int m = 0; m < plan::kScheduleMonths; ++m)
        ASSERT_EQ(+rec.VariableExtra[m], 0);
    for (int i = 0; i < plan::kBudgetLines; ++i) {
        EXPECT_EQ(+rec.ObligationName[i].length, 0);
        EXPECT_EQ(+rec.ObligationAmount[i], 0);
        EXPECT_EQ(+rec.BudgetName[i].length, 0);
        EXPECT_EQ(+rec.BudgetAmount[i], 0);
    }
    EXPECT_EQ(+rec.BudgetAutoCalc, 0);
    EXPECT_EQ(+rec.MonthlyIncome, 0);
    EXPECT_EQ(+rec.SaveOrInvest, 0);
    EXPECT_EQ(+rec.ExtraPaymentSource, 0);
    // The four margins are 0.5 each, a value the 0x77 filler could not produce.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(+rec.LegacyMargins[i], 0.5);

    EXPECT_EQ(+rec.YearEnd, 2);
    EXPECT_EQ(+rec.MonthlyDateFormat, 7);
    EXPECT_EQ(+rec.DisplayCents, 9);
    EXPECT_EQ(+rec.CumulativeValues, 10);
    EXPECT_EQ(+rec.RptSummary, 11);
    EXPECT_EQ(+rec.RptMonthPayOnly, 12);
    EXPECT_EQ(+rec.RptMonthPayBal, 13);
    EXPECT_EQ(+rec.RptMoneySave, 14);
    EXPECT_EQ(+rec.RptTimeSave, 15);
    // These settings do not come from the old bytes: DailyDateFormat 1, DaysBefore 7, and fixed on
    // or off values for BoxedGrid, the overview and the other reports.
    EXPECT_EQ(+rec.DailyDateFormat, 1);
    EXPECT_EQ(+rec.DaysBefore, 7);
    EXPECT_EQ(+rec.BoxedGrid, 1);
    EXPECT_EQ(+rec.RptOverview, 1);
    EXPECT_EQ(rec.RptDailyPayOnly + rec.RptDailyPayBal + rec.RptCalendar + rec.RptPrincInt, 0);
    EXPECT_EQ(+rec.ConRptSchedule, 1);
    EXPECT_EQ(+rec.ConRptSummary, 1);
    EXPECT_EQ(+rec.ConRptGraph, 0);
    EXPECT_EQ(+rec.ConFee, 0);
    EXPECT_EQ(+rec.DebtSortOrder, 0);
    EXPECT_EQ(+rec.Password.length, 0);
    for (std::uint8_t b : rec.Reserved)
        EXPECT_EQ(b, 0);
}

TEST(OldestFormat, DebtCountStopsAtTheFirstEmptyNameAndNamesKeep17Characters) {
    const TClientRec rec = plan::convertOldestRecord(
        oldestRecord("Gap", {"Twenty characters!!!", "Car", "House", "", "Boat"}));
    EXPECT_EQ(+rec.DebtCount, 3);
    // The 20-character name keeps its first 17 characters, the width of a current debt name.
    EXPECT_EQ(rec.Debts[0].Name.bytes(), "Twenty characters");
    EXPECT_EQ(+rec.Debts[0].Name.length, 17);
    EXPECT_EQ(rec.Debts[2].Name.bytes(), "House");
    // The slot behind the gap is empty, as every slot above the count.
    for (int k : {3, 4, 49}) {
        EXPECT_EQ(+rec.Debts[k].Name.length, 0) << k;
        EXPECT_EQ(+rec.Debts[k].Priority, 1);
        EXPECT_EQ(+rec.Debts[k].RateKind, 1);
        EXPECT_EQ(+rec.Debts[k].PayDay, 1);
        EXPECT_EQ(+rec.Debts[k].Balance, 0);
    }
    std::initializer_list<const char*> fifty = {
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
        "r", "s", "t", "u", "v", "w", "x", "y", "z", "A", "B", "C", "D", "E", "F", "G", "H",
        "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X"};
    // With no empty name the count reaches all 50 slots.
    EXPECT_EQ(+plan::convertOldestRecord(oldestRecord("Full", fifty)).DebtCount, 50);
}

TEST(Debts3Format, EveryFieldFromItsOffset) {
    // Filler 0x33 again marks bytes not set, which matters for the reserved bytes checked below.
    OldRecordBytes old(kDebts3Size, '\x33');
    // The first 253 bytes use the same offsets as the current record, with the debt count word at
    // 251.
    old.text(0, "3.5").text(6, "For").text(47, "By").word(88, 9).word(90, 11).word(92, 2003);
    old.word(94, 2).byte(96, 1).number(97, 42).word(105, 3).word(107, 120).number(109, 999.5);
    old.number(117, 6.5).word(125, 1).text(127, "Title").text(188, "Three").word(249, 10);
    old.word(251, 2);
    // All 50 slots are filled though the count says 2, so the loop below proves the converter
    // copies every slot, not only the counted ones.
    for (int k = 1; k <= 50; ++k) {
        const std::size_t d = debts3Debt(k);
        old.text(d, "Debt " + std::to_string(k)).byte(d + 21, 0).number(d + 22, k).byte(d + 30, 0);
        old.number(d + 31, 10.0 * k).number(d + 39, 100.0 * k).number(d + 47, 1.5).word(d + 95, k);
        old.word(d + 97, 2).word(d + 99, 20);
        for (int i = 0; i < 5; ++i)
            old.number(d + 55 + 8 * static_cast<std::size_t>(i), 0);
    }
    // From 7803 the layout follows the current record: TimedMonths, then the extra payment
    // schedule, here 120 months of 8 bytes instead of 360.
    old.number(7803, 36.0);
    for (int m = 0; m < 120; ++m)
        old.number(7811 + 8 * static_cast<std::size_t>(m), m + 0.5);
    // Twenty obligation and budget lines, names of 18 bytes and amounts of 8 laid end to end: 8771
    // + 360 = 9131, 9131 + 160 = 9291, 9291 + 360 = 9651, and 9651 + 160 = 9811, the budget byte.
    for (std::size_t i = 0; i < 20; ++i) {
        old.text(8771 + 18 * i, "Oblig " + std::to_string(i + 1));
        old.number(9131 + 8 * i, 10.0 + static_cast<double>(i));
        old.text(9291 + 18 * i, "Budget " + std::to_string(i + 1));
        old.number(9651 + 8 * i, 20.0 + static_cast<double>(i));
    }
    old.byte(9811, 0).number(9812, 4200);
    // Margins 0.25, 0.5, 0.75 and 1.0 at 13096 onward, so the last one reads 1.0.
    for (std::size_t i = 0; i < 4; ++i)
        old.number(13096 + 8 * i, 0.25 * static_cast<double>(i + 1));
    // The words at 13128, 13130, 13132 and 13137 become YearEnd, DailyDateFormat, DaysBefore and
    // MonthlyDateFormat. The 13 bytes from 13139 get the values 20 to 32, so each report flag
    // shows the byte it came from, RptOverview first and ConRptGraph last.
    old.word(13128, 2).word(13130, 14).word(13132, 3).byte(13134, 0).byte(13135, 1).byte(13136, 0);
    old.word(13137, 12);
    for (std::size_t i = 0; i < 13; ++i)
        old.byte(13139 + i, static_cast<std::uint8_t>(20 + i));
    // ConFee is a double at 13152, DebtSortOrder a four-byte integer at 13160, and the password
    // text starts at 13164.
    old.number(13152, 75).int32(13160, 5).text(13164, "secret");

    const TClientRec rec = plan::convertDebts3Record(old.bytes());

    EXPECT_EQ(rec.Version.bytes(), "4.0");
    EXPECT_EQ(rec.ProvidedFor.bytes(), "For");
    EXPECT_EQ(rec.ProvidedBy.bytes(), "By");
    EXPECT_EQ(+rec.StartYear, 2003);
    EXPECT_EQ(+rec.ConMonthlyPayment, 999.5);
    EXPECT_EQ(rec.PlanName.bytes(), "Three");
    EXPECT_EQ(+rec.PriorityMethod, 10);
    EXPECT_EQ(+rec.DebtCount, 2);
    for (int k = 1; k <= 50; ++k) {
        const plan::TDebtRec& d = rec.Debts[k - 1];
        ASSERT_EQ(d.Name.bytes(), "Debt " + std::to_string(k));
        EXPECT_EQ(+d.Balance, 100.0 * k);
        EXPECT_EQ(+d.Priority, k);
        EXPECT_EQ(+d.PayDay, 20);
        for (std::uint8_t b : d.Reserved)
            ASSERT_EQ(b, 0);  // the old reserved bytes (0x33 here) are not carried over
    }
    EXPECT_EQ(+rec.TimedMonths, 36.0);
    // Only 120 months exist in the old record, so months 120 to 359 come out zero.
    EXPECT_EQ(+rec.VariableExtra[0], 0.5);
    EXPECT_EQ(+rec.VariableExtra[119], 119.5);
    for (int m = 120; m < 360; ++m)
        ASSERT_EQ(+rec.VariableExtra[m], 0);
    EXPECT_EQ(rec.ObligationName[19].bytes(), "Oblig 20");
    EXPECT_EQ(+rec.ObligationAmount[19], 29.0);
    EXPECT_EQ(rec.BudgetName[0].bytes(), "Budget 1");
    EXPECT_EQ(+rec.BudgetAmount[19], 39.0);
    for (int i = 20; i < 40; ++i) {
        EXPECT_EQ(+rec.ObligationName[i].length, 0);
        EXPECT_EQ(+rec.ObligationAmount[i], 0);
        EXPECT_EQ(+rec.BudgetName[i].length, 0);
        EXPECT_EQ(+rec.BudgetAmount[i], 0);
    }
    EXPECT_EQ(+rec.BudgetAutoCalc, 0);
    EXPECT_EQ(+rec.MonthlyIncome, 4200);
    EXPECT_EQ(+rec.SaveOrInvest, 0);
    // Source 2 here follows from the budget byte 0 and a positive month 120, 119.5; the next test
    // spells out the rule.
    EXPECT_EQ(+rec.ExtraPaymentSource, 2);
    EXPECT_EQ(+rec.LegacyMargins[3], 1.0);
    EXPECT_EQ(+rec.YearEnd, 2);
    EXPECT_EQ(+rec.DailyDateFormat, 14);
    EXPECT_EQ(+rec.DaysBefore, 3);
    EXPECT_EQ(+rec.BoxedGrid, 1);
    EXPECT_EQ(+rec.MonthlyDateFormat, 12);
    EXPECT_EQ(+rec.RptOverview, 20);
    EXPECT_EQ(+rec.RptPrincInt, 29);
    EXPECT_EQ(+rec.ConRptGraph, 32);
    EXPECT_EQ(+rec.ConFee, 75);
    EXPECT_EQ(+rec.DebtSortOrder, 5);
    EXPECT_EQ(rec.Password.bytes(), "secret");
    for (std::uint8_t b : rec.Reserved)
        EXPECT_EQ(b, 0);
}

TEST(Debts3Format, ExtraPaymentSourceAndOldVersions) {
    struct Case {
        std::uint8_t budgetByte;
        double variablePayment;  // month 120
        std::int32_t source;
    } cases[] = {{0, 0, 0}, {0, 15, 2}, {1, 15, 1}, {1, 0, 1}, {0, -5, 0}};
    for (const Case& c : cases) {
        OldRecordBytes old(kDebts3Size);
        old.byte(9811, c.budgetByte).number(7811 + 8 * 119, c.variablePayment);
        const TClientRec rec = plan::convertDebts3Record(old.bytes());
        EXPECT_EQ(+rec.ExtraPaymentSource, c.source)
            << int(c.budgetByte) << " " << c.variablePayment;
        // BudgetAutoCalc is the old byte copied unchanged.
        EXPECT_EQ(+rec.BudgetAutoCalc, c.budgetByte);
    }
    // Below 3.2 the sort order and password bytes are not trusted; from 3.2 they are kept.
    for (const auto& [version, kept] : {std::pair{"3.1", false}, {"3.2", true}, {"4.0", true}}) {
        OldRecordBytes old(kDebts3Size);
        // Version "3.1" reads as a number below 3.2, so the sort order 3 and the password "pw"
        // come out as 0 and empty, while "3.2" and "4.0" keep them.
        old.text(0, version).int32(13160, 3).text(13164, "pw");
        const TClientRec rec = plan::convertDebts3Record(old.bytes());
        EXPECT_EQ(rec.Password.bytes(), kept ? "pw" : "") << version;
        EXPECT_EQ(+rec.DebtSortOrder, kept ? 3 : 0) << version;
    }
}

class ConvertFileTest : public ::testing::Test {
  protected:
    // The current data file the conversions write into, in the same temporary folder as the old
    // files.
    std::string data() const { return (dir / "Debts4.dat").string(); }
    testing_support::TempDir dir;
};

TEST_F(ConvertFileTest, WritesEveryWholeRecordInTheOldOrder) {
    // The 500 trailing bytes are less than one record and are skipped, so three records are
    // written in file order.
    writeFile(dir / "DEBTS3.DAT", debts3Record("First") + debts3Record("Second") +
                                      debts3Record("Third") +
                                      std::string(500, '\x01'));  // a partial record at the end
    const plan::ConversionResult result =
        plan::ConvertDebts3Dat((dir / "DEBTS3.DAT").string(), data());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.records, 3);
    const std::string file = readFile(data());
    ASSERT_EQ(file.size(), 3 * plan::kClientRecSize);
    EXPECT_EQ(plan_testing::nameAt(file, 0), "First");
    EXPECT_EQ(plan_testing::nameAt(file, 2), "Third");
    // debts3Record names its first debt "Old 1", found in record 1 after conversion.
    EXPECT_EQ(recordOf(file, 1).Debts[0].Name.bytes(), "Old 1");
    // perms::all masks off everything but the permission bits before the comparison.
    EXPECT_EQ(fs::status(data()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ConvertFileTest, NothingIsWrittenWithoutRecordsOrOverAnExistingFile) {
    // One byte short of a record holds no whole record: the conversion succeeds with zero records
    // and creates no data file.
    writeFile(dir / "DEBTS.DAT", std::string(kOldestSize - 1, '\0'));
    plan::ConversionResult result = plan::ConvertDebtsDat((dir / "DEBTS.DAT").string(), data());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.records, 0);
    EXPECT_FALSE(fs::exists(data()));

    writeFile(dir / "DEBTS.DAT", oldestRecord("Old", {"Car"}));
    writeFile(data(), plan_testing::dataFileOf(1));
    // An existing data file is not overwritten: the conversion fails and the file keeps its bytes.
    result = plan::ConvertDebtsDat((dir / "DEBTS.DAT").string(), data());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(readFile(data()), plan_testing::dataFileOf(1));

    // A write that fails leaves no data file behind.
    fs::remove(data());
    // The first write fails with the no-space error reported below.
    platform::failNthWrite(1);
    result = plan::ConvertDebtsDat((dir / "DEBTS.DAT").string(), data());
    // The hook is cleared straight away so later writes in the test process are not affected.
    platform::setWriteFaultHook({});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "No space left on device");
    EXPECT_FALSE(fs::exists(data()));
}

class ConvertOldDataTest : public ConvertFileTest {
  protected:
    // Program folders end in a slash; the data file sits in the test folder itself, the first
    // place searched.
    plan::OldDataConversion conversion() const {
        plan::OldDataConversion c;
        c.dataFilePath = data();
        c.programFolder = (dir / "program/").string();
        c.programFilesFolder = (dir / "opt/").string();
        c.displayName = "Zelvane";
        return c;
    }
    // The question text, with CR LF line breaks and the path on an indented line.
    static std::string offer(const std::string& path) {
        return "A database of debts from a previous version of Zelvane has been found in the "
               "file:\r\n  " +
               path + "\r\n\r\nWould you like to convert and load it into Zelvane?";
    }
    // The offer as the program asks it, and the error it shows.
    bool convert(const plan::OldDataConversion& c) {
        // ConvertOldData asks through the callback, here a Yes/No box where Yes means convert; an
        // error comes back in the outcome instead of being shown, so the test shows it as the
        // program would.
        const plan::OldDataOutcome outcome =
            plan::ConvertOldData(c, [this](const platform::BoxMessage& o) {
                return platform::ask(boxes, o.caption, o.text, MsgButtons::YesNo, o.icon) ==
                       MsgAnswer::Yes;
            });
        if (outcome.error)
            platform::showMessage(boxes, *outcome.error);
        return outcome.converted;
    }
    testing_support::ScriptedMessageBoxes boxes;
};

TEST_F(ConvertOldDataTest, OffersTheNewerFormatFirstAndTheOtherAfterNo) {
    fs::create_directories(dir / "program");
    // The offer names the file as it is on disk, in lower case, so the search matches file names
    // without regard to case.
    const fs::path debts3 = dir / "program/debts3.dat";  // as copied from Windows media
    const fs::path oldest = dir / "program/DEBTS.DAT";
    writeFile(debts3, debts3Record("Three"));
    writeFile(oldest, oldestRecord("Oldest A", {"Car"}) + oldestRecord("Oldest B", {"Boat"}));

    // Answering No to the newer-format file moves on to the oldest-format file, and Yes there
    // converts both of its records.
    boxes.expect("Convert", offer(debts3.string()), MsgIcon::Question, MsgAnswer::No);
    boxes.expect("Convert", offer(oldest.string()), MsgIcon::Question, MsgAnswer::Yes);
    EXPECT_TRUE(convert(conversion()));
    const std::string file = readFile(data());
    ASSERT_EQ(file.size(), 2 * plan::kClientRecSize);
    EXPECT_EQ(plan_testing::nameAt(file, 0), "Oldest A");
    EXPECT_EQ(plan_testing::nameAt(file, 1), "Oldest B");
    // front() is the first box shown, the first offer.
    EXPECT_EQ(boxes.shown().front().buttons, MsgButtons::YesNo);
}

TEST_F(ConvertOldDataTest, DataFolderIsSearchedFirstAndEachPlaceOnce) {
    // The third argument, "program/../", makes the program files folder the test folder itself.
    const auto candidates = plan::oldDataCandidates(data(), (dir / "program/").string(),
                                                    (dir / "program/../").string());
    // Only the first two entries are checked by position: the data folder's DEBTS3.DAT before its
    // DEBTS.DAT.
    ASSERT_GE(candidates.size(), 4u);
    EXPECT_EQ(candidates[0].path, (dir / "DEBTS3.DAT").string());
    EXPECT_EQ(candidates[0].format, plan::OldFormat::Debts3);
    EXPECT_EQ(candidates[1].path, (dir / "DEBTS.DAT").string());
    EXPECT_EQ(candidates[1].format, plan::OldFormat::Oldest);
    // The program files folder is the program folder's parent here: "debt/DEBTS3.DAT" is
    // reached both ways and listed once.
    int debtFolder = 0;
    // Counts the entries naming one file reachable through both folders, to show duplicates are
    // removed.
    for (const auto& c : candidates)
        debtFolder += c.path == (dir / "debt/DEBTS3.DAT").string();
    EXPECT_EQ(debtFolder, 1);
}

TEST_F(ConvertOldDataTest, FailedReadShowsTheErrorWritesNothingAndAsksAgainLater) {
    writeFile(dir / "DEBTS3.DAT", debts3Record("A") + debts3Record("B"));
    plan::OldDataConversion c = conversion();
    // A reader that returns a non-empty error string fails even after handing back part of the
    // file, and nothing is written from those bytes.
    c.reader = [](const std::string&, std::string& bytes) {
        bytes = debts3Record("A");  // part of the file came in
        return std::string("Input/output error");
    };
    boxes.expect("Convert", offer((dir / "DEBTS3.DAT").string()), MsgIcon::Question,
                 MsgAnswer::Yes);
    boxes.expect("Zelvane Conversion Error",
                 "Zelvane was unable to convert the debt data contained in the file:\r\n  " +
                     (dir / "DEBTS3.DAT").string() + "\r\n\r\ndue to the error: Input/output error",
                 MsgIcon::Warning);
    EXPECT_FALSE(convert(c));
    EXPECT_FALSE(fs::exists(data()));

    // A failure is not remembered: the next call offers the same file again and, with the default
    // reader, converts both records.
    boxes.expect("Convert", offer((dir / "DEBTS3.DAT").string()), MsgIcon::Question,
                 MsgAnswer::Yes);
    EXPECT_TRUE(convert(conversion()));
    EXPECT_EQ(readFile(data()).size(), 2 * plan::kClientRecSize);
}

TEST_F(ConvertOldDataTest, NoOldFileNoQuestion) {
    // With no old file in any searched place, no box is shown and nothing is converted.
    EXPECT_FALSE(convert(conversion()));
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
