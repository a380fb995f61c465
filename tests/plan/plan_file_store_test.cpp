/*
 * Checks PlanFileStore, which keeps plans as records of kClientRecSize bytes laid end to end in
 * one data file, and how each call updates PlanState. Tests build files from known records with
 * dataFileOf and namedPlan, then save, list, load and delete, comparing bytes with recordAt and
 * bytesOf. SavedPlan holds the record as last written or read, ActivePlan the copy being edited,
 * and PlanIndex the record the open plan belongs to, -1 for none. Failure tests cap the file size
 * or kill a child process during saves to show the old file survives whole and no temporary file
 * is left.
 */
#include "plan/plan_file_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "child_process.h"
#include "plan/record_repair.h"
#include "plan_test_helpers.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using plan::DeleteResult;
using plan::LoadResult;
using plan::PlanFileStore;
using plan::PlanState;
using plan::TClientRec;
using plan_testing::bytesOf;
using plan_testing::dataFileOf;
using plan_testing::nameAt;
using plan_testing::namedPlan;
using plan_testing::recordAt;
using platform::BoxMessage;
using platform::MsgIcon;
using testing_support::readFile;
using testing_support::writeFile;

constexpr std::size_t kRec = plan::kClientRecSize;

class PlanFileStoreTest : public ::testing::Test {
  protected:
    std::string path() const { return (dir / "Debts4.dat").string(); }
    PlanFileStore store() const { return PlanFileStore(path()); }
    // Each entry as "recordNumber:planName", so order, numbering and duplicates show in one
    // comparison.
    std::vector<std::string> listedNames() const {
        std::vector<std::string> names;
        for (const auto& e : store().LoadInClients().value) {
            names.push_back(std::to_string(e.recordNumber) + ":" + e.planName);
        }
        return names;
    }
    // A state whose active plan is `rec`, as after editing a plan stored at `index`.
    static PlanState editing(const TClientRec& rec, int index) {
        PlanState s;
        s.SavedPlan = rec;
        s.ActivePlan = rec;
        s.PlanIndex = index;
        // NumDebts, not ActivePlan.DebtCount, is the count a save writes.
        s.NumDebts = rec.DebtCount;
        return s;
    }

    testing_support::TempDir dir;
};

TEST_F(PlanFileStoreTest, SavingANewPlanWithoutADataFileCreatesOneRecord) {
    PlanState s = editing(namedPlan("Family budget", 2), -1);
    // The stale version 3.1 and DebtCount 0 are overwritten: the save stamps 4.0 and writes
    // DebtCount 2 from NumDebts.
    s.ActivePlan.Version.setBytes("3.1");
    s.ActivePlan.DebtCount = 0;
    ASSERT_TRUE(store().SaveAClient(s, true, "Zelvane").ok());

    const std::string file = readFile(path());
    ASSERT_EQ(file.size(), kRec);
    EXPECT_EQ(s.PlanIndex, 0);
    EXPECT_EQ(file.substr(0, 4),
              "\x03"
              "4.0");
    EXPECT_EQ(file[251], 2) << "DebtCount comes from NumDebts";
    EXPECT_EQ(file, bytesOf(s.SavedPlan)) << "SavedPlan is what was written";
    EXPECT_FALSE(s.ChangedData());
    EXPECT_EQ(fs::status(path()).permissions(), fs::perms(0600));
}

TEST_F(PlanFileStoreTest, SaveWritesInPlaceAndSaveAsAppends) {
    writeFile(path(), dataFileOf(3));
    PlanState s = editing(namedPlan("Plan 1"), 1);
    s.ActivePlan.ExtraPayment = 75;
    // false saves in place at PlanIndex 1, leaving records 0 and 2 untouched; true appends and
    // moves PlanIndex to the new record, 3.
    ASSERT_TRUE(store().SaveAClient(s, false, "Zelvane").ok());
    std::string file = readFile(path());
    ASSERT_EQ(file.size(), 3 * kRec);
    EXPECT_EQ(recordAt(file, 1), bytesOf(s.ActivePlan));
    EXPECT_EQ(recordAt(file, 0), recordAt(dataFileOf(3), 0));
    EXPECT_EQ(recordAt(file, 2), recordAt(dataFileOf(3), 2));

    s.ActivePlan.PlanName.setText("Plan 1 copy");
    ASSERT_TRUE(store().SaveAClient(s, true, "Zelvane").ok());
    EXPECT_EQ(s.PlanIndex, 3);
    file = readFile(path());
    EXPECT_EQ(listedNames(),
              (std::vector<std::string>{"0:Plan 0", "1:Plan 1", "2:Plan 2", "3:Plan 1 copy"}));
}

TEST_F(PlanFileStoreTest, InPlaceSaveBeyondTheEndAppendsInsteadOfLeavingAGap) {
    writeFile(path(), dataFileOf(2));
    // Index 9 lies beyond a two-record file, so the in-place save appends as record 2 and
    // PlanIndex follows it.
    PlanState s = editing(namedPlan("Far away"), 9);
    ASSERT_TRUE(store().SaveAClient(s, false, "Zelvane").ok());
    EXPECT_EQ(s.PlanIndex, 2);
    EXPECT_EQ(fs::file_size(path()), 3 * kRec);
}

TEST_F(PlanFileStoreTest, TrailingPartialRecordIsIgnoredAndDroppedOnTheNextWrite) {
    writeFile(path(), dataFileOf(2) + std::string(100, '\x7f'));
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"0:Plan 0", "1:Plan 1"}));

    PlanState s;
    // The 100 trailing bytes are not a record: index 2 falls back to record 0.
    EXPECT_EQ(store().GetTheClient(1, s, plan_testing::freshPlan()), LoadResult::Loaded);
    EXPECT_EQ(s.ActivePlan.PlanName.text(), "Plan 1");
    EXPECT_EQ(store().GetTheClient(2, s, plan_testing::freshPlan()), LoadResult::LoadedRecordZero);

    s.ActivePlan = namedPlan("New");
    // Appending writes after the two whole records and drops the 100 partial bytes, so the new
    // plan is record 2 of a three-record file.
    const auto saved = store().SaveAClient(s, true, "Zelvane");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(s.PlanIndex, 2);
    EXPECT_EQ(fs::file_size(path()), 3 * kRec);
    // The dropped bytes were kept beside the file first, and the user is told where.
    ASSERT_TRUE(saved.notice.has_value());
    EXPECT_EQ(saved.notice->caption, "Zelvane Warning");
    int sideFiles = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename();
        // Side files are recognized only by the "Debts4.dat.partial-" prefix; exactly one must
        // hold the dropped bytes.
        if (name.rfind("Debts4.dat.partial-", 0) != 0)
            continue;
        ++sideFiles;
        EXPECT_EQ(readFile(entry.path()), std::string(100, '\x7f'));
        EXPECT_NE(saved.notice->text.find(entry.path().string()), std::string::npos);
    }
    EXPECT_EQ(sideFiles, 1);
}

TEST_F(PlanFileStoreTest, ListingAMissingFileGivesAnEmptyList) {
    EXPECT_TRUE(store().LoadInClients().value.empty());
    // A folder at the data file's path is listed as empty, like a missing file.
    fs::create_directories(path());
    EXPECT_TRUE(store().LoadInClients().value.empty()) << "a folder in the file's place";
}

TEST_F(PlanFileStoreTest, PlanNamesAreListedAsUtf8AndDuplicatesAreKept) {
    TClientRec a = namedPlan("Müller");
    TClientRec b = namedPlan("Müller");
    b.ExtraPayment = 5;
    writeFile(path(), bytesOf(a) + bytesOf(b));
    // The name is stored one byte per character, so ü takes one byte while the list gives it back
    // as UTF-8.
    EXPECT_EQ(readFile(path())[189], '\x4d');
    EXPECT_EQ(readFile(path())[190], '\xfc') << "stored as Windows-1252";
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"0:Müller", "1:Müller"}));
    PlanState s;
    ASSERT_EQ(store().GetTheClient(1, s, plan_testing::freshPlan()), LoadResult::Loaded);
    EXPECT_EQ(+s.ActivePlan.ExtraPayment, 5);
}

TEST_F(PlanFileStoreTest, LoadingTakesPasswordAndDebtCountFromTheRecord) {
    TClientRec rec = namedPlan("Plan", 3);
    rec.Password.setText("Secret");
    rec.DebtSortOrder = 2;
    writeFile(path(), bytesOf(namedPlan("First")) + bytesOf(rec));
    PlanState s;
    s.PlanIndex = 1;
    ASSERT_EQ(store().GetTheClient(1, s, plan_testing::freshPlan()), LoadResult::Loaded);
    EXPECT_EQ(s.PlanIndex, 1);
    EXPECT_EQ(s.NumDebts, 3);
    // Loading takes PlanPassword from the record and NumDebts from its DebtCount.
    EXPECT_EQ(s.PlanPassword, "Secret");
    EXPECT_EQ(+s.ActivePlan.DebtSortOrder, 2) << "a 4.0 record is not repaired";
    EXPECT_EQ(bytesOf(s.SavedPlan), bytesOf(rec));
    EXPECT_EQ(bytesOf(s.ActivePlan), bytesOf(rec));
}

TEST_F(PlanFileStoreTest, ADamagedDebtCountIsLimitedToTheFiftySlots) {
    TClientRec rec = namedPlan("Damaged");
    rec.DebtCount = 777;
    writeFile(path(), bytesOf(rec));
    PlanState s;
    ASSERT_EQ(store().GetTheClient(0, s, plan_testing::freshPlan()), LoadResult::Loaded);
    // A stored count of 777 is limited to the 50 debt slots, so NumDebts never indexes past the
    // array.
    EXPECT_EQ(s.NumDebts, 50);
}

TEST_F(PlanFileStoreTest, ADamagedRecordLoadsRepairedAndTheFileWaitsForASave) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::function<void(TClientRec&)> damage;
        std::vector<std::string> fields;
    } cases[] = {
        {"NaN amounts",
         [&](TClientRec& r) {
             r.Debts[0].Balance = nan;
             r.TimedMonths = nan;
         },
         {"Debt 1 Balance", "Months To Pay"}},
        {"choices out of their lists",
         [](TClientRec& r) {
             // Set in another order than reported: the repair list follows the record's field
             // order, Start Month at offset 90 before Reduction Plan at 94 and Priority Method at
             // 249.
             r.ReductionPlan = 65535;
             r.PriorityMethod = 12;
             r.StartMonth = 13;
         },
         {"Start Month", "Reduction Plan", "Priority Method"}},
        {"a text length beyond its field",
         [](TClientRec& r) { r.ProvidedBy.length = 255; },
         {"Provided By"}},
        {"a pay day and a sort order",
         [](TClientRec& r) {
             // A pay day of 0 and sort order 9 lie outside their ranges.
             r.Debts[1].PayDay = 0;
             r.DebtSortOrder = 9;
         },
         {"Debt 2 Pay Date", "Sort Order"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TClientRec damaged = namedPlan("Damaged", 2);
        c.damage(damaged);
        const std::string stored = bytesOf(namedPlan("First")) + bytesOf(damaged);
        writeFile(path(), stored);

        PlanState s;
        s.PlanIndex = 1;
        // Loading repairs both SavedPlan and ActivePlan, lists each repair in RepairsOnLoad and
        // writes nothing; ChangedData still reports a change because the file differs.
        ASSERT_EQ(store().GetTheClient(1, s, plan_testing::freshPlan()), LoadResult::Loaded);
        std::vector<std::string> named;
        for (const plan::FieldRepair& r : s.RepairsOnLoad)
            named.push_back(r.field);
        EXPECT_EQ(named, c.fields);
        EXPECT_TRUE(plan::recordDamage(s.ActivePlan).empty()) << "nothing damaged is shown";
        EXPECT_EQ(bytesOf(s.SavedPlan), bytesOf(s.ActivePlan));
        EXPECT_TRUE(s.ChangedData()) << "the repairs are not in the file yet";
        EXPECT_EQ(readFile(path()), stored) << "loading writes nothing";

        // The in-place save writes the repaired record at index 1, record 0 stays byte for byte,
        // and loading again finds nothing to repair.
        ASSERT_TRUE(store().SaveAClient(s, false, "Zelvane").ok());
        EXPECT_FALSE(s.ChangedData());
        PlanState again;
        ASSERT_EQ(store().GetTheClient(1, again, plan_testing::freshPlan()), LoadResult::Loaded);
        EXPECT_TRUE(again.RepairsOnLoad.empty());
        EXPECT_FALSE(again.ChangedData());
        EXPECT_EQ(recordAt(readFile(path()), 0), bytesOf(namedPlan("First")));
    }
}

TEST_F(PlanFileStoreTest, ASoundRecordWithNaNsNothingReadsIsNotChanged) {
    TClientRec rec = namedPlan("Plan", 1);
    rec.Debts[0].LegacyValues[2] = std::numeric_limits<double>::quiet_NaN();
    // NaNs in LegacyValues and in a slot above DebtCount are in places loading does not read, so
    // they are left as stored.
    rec.Debts[7].Balance = std::numeric_limits<double>::quiet_NaN();  // above the count
    writeFile(path(), bytesOf(rec));
    PlanState s;
    ASSERT_EQ(store().GetTheClient(0, s, plan_testing::freshPlan()), LoadResult::Loaded);
    EXPECT_TRUE(s.RepairsOnLoad.empty());
    EXPECT_EQ(bytesOf(s.ActivePlan), bytesOf(rec));
    EXPECT_FALSE(s.ChangedData()) << "a plan nobody edited is never changed";
}

TEST_F(PlanFileStoreTest, LastIndexBeyondTheEndOpensRecordZero) {
    writeFile(path(), dataFileOf(2));
    PlanState s;
    s.PlanIndex = 5;
    // Record 5 does not exist in a two-record file, so record 0 is loaded and PlanIndex moves to
    // it.
    EXPECT_EQ(store().GetTheClient(5, s, plan_testing::freshPlan()), LoadResult::LoadedRecordZero);
    EXPECT_EQ(s.PlanIndex, 0);
    EXPECT_EQ(s.ActivePlan.PlanName.text(), "Plan 0");
}

TEST_F(PlanFileStoreTest, FailedLoadsLeaveThePlansAlone) {
    PlanState s;
    s.ActivePlan = namedPlan("Shown");
    s.PlanIndex = 3;
    // With no file, the call returns NotOpened and PlanIndex stays as it was.
    EXPECT_EQ(store().GetTheClient(3, s, plan_testing::freshPlan()), LoadResult::NotOpened)
        << "no file";
    EXPECT_EQ(s.PlanIndex, 3);

    writeFile(path(), std::string(100, 'x'));
    // A 100-byte file holds no whole record, so loading fails and ActivePlan keeps the plan shown.
    EXPECT_EQ(store().GetTheClient(0, s, plan_testing::freshPlan()), LoadResult::Failed);
    EXPECT_EQ(store().GetTheClient(3, s, plan_testing::freshPlan()), LoadResult::Failed);
    EXPECT_EQ(s.PlanIndex, 0) << "the fall-back to record 0 was tried";
    EXPECT_EQ(s.ActivePlan.PlanName.text(), "Shown");
}

TEST_F(PlanFileStoreTest, RecordsOlderThan32AreRepairedInMemoryUntilTheNextSave) {
    TClientRec old = namedPlan("Old plan", 1);
    old.Version.setBytes("3.1");
    old.Password.setText("pw");
    old.DebtSortOrder = 3;
    writeFile(path(), bytesOf(old));

    PlanState s;
    s.PlanIndex = 0;
    // A 3.1 record loads with password and sort order cleared in ActivePlan and PlanPassword,
    // while SavedPlan keeps the stored bytes and ChangedData reports no change.
    ASSERT_EQ(store().GetTheClient(0, s, plan_testing::freshPlan()), LoadResult::Loaded);
    EXPECT_EQ(s.ActivePlan.Password.bytes(), "");
    EXPECT_EQ(+s.ActivePlan.DebtSortOrder, 0);
    EXPECT_EQ(s.PlanPassword, "");
    EXPECT_EQ(s.SavedPlan.Password.bytes(), "pw") << "SavedPlan keeps the stored values";
    EXPECT_FALSE(s.ChangedData()) << "the repair is not a change";
    EXPECT_EQ(readFile(path()), bytesOf(old)) << "loading writes nothing";

    // The save writes the cleared values and version 4.0, so the next load has nothing left to
    // repair.
    ASSERT_TRUE(store().SaveAClient(s, false, "Zelvane").ok());
    PlanState again;
    ASSERT_EQ(store().GetTheClient(0, again, plan_testing::freshPlan()), LoadResult::Loaded);
    EXPECT_EQ(again.SavedPlan.Version.bytes(), "4.0");
    EXPECT_EQ(again.SavedPlan.Password.bytes(), "");
    EXPECT_EQ(+again.SavedPlan.DebtSortOrder, 0);
}

TEST(DataFileVersion, ReadsTheVersionTextWithAPointWhateverTheLocale) {
    const struct {
        const char* text;
        double value;
        bool repaired;
    } cases[] = {
        {"4.0", 4.0, false}, {"3.2", 3.2, false}, {"3.19", 3.19, true}, {"3.1", 3.1, true},
        {"", 0, true},       {"abc", 0, true},    {"4,0", 0, true},     {" 3.5 ", 3.5, false},
        {"+4", 4, false},    {"4.", 4, false},    {".5", 0.5, true},    {"1e1", 10, false},
        {"4.0x", 0, true},   {"inf", 0, true},    {"-4", -4, true},     {"3.20", 3.2, false},
    };
    // Every case fits one rule: needsOldRecordRepair is true exactly when the parsed value is
    // below 3.2, and text that does not parse whole, such as "4,0", "4.0x" or "inf", reads as 0
    // and is repaired. Surrounding spaces, a plus sign, a trailing point and an exponent are
    // accepted.
    for (const auto& c : cases) {
        EXPECT_EQ(plan::DataFileVersion(c.text), c.value) << '"' << c.text << '"';
        TClientRec rec = namedPlan("x");
        rec.Version.setBytes(c.text);
        EXPECT_EQ(plan::needsOldRecordRepair(rec), c.repaired) << '"' << c.text << '"';
    }
}

TEST_F(PlanFileStoreTest, DeletingTheLastRecordMovesNothing) {
    const std::string before = dataFileOf(3);
    writeFile(path(), before);
    PlanState s;
    s.PlanIndex = 1;
    // Removing the last record cuts the file to two records; PlanIndex 1 is below it and does not
    // move.
    ASSERT_EQ(store().deleteRecord(2, s, "Zelvane").value, DeleteResult::Deleted);
    EXPECT_EQ(readFile(path()), before.substr(0, 2 * kRec));
    EXPECT_EQ(s.PlanIndex, 1);
}

TEST_F(PlanFileStoreTest, DeletingRecordZeroMovesTheOthersDown) {
    const std::string before = dataFileOf(3);
    writeFile(path(), before + "tail");
    PlanState s;
    s.PlanIndex = 2;
    // The three records after "tail" are rewritten without record 0 and without the trailing
    // bytes, and the open plan at index 2 moves down to 1.
    ASSERT_EQ(store().deleteRecord(0, s, "Zelvane").value, DeleteResult::Deleted);
    EXPECT_EQ(readFile(path()), before.substr(kRec));
    EXPECT_EQ(s.PlanIndex, 1) << "the open plan stays attached to its record";
}

TEST_F(PlanFileStoreTest, DeletingTheOpenPlanDetachesIt) {
    writeFile(path(), dataFileOf(3));
    PlanState s;
    s.PlanIndex = 1;
    // The open plan's own record is gone, so PlanIndex becomes -1 and the remaining records close
    // up.
    ASSERT_EQ(store().deleteRecord(1, s, "Zelvane").value, DeleteResult::Deleted);
    EXPECT_EQ(s.PlanIndex, -1);
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"0:Plan 0", "1:Plan 2"}));

    ASSERT_EQ(store().deleteRecord(0, s, "Zelvane").value, DeleteResult::Deleted);
    ASSERT_EQ(store().deleteRecord(0, s, "Zelvane").value, DeleteResult::Deleted);
    EXPECT_EQ(fs::file_size(path()), 0u) << "the last plan deleted leaves an empty file";
    EXPECT_EQ(s.PlanIndex, -1);
}

TEST_F(PlanFileStoreTest, DeletingARecordThatIsNotThereChangesNothing) {
    const std::string before = dataFileOf(2);
    writeFile(path(), before);
    PlanState s;
    s.PlanIndex = 1;
    // Index 2 of a two-record file and -1 both return NoSuchRecord and leave file and PlanIndex
    // alone.
    EXPECT_EQ(store().deleteRecord(2, s, "Zelvane").value, DeleteResult::NoSuchRecord);
    EXPECT_EQ(store().deleteRecord(-1, s, "Zelvane").value, DeleteResult::NoSuchRecord);
    EXPECT_EQ(readFile(path()), before);
    EXPECT_EQ(s.PlanIndex, 1);
}

TEST_F(PlanFileStoreTest, DeletingFromAMissingFileGivesTheDiskError) {
    PlanState s;
    s.PlanIndex = 0;
    // With no data file the delete returns NotOpened and a Disk Error message to show.
    const auto deleted = store().deleteRecord(0, s, "Zelvane");
    EXPECT_EQ(deleted.value, DeleteResult::NotOpened);
    EXPECT_EQ(deleted.failure,
              (BoxMessage{"Disk Error", "Unable to delete Debt Information.", MsgIcon::Warning}));
    EXPECT_EQ(s.PlanIndex, 0);
}

TEST_F(PlanFileStoreTest, ADeleteThatCannotRewriteTheFileReportsAndChangesNothing) {
    const std::string before = dataFileOf(3);
    writeFile(path(), before);
    // Room for the file as it is, not for a rewritten one of two records.
    const auto child = testing_support::runWithFileSizeLimit(kRec, [&] {
        PlanState s;
        s.PlanIndex = 2;
        const auto deleted = store().deleteRecord(0, s, "Zelvane");
        if (!deleted.failure)
            return 3;
        testing_support::reportToParent(deleted.failure->caption + "|" + deleted.failure->text);
        // Exit 0 only if the delete reported Failed and PlanIndex stayed 2; 3 means no failure was
        // reported.
        return deleted.value == DeleteResult::Failed && s.PlanIndex == 2 ? 0 : 2;
    });
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_EQ(child.message,
              "Disk Error|Unable to delete Debt Information.\r\n"
              "File too large\r\n" +
                  path());
    // The failed rewrite leaves the original bytes in place.
    EXPECT_EQ(readFile(path()), before);
}

TEST_F(PlanFileStoreTest, ASaveThatCannotWriteReportsAndKeepsTheState) {
    // A path inside a folder that does not exist, so the save cannot create its file.
    const std::string missing = (dir / "no folder" / "Debts4.dat").string();
    PlanState s = editing(namedPlan("Plan"), -1);
    s.ActivePlan.ExtraPayment = 10;
    const auto saved = PlanFileStore(missing).SaveAClient(s, true, "Zelvane");
    EXPECT_EQ(saved.failure,
              (BoxMessage{"Zelvane Error",
                          "Unable to save debt information due to the following error:\r\n"
                          "No such file or directory\r\n" +
                              missing,
                          MsgIcon::Warning}));
    EXPECT_EQ(s.PlanIndex, -1);
    EXPECT_TRUE(s.ChangedData()) << "SavedPlan was not updated";
}

TEST_F(PlanFileStoreTest, ASaveThatFailsPartWayLeavesTheOldFileIntact) {
    const std::string before = dataFileOf(3);
    writeFile(path(), before);
    // Room for the old file, not for the new one with a fourth record.
    const auto child = testing_support::runWithFileSizeLimit(3 * kRec + kRec / 2, [&] {
        PlanState s = editing(namedPlan("Fourth"), -1);
        const auto saved = store().SaveAClient(s, true, "Zelvane");
        if (!saved.failure)
            return 3;
        testing_support::reportToParent(saved.failure->caption + "|" + saved.failure->text);
        // A failed save must leave PlanIndex at -1, as no record was written.
        return s.PlanIndex != -1 ? 2 : 0;
    });
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_EQ(child.message,
              "Zelvane Error|Unable to save debt information due to the following error:\r\n"
              "File too large\r\n" +
                  path());
    EXPECT_EQ(readFile(path()), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(PlanFileStoreTest, ASaveKilledMidwayLeavesEitherTheOldOrTheNewPlans) {
    const int count = 150;
    const std::string before = dataFileOf(count);
    writeFile(path(), before);
    for (unsigned round = 0; round < 8; ++round) {
        // Each round kills the child later than the last; whenever the kill lands, the file must
        // hold the other 149 records unchanged and one whole generation of record 70.
        const auto child = testing_support::killWhileRunning(
            [&] {
                PlanState s = editing(namedPlan("Plan 70"), 70);
                for (int generation = 1;; ++generation) {
                    s.ActivePlan.ExtraPayment = generation;
                    if (!store().SaveAClient(s, false, "Zelvane").ok())
                        return 2;
                    // The child reports once, after its first completed save, then keeps saving
                    // until killed.
                    if (generation == 1)
                        testing_support::reportToParent("r");
                }
            },
            1000 + round * 2500);
        ASSERT_EQ(child.signal, SIGKILL);
        const std::string now = readFile(path());
        ASSERT_EQ(now.size(), before.size());
        for (int k = 0; k < count; ++k) {
            if (k == 70)
                continue;
            ASSERT_EQ(recordAt(now, k), recordAt(before, k)) << "record " << k;
        }
        // Record 70 is one whole generation of the edited plan.
        TClientRec rec;
        std::memcpy(&rec, now.data() + 70 * kRec, kRec);
        TClientRec expected = namedPlan("Plan 70");
        // ExtraPayment is taken from the file so any generation matches; every other byte must
        // equal the plan as built.
        expected.ExtraPayment = rec.ExtraPayment;
        // A value of 1 or more shows that at least one generation from the loop replaced record
        // 70.
        EXPECT_GE(+rec.ExtraPayment, 1.0);
        EXPECT_EQ(bytesOf(rec), bytesOf(expected));
        EXPECT_EQ(nameAt(now, 70), "Plan 70");
    }
}

}  // namespace
