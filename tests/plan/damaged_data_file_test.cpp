// Data files that cannot give a plan, and data files that end in bytes that make no whole
// plan: the start names the problem and changes nothing; every rewrite keeps the odd
// bytes in a side file before it drops them from the data file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plan/data_file_check.h"
#include "plan/plan_file_store.h"
#include "plan/plan_password.h"
#include "plan/plan_transfer.h"
#include "plan_test_helpers.h"
#include "platform/safe_file_write.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using plan_testing::bytesOf;
using plan_testing::dataFileOf;
using plan_testing::namedPlan;
using testing_support::readFile;
using testing_support::writeFile;

// Size of one plan record. Data files are compared with multiples of it.
constexpr std::size_t kRec = plan::kClientRecSize;

class DamagedDataFileTest : public ::testing::Test {
  protected:
    std::string path() const { return (dir / "Debts4.dat").string(); }
    // The side files beside the data file.
    std::vector<fs::path> sideFiles() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            // rfind with position 0 is a starts-with test for the side file prefix.
            if (e.path().filename().string().rfind("Debts4.dat.partial-", 0) == 0)
                found.push_back(e.path());
        }
        return found;
    }
    testing_support::TempDir dir;
};

// Each case builds the data file in a fresh folder and checks it with a plan wanted. The file's
// type and bytes must be the same afterwards. A missing file is usable and silent. A file of whole
// plans with a tail is usable but named. The short file's message counts its bytes, kRec - 1,
// which is 13043.
TEST_F(DamagedDataFileTest, UnusableFilesAreNamedWithTheirReasonAndLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool usable;
        // The reason is the line between the fixed first line and the file's path.
        const char* reason;  // nullptr: nothing is said
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}, true, nullptr},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, false, "Is a directory"},
        {"a named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, false,
         "Not a regular file"},
        {"a loop of links",
         [](const fs::path& p) {
             // Each link names the other, so resolving either never ends.
             fs::create_symlink("Debts4.loop", p);
             fs::create_symlink("Debts4.dat", p.parent_path() / "Debts4.loop");
         },
         false, "Too many levels of symbolic links"},
        {"a link to nothing",
         [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone.dat", p); }, false,
         "No such file or directory (a symbolic link to a file that is not there)"},
        {"an empty file", [](const fs::path& p) { writeFile(p, ""); }, false,
         "The file is empty."},
        {"one byte short of a plan", [](const fs::path& p) { writeFile(p, std::string(kRec - 1, 'x')); },
         false, "The file holds no whole plan (13043 bytes)."},
        {"two plans and a partial one",
         [](const fs::path& p) { writeFile(p, dataFileOf(2) + std::string(100, 'x')); }, true,
         "The file ends in 100 bytes that make no whole plan. They are ignored, and kept in a "
         "file of their own beside it before the file is next written."},
        {"two whole plans", [](const fs::path& p) { writeFile(p, dataFileOf(2)); }, true, nullptr},
    };
    for (const Case& c : cases) {
        testing_support::TempDir folder;
        const fs::path file = folder / "Debts4.dat";
        c.make(file);
        // symlink_status looks at a link itself, not at what it points to, so a replaced link
        // would show.
        const auto before = fs::symlink_status(file).type();
        const std::string bytesBefore = readFile(file);
        const plan::DataFileCheck check = plan::checkDataFile(file, true, "Zelvane");
        EXPECT_EQ(check.usable, c.usable) << c.what;
        if (!c.reason) {
            EXPECT_FALSE(check.message.has_value()) << c.what;
        } else {
            ASSERT_TRUE(check.message.has_value()) << c.what;
            EXPECT_EQ(check.message->caption, "Zelvane Error");
            EXPECT_EQ(check.message->text,
                      "Unable to load debt information due to the following error:\r\n" +
                          std::string(c.reason) + "\r\n" + file.string())
                << c.what;
        }
        EXPECT_EQ(fs::symlink_status(file).type(), before) << c.what;
        EXPECT_EQ(readFile(file), bytesBefore) << c.what;
    }
}

// With no plan wanted, an empty file is not usable, but no message is given.
TEST_F(DamagedDataFileTest, EmptyFileIsNoProblemWhenNoPlanIsWanted) {
    // All plans deleted: "Last Index" is -1 and the empty file is what the user made.
    writeFile(path(), "");
    const plan::DataFileCheck check = plan::checkDataFile(path(), false, "Zelvane");
    EXPECT_FALSE(check.usable);
    EXPECT_FALSE(check.message.has_value());
}

// The message names the missing record and the number of plans the file holds.
TEST_F(DamagedDataFileTest, FirstPlanInsteadNamesTheMissingRecord) {
    EXPECT_EQ(plan::firstPlanInsteadMessage(path(), 7, 3, "Zelvane").text,
              "Unable to load debt information due to the following error:\r\n"
              "The plan of the last run (record 7) is not in the file, which holds 3 plans. "
              "The first plan is shown instead.\r\n" + path());
}

// Every operation that rewrites the data file keeps its odd tail in a side file first.
TEST_F(DamagedDataFileTest, EveryRewriteKeepsTheTrailingBytes) {
    struct Case {
        const char* what;
        // Runs the rewrite; returns where it said the bytes were kept ("" when it said nothing).
        std::function<std::string(const std::string& path)> rewrite;
        std::size_t plansAfter;
    };
    // Takes the path from a notice ending in four spaces and a quoted path. open + 5 skips the
    // spaces and the opening quote, and the length drops the closing quote, so text ending in four
    // spaces and "/t/a" yields /t/a.
    const auto noticePath = [](const std::optional<platform::BoxMessage>& notice) {
        if (!notice)
            return std::string();
        const std::size_t open = notice->text.rfind("    \"");
        return notice->text.substr(open + 5, notice->text.size() - open - 6);
    };
    // Saving record 1 keeps two plans, deleting record 0 leaves one, the import appends a third as
    // number 2, and the password change rewrites both.
    const Case cases[] = {
        {"save in place",
         [&](const std::string& p) {
             plan::PlanState s;
             s.ActivePlan = namedPlan("Changed");
             s.PlanIndex = 1;
             return noticePath(plan::PlanFileStore(p).SaveAClient(s, false, "Zelvane").notice);
         },
         2},
        {"delete",
         [&](const std::string& p) {
             plan::PlanState s;
             return noticePath(plan::PlanFileStore(p).deleteRecord(0, s, "Zelvane").notice);
         },
         1},
        {"import",
         [](const std::string& p) {
             int number = -1;
             std::string keptIn;
             EXPECT_EQ(plan::appendImportedPlan(p, namedPlan("Imported"), number, &keptIn), "");
             EXPECT_EQ(number, 2);
             return keptIn;
         },
         3},
        {"password change",
         [&](const std::string& p) {
             return noticePath(plan::UpdateAllClients(p, "secret", "Zelvane").notice);
         },
         2},
    };
    // 5000 bytes after two whole plans, fewer than one record.
    const std::string tail(5000, '\x5a');
    for (const Case& c : cases) {
        testing_support::TempDir folder;
        const std::string file = (folder / "Debts4.dat").string();
        writeFile(file, dataFileOf(2) + tail);
        const std::string keptIn = c.rewrite(file);
        ASSERT_FALSE(keptIn.empty()) << c.what;
        // The side file must lie beside the data file, hold exactly the tail, and leave the data
        // file at whole records only.
        EXPECT_EQ(fs::path(keptIn).parent_path(), folder.path()) << c.what;
        EXPECT_EQ(fs::path(keptIn).filename().string().rfind("Debts4.dat.partial-", 0), 0u);
        EXPECT_EQ(readFile(keptIn), tail) << c.what;
        EXPECT_EQ(fs::file_size(file), c.plansAfter * kRec) << c.what;
    }
}

TEST_F(DamagedDataFileTest, WholeFilesMakeNoSideFile) {
    writeFile(path(), dataFileOf(2));
    plan::PlanState s;
    s.ActivePlan = namedPlan("Changed");
    s.PlanIndex = 0;
    const auto saved = plan::PlanFileStore(path()).SaveAClient(s, false, "Zelvane");
    ASSERT_TRUE(saved.ok());
    EXPECT_FALSE(saved.notice.has_value());
    EXPECT_TRUE(sideFiles().empty());
}

TEST_F(DamagedDataFileTest, TrailingBytesThatCannotBeKeptStopTheRewrite) {
    const std::string before = dataFileOf(2) + std::string(10, 'x');
    writeFile(path(), before);
    // The fault hits the side file's write. The save must then fail, name the error, and leave the
    // data file untouched with no side file.
    platform::failNthWrite(1);  // the side file's write fails as on a full disk
    plan::PlanState s;
    s.ActivePlan = namedPlan("Changed");
    s.PlanIndex = 0;
    const auto saved = plan::PlanFileStore(path()).SaveAClient(s, false, "Zelvane");
    // Cleared right away, since this fixture has no TearDown to clear the hook for later tests.
    platform::setWriteFaultHook({});
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.failure->text.find("No space left on device"), std::string::npos);
    EXPECT_EQ(readFile(path()), before);
    EXPECT_TRUE(sideFiles().empty());
}

// Each refusal is "Unable to create file." followed by the reason. The checks below show that the
// pipe and the link were left as they were.
TEST_F(DamagedDataFileTest, ExportRefusesTargetsThatAreNotFiles) {
    ASSERT_EQ(::mkfifo((dir / "pipe.dbt").c_str(), 0600), 0);
    fs::create_symlink("loop2.dbt", dir / "loop.dbt");
    fs::create_symlink("loop.dbt", dir / "loop2.dbt");
    struct Case {
        fs::path target;
        const char* reason;
    };
    const Case cases[] = {
        {dir / "pipe.dbt", "Not a regular file"},
        {dir / "loop.dbt", "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plan::writeExportFile(c.target, namedPlan("Out")),
                  std::string("Unable to create file.\r\n") + c.reason);
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.dbt"));
    EXPECT_TRUE(fs::is_symlink(dir / "loop.dbt"));
}

// Opening a FIFO for reading blocks until a writer appears, so the call must refuse it without
// opening it for reading, or the test would hang.
TEST_F(DamagedDataFileTest, ImportFromANamedPipeIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo((dir / "in.dbt").c_str(), 0600), 0);
    plan::TClientRec rec;
    EXPECT_EQ(plan::readImportFile((dir / "in.dbt").string(), rec), "Unable to open file.");
}

}  // namespace
