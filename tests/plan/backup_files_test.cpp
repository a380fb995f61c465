/*
 * Tests how plan data files are backed up and restored: how backup names are built from a numbered
 * pattern, how the count, pattern and folder settings are made usable, what the restore dialog
 * proposes, and how BackupDataFile rotates generations and reacts when something fails. The
 * BackupTest fixture puts a data file in a temporary folder and scripts the answers of Yes/No
 * message boxes. It can make writes fail through the platform write fault hook, and FakeProgress
 * records the progress steps. Each test builds a request with request(), calls BackupDataFile and
 * checks the returned BackupOutcome and the files left in the folder. TearDown clears the fault
 * hook so that a failure set in one test does not reach the next.
 */
#include "plan/backup_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "plan_test_helpers.h"
#include "platform/safe_file_write.h"
#include "scripted_message_boxes.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using plan::BackupOutcome;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testing_support::readFile;
using testing_support::writeFile;

// The "#" run sets a minimum width, so 9 with "###" gives "009" while 1234 keeps all four digits.
// An empty pattern puts the number after a "." in place of ".dat". Without "#", the number goes
// before the pattern's first "." or at its end. A pattern with no extension of its own keeps
// ".dat".
TEST(BackupFileName, NamesFromThePattern) {
    struct Case {
        const char* pattern;
        int n;
        const char* expected;
    } cases[] = {
        {"_bak###.~dat", 0, "Debts4_bak000.~dat"},
        {"_bak###.~dat", 9, "Debts4_bak009.~dat"},
        {"_bak###.~dat", 1234, "Debts4_bak1234.~dat"},  // no digit is cut
        {"", 0, "Debts4.000"},
        {"", 9, "Debts4.009"},
        {"", 1000, "Debts4.1000"},
        {"_old.~dat", 0, "Debts4_old0.~dat"},  // no "#": the number before the first "."
        {"_old.~dat", 12, "Debts4_old12.~dat"},
        {"_bak###", 0, "Debts4_bak000.dat"},  // no extension: the number before every "."
        {"-#-#.bk", 7, "Debts4-07-.bk"},      // padded to every "#", later "#" removed
        {"_old", 3, "Debts4_old3.dat"},       // neither "#" nor ".": the number at the end
        {".~dat", 5, "Debts45.~dat"},
    };
    // Only the pattern and the number vary here, since every case uses the same data file name.
    // The streamed text names the case that failed.
    for (const Case& c : cases) {
        EXPECT_EQ(plan::BackupFileName("Debts4.dat", c.n, c.pattern), c.expected)
            << "pattern '" << c.pattern << "' number " << c.n;
    }
}

// A name without the exact ".dat" suffix gets the pattern appended to the whole name, so
// "DEBTS4.DAT" with 2 gives "DEBTS4.DAT_bak002.~dat". Different numbers still give different
// names.
TEST(BackupFileName, NeverNamesTheDataFileItself) {
    // ".dat" is replaced case-sensitively; a name without it keeps the numbered pattern.
    EXPECT_EQ(plan::BackupFileName("DEBTS4.DAT", 2, "_bak###.~dat"), "DEBTS4.DAT_bak002.~dat");
    EXPECT_NE(plan::BackupFileName("DEBTS4.DAT", 2, "_bak###.~dat"),
              plan::BackupFileName("DEBTS4.DAT", 3, "_bak###.~dat"));
}

// usableBackupCount clamps the count to 1..999: 0 and -5 become 1, 5000 becomes 999, and 10 stays.
// usableBackupPattern falls back to kDefaultBackupPattern for the patterns shown that hold a "/",
// and keeps a plain one as it is.
TEST(BackupSettingsUse, CountAndPatternStayUsable) {
    EXPECT_EQ(plan::usableBackupCount(0), 1);
    EXPECT_EQ(plan::usableBackupCount(-5), 1);
    EXPECT_EQ(plan::usableBackupCount(10), 10);
    EXPECT_EQ(plan::usableBackupCount(5000), 999);
    EXPECT_EQ(plan::usableBackupPattern("../x###.dat"), plan::kDefaultBackupPattern);
    EXPECT_EQ(plan::usableBackupPattern("sub/x###.dat"), plan::kDefaultBackupPattern);
    EXPECT_EQ(plan::usableBackupPattern("_old.~dat"), "_old.~dat");
}

// Default settings (location 0) give the data file's own folder. With location 1, a relative
// folder is resolved against the data file's folder and ".." is collapsed, so "../Saved/" beside
// the data file gives the parent's "Saved/". An absolute folder is used as given. Every result
// ends in "/".
TEST(BackupFolder, BesideTheDataFileOrInTheChosenFolder) {
    plan::BackupSettings s;
    EXPECT_EQ(plan::BackupFolder("/d/Quorvale/Debts4.dat", s), "/d/Quorvale/");
    s.location = 1;
    s.folder = "Backups";
    EXPECT_EQ(plan::BackupFolder("/d/Quorvale/Debts4.dat", s), "/d/Quorvale/Backups/");
    s.folder = "../Saved/";
    EXPECT_EQ(plan::BackupFolder("/d/Quorvale/Debts4.dat", s), "/d/Saved/");
    s.folder = "/mnt/usb";
    EXPECT_EQ(plan::BackupFolder("/d/Quorvale/Debts4.dat", s), "/mnt/usb/");
}

// The title embeds the display name. With the default pattern, the default extension is the
// pattern's ".~dat" and the filter lists it first, and the proposal is the data file's stem plus
// the pattern's text before the "#" run and a "*". The pattern "_old" has no extension, so ".dat"
// is used, and the folder follows the location and folder settings.
TEST(RestoreDialog, ProposesTheBackupsOfThePattern) {
    plan::BackupSettings s;
    plan::RestoreDialogSetup d = plan::restoreDialogSetup("Zelvane", "/d/Q/Debts4.dat", s);
    EXPECT_EQ(d.title, "Restore a Zelvane Macro File");
    EXPECT_EQ(d.defaultExtension, ".~dat");
    EXPECT_EQ(d.fileNameProposal, "Debts4_bak*");
    EXPECT_EQ(d.filter, "Configuration Files (*.~dat)|*.~dat|All Files (*.*)|*.*");
    EXPECT_EQ(d.folder, "/d/Q/");
    s.pattern = "_old";
    s.location = 1;
    s.folder = "B";
    d = plan::restoreDialogSetup("Zelvane", "/d/Q/Debts4.dat", s);
    EXPECT_EQ(d.defaultExtension, ".dat");
    EXPECT_EQ(d.fileNameProposal, "Debts4_old*");
    EXPECT_EQ(d.folder, "/d/Q/B/");
}

// A progress window that records what it showed and can be clicked after some steps.
class FakeProgress final : public plan::BackupProgress {
  public:
    void open(int maximum) override { this->maximum = maximum; }
    void step(const std::string& name) override { steps.push_back(name); }
    // Stands in for a click on the progress window: it answers true once at least clickAfterSteps
    // steps were recorded. With the default of -1 it never answers true.
    bool abandoned() override {
        return clickAfterSteps >= 0 && int(steps.size()) >= clickAfterSteps;
    }
    void close() override { closed = true; }

    // The maximum passed to open, checked against the number of steps taken.
    int maximum = 0;
    std::vector<std::string> steps;
    // Number of steps after which abandoned() reports a click; -1 means no click.
    int clickAfterSteps = -1;
    bool closed = false;
};

class BackupTest : public ::testing::Test {
  protected:
    // The write fault hook is process-wide, so it must be cleared here or a failing hook would
    // break the writes of later tests.
    void TearDown() override { platform::setWriteFaultHook({}); }

    std::string data() const { return (dir / "Debts4.dat").string(); }
    // Backup n under the default pattern in the test folder, which is where default settings
    // (location 0) put it.
    fs::path backup(int n) const {
        return dir.path() / plan::BackupFileName("Debts4.dat", n, plan::kDefaultBackupPattern);
    }
    // onlyIfChanged true is the automatic backup, which reports Unchanged for a data file that was
    // already backed up. False is the backup from the menu, which copies anyway. The session flag
    // is passed by pointer, so a test may set it before or after building the request.
    plan::BackupRequest request(bool onlyIfChanged = true) const {
        plan::BackupRequest r;
        r.dataFilePath = data();
        r.onlyIfChanged = onlyIfChanged;
        r.displayName = "Zelvane";
        r.sessionEnding = &sessionEnding;
        return r;
    }
    // Backups 0..count-1 holding "generation n" plans.
    void fillBackups(int count) {
        // Backup n holds a plan named "generation n", so that after a rotation nameAt shows which
        // generation ended up in which file.
        for (int n = 0; n < count; ++n)
            writeFile(backup(n), plan_testing::bytesOf(
                                     plan_testing::namedPlan("generation " + std::to_string(n))));
    }
    // Lists every entry except the data file, sorted, so that a count also catches leftovers such
    // as extra copies.
    std::vector<fs::path> backupFiles() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            if (e.path().filename() != "Debts4.dat")
                files.push_back(e.path().filename());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    testing_support::TempDir dir;
    testing_support::ScriptedMessageBoxes boxes;
    // The questions as the program asks them: Yes/No boxes.
    plan::BackupQuestion ask = [this](const platform::BoxMessage& q) {
        return platform::ask(boxes, q.caption, q.text, MsgButtons::YesNo, q.icon) == MsgAnswer::Yes;
    };
    bool sessionEnding = false;
    FakeProgress progress;
};

// With the default settings ten generations are kept. Backup n receives what was in backup n-1,
// the old backup 9 is dropped, and backup 0 receives the data file. The maximum is 11, one more
// than the ten generations, and the first step is the copy to backup 0's name.
TEST_F(BackupTest, RotationMovesEveryGenerationDownOne) {
    writeFile(data(), plan_testing::dataFileOf(2, "current "));
    fillBackups(10);

    EXPECT_EQ(plan::BackupDataFile(request(), ask, &progress), BackupOutcome::Done);

    EXPECT_EQ(readFile(backup(0)), readFile(data()));
    for (int n = 1; n < 10; ++n)
        EXPECT_EQ(plan_testing::nameAt(readFile(backup(n)), 0),
                  "generation " + std::to_string(n - 1));
    EXPECT_FALSE(fs::exists(backup(10)));
    EXPECT_EQ(backupFiles().size(), 10u);  // nothing else is left in the folder
    EXPECT_EQ(progress.maximum, 11);
    EXPECT_LE(int(progress.steps.size()), progress.maximum);
    EXPECT_EQ(progress.steps.front(), "Debts4_bak000.~dat");
    EXPECT_TRUE(progress.closed);
}

// The first automatic backup copies. The second finds backup 0 matching the data file's time and
// size and reports Unchanged without rotating.
TEST_F(BackupTest, UnchangedFileIsBackedUpOnceUnlessAskedFromTheMenu) {
    writeFile(data(), plan_testing::dataFileOf(1));
    EXPECT_EQ(plan::BackupDataFile(request(), ask, nullptr), BackupOutcome::Done);
    EXPECT_EQ(plan::BackupDataFile(request(), ask, nullptr), BackupOutcome::Unchanged);
    EXPECT_FALSE(fs::exists(backup(1)));
    // The copy keeps the data file's time, so a later start sees it unchanged too.
    EXPECT_EQ(fs::last_write_time(backup(0)), fs::last_write_time(data()));

    // The menu backup ignores the match, so the old backup 0 moves to backup 1.
    EXPECT_EQ(plan::BackupDataFile(request(false), ask, nullptr), BackupOutcome::Done);
    EXPECT_TRUE(fs::exists(backup(1)));

    // A time one second apart (coarse file system times) still counts as unchanged; a
    // different size does not.
    fs::last_write_time(backup(0), fs::last_write_time(data()) + std::chrono::seconds(1));
    EXPECT_EQ(plan::BackupDataFile(request(), ask, nullptr), BackupOutcome::Unchanged);
    // Two plans give a different size from the one-plan backup.
    writeFile(data(), plan_testing::dataFileOf(2));
    // The times are made equal, so only the size can mark the change.
    fs::last_write_time(data(), fs::last_write_time(backup(0)));
    EXPECT_EQ(plan::BackupDataFile(request(), ask, nullptr), BackupOutcome::Done);
    EXPECT_EQ(readFile(backup(0)), readFile(data()));
}

// The hook fails every write. Eleven attempts are made, one more than the ten generations. If a
// failed attempt still shifted the generations, the originals would all have been pushed out. Each
// attempt is answered No and must leave every backup byte for byte as it was.
TEST_F(BackupTest, FailingCopyAnsweredNoLosesNoGeneration) {
    writeFile(data(), plan_testing::dataFileOf(1, "current "));
    fillBackups(10);
    std::vector<std::string> before;
    for (int n = 0; n < 10; ++n)
        before.push_back(readFile(backup(n)));
    platform::setWriteFaultHook([](const std::string&) { return true; });

    for (int attempt = 0; attempt < 11; ++attempt) {
        boxes.expect({"Zelvane: Backup", std::nullopt, std::nullopt, MsgIcon::Error,
                      MsgButtons::YesNo, MsgAnswer::No});
        EXPECT_EQ(plan::BackupDataFile(request(false), ask, nullptr), BackupOutcome::Abandoned);
    }
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(readFile(backup(n)), before[static_cast<std::size_t>(n)]) << "backup " << n;
    EXPECT_EQ(backupFiles().size(), 10u);

    // The message quotes the source and target paths and the error text from the failing write,
    // separated by "\r\n" pairs, and ends in the retry question.
    const std::string text = boxes.shown().front().text;
    EXPECT_EQ(text, "Could not backup from this file:\r\n    \"" + data() +
                        "\"\r\n\r\nto this file:\r\n    \"" + backup(0).string() +
                        "\"\r\n\r\ndue to this error: No space left on device\r\n\r\nDo you want "
                        "to try again?");
}

TEST_F(BackupTest, YesRetriesTheCopy) {
    writeFile(data(), plan_testing::dataFileOf(1));
    // Only the first write fails, so the retry after Yes succeeds. The copy to backup 0 is
    // therefore stepped twice, once per attempt.
    platform::failNthWrite(1);
    boxes.expect({"Zelvane: Backup", std::nullopt, std::string("Could not backup from this file:"),
                  MsgIcon::Error, MsgButtons::YesNo, MsgAnswer::Yes});
    EXPECT_EQ(plan::BackupDataFile(request(), ask, &progress), BackupOutcome::Done);
    EXPECT_EQ(readFile(backup(0)), readFile(data()));
    EXPECT_EQ(std::count(progress.steps.begin(), progress.steps.end(), "Debts4_bak000.~dat"), 2);
}

// No box is scripted: when the session is ending, a failing copy ends in Abandoned at once. Backup
// 0 keeps its content and nothing moves to backup 3.
TEST_F(BackupTest, SessionEndGivesUpWithoutABox) {
    writeFile(data(), plan_testing::dataFileOf(1));
    fillBackups(3);
    const std::string newest = readFile(backup(0));
    sessionEnding = true;
    platform::setWriteFaultHook([](const std::string&) { return true; });
    EXPECT_EQ(plan::BackupDataFile(request(false), ask, nullptr), BackupOutcome::Abandoned);
    EXPECT_EQ(readFile(backup(0)), newest);
    EXPECT_FALSE(fs::exists(backup(3)));
}

// A regular file named "blocker" stands where the folder must go, so "blocker/inner/" cannot be
// created. The first failure is answered Yes and the folder is tried again; the second is answered
// No, which ends in Abandoned.
TEST_F(BackupTest, FolderThatCannotBeMadeIsAskedAbout) {
    writeFile(data(), plan_testing::dataFileOf(1));
    writeFile(dir / "blocker", "a file where the folder should be");
    plan::BackupRequest r = request();
    r.settings.location = 1;
    r.settings.folder = "blocker/inner";
    boxes.expect(
        {"Zelvane: Backup", std::nullopt,
         "Could not create the folder:\r\n    \"" + (dir / "blocker/inner/").string() + "\"",
         MsgIcon::Error, MsgButtons::YesNo, MsgAnswer::Yes});
    boxes.expect({"Zelvane: Backup", std::nullopt, std::string("Do you want to try again?"),
                  MsgIcon::Error, MsgButtons::YesNo, MsgAnswer::No});
    EXPECT_EQ(plan::BackupDataFile(r, ask, nullptr), BackupOutcome::Abandoned);
}

// Folders on the relative path are created as needed. Number 0 with "_old.~dat" gives
// "Debts4_old0.~dat".
TEST_F(BackupTest, RelativeBackupFolderUnderTheDataFolder) {
    writeFile(data(), plan_testing::dataFileOf(1));
    plan::BackupRequest r = request();
    r.settings.location = 1;
    r.settings.folder = "Saved/Plans";
    r.settings.count = 3;
    r.settings.pattern = "_old.~dat";
    EXPECT_EQ(plan::BackupDataFile(r, ask, nullptr), BackupOutcome::Done);
    EXPECT_EQ(readFile(dir / "Saved/Plans/Debts4_old0.~dat"), readFile(data()));
}

// With count 4 and backups 0..3, the click after two steps stops the rotation. By then the oldest
// generation was dropped and backup 2 was moved to 3, leaving files 0, 1 and 3. Backup 0 still
// holds generation 0, and the copy made first is not left in the folder.
TEST_F(BackupTest, ClickDuringRotationKeepsBackupZero) {
    writeFile(data(), plan_testing::dataFileOf(1, "current "));
    fillBackups(4);
    plan::BackupRequest r = request(false);
    r.settings.count = 4;
    progress.clickAfterSteps = 2;  // the copy, then one rename
    EXPECT_EQ(plan::BackupDataFile(r, ask, &progress), BackupOutcome::Abandoned);
    // Generations moved so far stay moved; the new copy is not put in.
    EXPECT_EQ(plan_testing::nameAt(readFile(backup(3)), 0), "generation 2");
    EXPECT_EQ(plan_testing::nameAt(readFile(backup(0)), 0), "generation 0");
    EXPECT_EQ(backupFiles().size(), 3u);
    EXPECT_TRUE(progress.closed);
}

// A non-empty folder in backup 2's place makes the first move of the rotation, 1 to 2, fail. The
// answer No then leaves backups 0 and 1 with their own generations.
TEST_F(BackupTest, RenameRefusedIsAskedAboutAndNoStays) {
    writeFile(data(), plan_testing::dataFileOf(1, "current "));
    fillBackups(2);
    // A folder that cannot be removed where backup 2 would go blocks the move of backup 1.
    plan::BackupRequest r = request(false);
    r.settings.count = 3;
    fs::create_directory(backup(2));
    writeFile(backup(2) / "keep", "x");
    boxes.expect({"Zelvane: Backup", std::nullopt,
                  "Could not rename this backup file:\r\n    \"" + backup(1).string() +
                      "\"\r\n\r\nto this:\r\n    \"" + backup(2).string() +
                      "\"\r\n\r\ndue to this error: ",
                  MsgIcon::Error, MsgButtons::YesNo, MsgAnswer::No});
    EXPECT_EQ(plan::BackupDataFile(r, ask, nullptr), BackupOutcome::Abandoned);
    EXPECT_EQ(plan_testing::nameAt(readFile(backup(0)), 0), "generation 0");
    EXPECT_EQ(plan_testing::nameAt(readFile(backup(1)), 0), "generation 1");
}

// A missing file and an empty file both give NoDataFile. With the empty file, even the menu backup
// leaves backup 0 alone and makes no backup 1.
TEST_F(BackupTest, NothingToBackUp) {
    EXPECT_EQ(plan::BackupDataFile(request(), ask, &progress), BackupOutcome::NoDataFile);
    writeFile(data(), "");
    fillBackups(1);
    const std::string newest = readFile(backup(0));
    EXPECT_EQ(plan::BackupDataFile(request(false), ask, &progress), BackupOutcome::NoDataFile);
    EXPECT_EQ(readFile(backup(0)), newest);
    EXPECT_FALSE(fs::exists(backup(1)));
}

// No box is scripted: the read-only backup 0 is still moved to backup 1 and the new copy is
// written as backup 0.
TEST_F(BackupTest, ReadOnlyBackupZeroIsReplacedWithoutAQuestion) {
    writeFile(data(), plan_testing::dataFileOf(1, "current "));
    fillBackups(1);
    fs::permissions(backup(0), fs::perms::owner_read);
    EXPECT_EQ(plan::BackupDataFile(request(false), ask, nullptr), BackupOutcome::Done);
    EXPECT_EQ(readFile(backup(0)), readFile(data()));
    EXPECT_EQ(plan_testing::nameAt(readFile(backup(1)), 0), "generation 0");
}

// readRestoreSource returns "" on success and a message otherwise. It refuses the data file
// itself, a link to it, an empty file, 100 bytes that make no plan, a plan with a tail and a
// missing file. A file of whole plans is accepted and its bytes are returned.
TEST_F(BackupTest, RestoreRefusesWhatIsNoBackup) {
    writeFile(data(), plan_testing::dataFileOf(2));
    std::string bytes;
    EXPECT_NE(plan::readRestoreSource(data(), data(), bytes), "");
    fs::create_symlink(data(), dir / "link.~dat");
    EXPECT_NE(plan::readRestoreSource((dir / "link.~dat").string(), data(), bytes), "");
    for (const std::string content :
         {std::string(), std::string(100, 'x'), plan_testing::dataFileOf(1) + "tail"}) {
        writeFile(dir / "other.~dat", content);
        EXPECT_NE(plan::readRestoreSource((dir / "other.~dat").string(), data(), bytes), "")
            << content.size() << " bytes";
    }
    EXPECT_NE(plan::readRestoreSource((dir / "missing.~dat").string(), data(), bytes), "");
    writeFile(dir / "good.~dat", plan_testing::dataFileOf(3));
    EXPECT_EQ(plan::readRestoreSource((dir / "good.~dat").string(), data(), bytes), "");
    EXPECT_EQ(bytes, plan_testing::dataFileOf(3));
}

// On success, the content being replaced goes to "Debts4.TMP" in place of the stale one, the new
// plans are written, and "" is returned.
TEST_F(BackupTest, RestoreKeepsTheReplacedFileAsTmp) {
    const std::string current = plan_testing::dataFileOf(2, "current ");
    writeFile(data(), current);
    writeFile(dir / "Debts4.TMP", "stale");
    std::string failed;
    EXPECT_EQ(plan::replaceDataFile(data(), plan_testing::dataFileOf(3), failed), "");
    EXPECT_EQ(readFile(data()), plan_testing::dataFileOf(3));
    EXPECT_EQ(readFile(dir / "Debts4.TMP"), current);

    // A failed write of the data file leaves it as it was.
    platform::failNthWrite(2);
    EXPECT_NE(plan::replaceDataFile(data(), plan_testing::dataFileOf(1), failed), "");
    EXPECT_EQ(failed, data());
    EXPECT_EQ(readFile(data()), plan_testing::dataFileOf(3));
}

}  // namespace
