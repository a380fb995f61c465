/*
 * Checks moving single plans between the data file and .dbt files. Export reads one record by
 * index with readPlanForExport and writes it with writeExportFile; import reads a file's first
 * record with readImportFile and appends it with appendImportedPlan, which reports the new plan's
 * index. Each call returns an empty string on success or the warning text to show, and the tests
 * check that failures leave the data file as it was. hasDbtExtension decides which paths are
 * accepted.
 */
#include "plan/plan_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "plan/plan_file_io.h"
#include "plan/plan_file_store.h"
#include "plan_test_helpers.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using plan::TClientRec;
using plan_testing::bytesOf;
using plan_testing::dataFileOf;
using plan_testing::namedPlan;
using plan_testing::recordAt;
using testing_support::readFile;
using testing_support::writeFile;

// One record's size in bytes; a data file is a plain sequence of records of this size.
constexpr std::size_t kRec = plan::kClientRecSize;

class PlanTransferTest : public ::testing::Test {
  protected:
    std::string data() const { return (dir / "Debts4.dat").string(); }
    std::string in(const std::string& name) const { return (dir / name).string(); }

    testing_support::TempDir dir;
};

// The last four characters are compared without regard to case, so a trailing space, a name
// shorter than four characters, or an underscore in place of the dot is rejected.
TEST(DbtExtension, LastFourCharactersInCapitalsMustBeDotDbt) {
    EXPECT_TRUE(plan::hasDbtExtension("/home/ann/plan.dbt"));
    EXPECT_TRUE(plan::hasDbtExtension("PLAN.DBT"));
    EXPECT_TRUE(plan::hasDbtExtension("plan.DbT"));
    EXPECT_TRUE(plan::hasDbtExtension(".dbt"));
    EXPECT_FALSE(plan::hasDbtExtension("plan.dat"));
    EXPECT_FALSE(plan::hasDbtExtension("plan.dbt "));
    EXPECT_FALSE(plan::hasDbtExtension("dbt"));
    EXPECT_FALSE(plan::hasDbtExtension("plan_dbt"));
}

// Exports record 1 of two and re-imports it, so the appended copy becomes record 2 and must equal
// record 1 byte for byte.
TEST_F(PlanTransferTest, ExportAndImportLeaveTwoEqualRecords) {
    writeFile(data(), dataFileOf(2));
    TClientRec rec;
    ASSERT_EQ(plan::readPlanForExport(data(), 1, rec), "");
    ASSERT_EQ(plan::writeExportFile(in("Plan 1.DbT"), rec), "");
    EXPECT_EQ(readFile(in("Plan 1.DbT")), recordAt(dataFileOf(2), 1));

    TClientRec imported;
    ASSERT_EQ(plan::readImportFile(in("Plan 1.DbT"), imported), "");
    int number = -1;
    ASSERT_EQ(plan::appendImportedPlan(data(), imported, number), "");
    EXPECT_EQ(number, 2);
    const std::string file = readFile(data());
    ASSERT_EQ(file.size(), 3 * kRec);
    EXPECT_EQ(recordAt(file, 2), recordAt(file, 1));
}

// The exported bytes equal the stored record with its "3.1" version and password untouched, and
// the older three-record file at that path is replaced, not appended to.
TEST_F(PlanTransferTest, ExportsTheStoredRecordAndReplacesAnOldExport) {
    TClientRec stored = namedPlan("Stored", 1);
    stored.Version.setBytes("3.1");
    stored.Password.setText("pw");
    writeFile(data(), bytesOf(stored));
    writeFile(in("out.dbt"), std::string(3 * kRec, 'x'));
    TClientRec rec;
    ASSERT_EQ(plan::readPlanForExport(data(), 0, rec), "");
    ASSERT_EQ(plan::writeExportFile(in("out.dbt"), rec), "");
    EXPECT_EQ(readFile(in("out.dbt")), bytesOf(stored)) << "exported unchanged, unrepaired";
}

// An index of -1 means nothing selected; with no data file, or an index past the last record, the
// read fails with the retrieve warning instead of throwing. A wrong extension creates no file, and
// a missing folder adds the system's error text.
TEST_F(PlanTransferTest, ExportFailuresGiveTheirWarningsAndWriteNothing) {
    TClientRec rec = namedPlan("x");
    EXPECT_EQ(plan::readPlanForExport(data(), -1, rec),
              "No plan selected. Please select a plan first.");
    EXPECT_EQ(plan::readPlanForExport(data(), 0, rec),
              "Unable to retreive selected plan. Export aborted.");
    EXPECT_EQ(plan::writeExportFile(in("plan.dat"), rec), "Invalid file type selected.");
    EXPECT_FALSE(fs::exists(in("plan.dat")));
    EXPECT_EQ(plan::writeExportFile(in("missing/plan.dbt"), rec),
              "Unable to create file.\r\nNo such file or directory");

    writeFile(data(), dataFileOf(1));
    EXPECT_EQ(plan::readPlanForExport(data(), 1, rec),
              "Unable to retreive selected plan. Export aborted.")
        << "a record that cannot be read is reported, not thrown";
}

// A 100-byte file is too short for a record and is called corrupt. Appending to a data file that
// does not exist fails without creating it and leaves the plan number untouched.
TEST_F(PlanTransferTest, ImportFailuresGiveTheirWarningsAndAddNothing) {
    const std::string before = dataFileOf(1);
    writeFile(data(), before);
    TClientRec rec;
    EXPECT_EQ(plan::readImportFile(in("plan.dat"), rec), "Invalid file type selected.");
    EXPECT_EQ(plan::readImportFile(in("absent.dbt"), rec), "Unable to open file.");
    writeFile(in("short.dbt"), std::string(100, 'p'));
    EXPECT_EQ(plan::readImportFile(in("short.dbt"), rec),
              "Invalid or corrupt file. Import aborted.");
    EXPECT_EQ(readFile(data()), before);

    int number = -1;
    rec = namedPlan("Imported");
    EXPECT_EQ(plan::appendImportedPlan(in("no-data-file.dat"), rec, number),
              "Unable to add imported file. Import aborted.");
    EXPECT_FALSE(fs::exists(in("no-data-file.dat")));
    EXPECT_EQ(number, -1);
}

// Each refusal begins with the abort text and then names the damaged fields. The fixed seed 21
// makes the random record the same on every run.
TEST_F(PlanTransferTest, ADamagedOrRandomRecordIsRefusedWithItsDamage) {
    const std::string before = dataFileOf(1);
    writeFile(data(), before);
    TClientRec nanBalances = namedPlan("NaN", 2);
    nanBalances.Debts[0].Balance = std::numeric_limits<double>::quiet_NaN();
    nanBalances.Debts[1].Balance = std::numeric_limits<double>::quiet_NaN();
    writeFile(in("nan.dbt"), bytesOf(nanBalances));
    std::mt19937 random(21);
    std::string noise(kRec, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    writeFile(in("noise.dbt"), noise);
    TClientRec badPlan = namedPlan("Bad plan");
    badPlan.ReductionPlan = 0;
    writeFile(in("plan0.dbt"), bytesOf(badPlan));

    const struct {
        const char* file;
        const char* names;  // a field the refusal must name
    } cases[] = {{"nan.dbt", "\r\nDebt 1 Balance: not a number\r\nDebt 2 Balance: not a number"},
                 {"noise.dbt", "\r\nThe plan in the file holds values that cannot be used:\r\n"},
                 {"plan0.dbt", "\r\nReduction Plan: 0 (1 to 3)"}};
    for (const auto& c : cases) {
        TClientRec rec;
        const std::string refusal = plan::readImportFile(in(c.file), rec);
        EXPECT_EQ(refusal.rfind("Unable to add imported file. Import aborted.\r\n", 0), 0u)
            << c.file << ": " << refusal;
        EXPECT_NE(refusal.find(c.names), std::string::npos) << c.file << ": " << refusal;
    }
    EXPECT_EQ(readFile(data()), before);
}

// Only the first record of a two-record file is imported, with its password kept. Appended to an
// empty data file it becomes plan 0, and loading the store lists exactly that one plan.
TEST_F(PlanTransferTest, ImportReadsOnlyTheFirstRecordAndKeepsItAsItIs) {
    TClientRec first = namedPlan("First", 2);
    first.Password.setText("Their password");
    writeFile(in("two.dbt"), bytesOf(first) + bytesOf(namedPlan("Second")));
    writeFile(data(), "");  // an existing data file without plans

    TClientRec rec;
    ASSERT_EQ(plan::readImportFile(in("two.dbt"), rec), "");
    int number = -1;
    ASSERT_EQ(plan::appendImportedPlan(data(), rec, number), "");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(readFile(data()), bytesOf(first));
    const auto list = plan::PlanFileStore(data()).LoadInClients().value;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].planName, "First");
}

}  // namespace
