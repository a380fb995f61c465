// Folder look-ups, folder macros, the data file helpers and the quick start values.

#include "app/common/folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/common/activity_trail.h"
#include "app/common/data_files.h"
#include "app/common/path_macros.h"
#include "app/common/quick_start.h"
#include "app/common/startup_steps.h"
#include "platform/safe_file_write.h"
#include "recording_launcher.h"
#include "scripted_message_boxes.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::writeFile;

// Each test gets a temporary home from TempHome. h() is that home as a string with no trailing
// slash, so expected paths append "/...".
class FoldersTest : public ::testing::Test {
  protected:
    std::string h() const { return home.home().string(); }
    testing_support::TempHome home;
    // Declared after home, so it is built once home exists, because members are constructed in
    // declaration order.
    platform::Registry registry = platform::Registry::fromEnvironment();
};

TEST_F(FoldersTest, DocumentsAndFixedFolders) {
    // The bool chooses between the shared data folder under .local/share and Documents. Every
    // folder comes back ending in a slash.
    EXPECT_EQ(app::GetDocumentsFolder(true), h() + "/.local/share/");
    EXPECT_EQ(app::GetDocumentsFolder(false), h() + "/Documents/");
    EXPECT_EQ(app::GetCommonFilesDir(registry), "/usr/lib/");
    // The app-data and temp folders sit under TempHome's root rather than the real /etc/xdg or
    // /tmp. The common files folder defaults to /usr/lib/.
    EXPECT_EQ(app::GetCommonAppDataDir(registry), home.root().string() + "/etc/xdg/");
    EXPECT_EQ(app::GetTempFolder(), home.root().string() + "/tmp/");
}

TEST_F(FoldersTest, CommonFilesFolderFromTheMachineKey) {
    platform::RegistryKey key(registry, platform::RegRoot::LocalMachine);
    // Writing CommonFilesDir under the machine CurrentVersion key overrides the /usr/lib/ default.
    // The value gains a trailing slash, so /srv/common becomes /srv/common/.
    ASSERT_TRUE(key.openKey("Software\\Microsoft\\Windows\\CurrentVersion", true));
    key.writeString("CommonFilesDir", "/srv/common");
    key.closeKey();
    EXPECT_EQ(app::GetCommonFilesDir(registry), "/srv/common/");
}

TEST_F(FoldersTest, ForceDirectoriesExCreatesEveryLevel) {
    const std::string deep = h() + "/a/b/c";
    // Every missing level of a/b/c is created. A trailing slash is also accepted, an empty path
    // fails, and a path through a regular file fails.
    EXPECT_TRUE(app::ForceDirectoriesEx(deep));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(app::ForceDirectoriesEx(deep + "/"));
    EXPECT_FALSE(app::ForceDirectoriesEx(""));
    writeFile(home.home() / "file", "x");
    EXPECT_FALSE(app::ForceDirectoriesEx(h() + "/file/sub"));
    // None of these calls leaves a label on the activity trail, not even the failing ones.
    EXPECT_EQ(app::CurrentActivity().text(), "");
}

// The crash-log folder under the shared temporary folder: what it creates is the user's
// alone, what exists stays as it is.
TEST_F(FoldersTest, PrivateDirectoriesAreCreatedForTheUserOnly) {
    const fs::path temp = home.root() / "tmp";
    // The temp folder is opened to everyone first, so the later check shows that existing levels
    // keep their permissions.
    fs::permissions(temp, fs::perms::all);
    // The doubled and trailing slashes are tolerated. Only the two levels created here, Haldrun
    // and Zelvane, get owner-only rwx (0700).
    EXPECT_TRUE(app::ForcePrivateDirectories(temp.string() + "//Haldrun/Zelvane/"));
    for (const fs::path& level : {temp / "Haldrun", temp / "Haldrun/Zelvane"})
        EXPECT_EQ(fs::status(level).permissions() & fs::perms::all, fs::perms::owner_all) << level;
    EXPECT_EQ(fs::status(temp).permissions() & fs::perms::all, fs::perms::all);

    std::string error;
    writeFile(home.home() / "file", "x");
    EXPECT_FALSE(app::ForcePrivateDirectories(h() + "/file/sub", &error));
    // The error text must start with the failing path and ": ". An rfind at position 0 checks
    // exactly that prefix.
    EXPECT_EQ(error.rfind(h() + "/file/sub: ", 0), 0u) << error;
    EXPECT_FALSE(app::ForcePrivateDirectories(""));
    EXPECT_EQ(app::CurrentActivity().text(), "");
}

TEST_F(FoldersTest, FolderMacrosRoundTrip) {
    // These are paths under each known folder plus two with no macro, /opt/zelvane/ and
    // /srv/backups/. Each must come back unchanged after folding and then expanding.
    const std::string paths[] = {
        h() + "/Documents/Plans/",
        h() + "/Desktop/x.dbt",
        "/opt/zelvane/",
        "/usr/lib/Quorvale/Onramp",
        h() + "/.local/share/Quorvale/",
        h() + "/.config/Haldrun/",
        h() + "/.local/state/x",
        home.root().string() + "/etc/xdg/Haldrun/",
        "/srv/backups/",
    };
    for (const std::string& p : paths) {
        EXPECT_EQ(app::ExpandPathMacros(app::FoldPathMacros(p)), p);
    }
    // Folding swaps the folder prefix for a bracketed macro. The Documents macro keeps a backslash
    // before the rest, as in "[My Documents]\Plans/", while the others join directly.
    EXPECT_EQ(app::FoldPathMacros(h() + "/Documents/Plans/"), "[My Documents]\\Plans/");
    EXPECT_EQ(app::FoldPathMacros(h() + "/.config/Haldrun/"), "[CSIDL-APPDATA]Haldrun/");
    EXPECT_EQ(app::FoldPathMacros("/usr/lib/x/"), "[CSIDL-PROGRAM-FILES-COMMON]x/");
    // Linux folders differ by case: another spelling is another folder.
    EXPECT_EQ(app::FoldPathMacros(h() + "/DOCUMENTS/"), h() + "/DOCUMENTS/");
}

TEST_F(FoldersTest, ExpandPathMacrosUnderstandsOtherSpellingsAtTheStart) {
    // Expansion accepts underscore, space and lower-case spellings of a leading macro and keeps
    // the tail as written, backslashes included. Brackets later in a path are left alone.
    EXPECT_EQ(app::ExpandPathMacros("[CSIDL_APPDATA]Notes\\"), h() + "/.config/Notes\\");
    EXPECT_EQ(app::ExpandPathMacros("[CSIDL APPDATA]Notes/"), h() + "/.config/Notes/");
    EXPECT_EQ(app::ExpandPathMacros("[my documents]\\x"), h() + "/Documents/x");
    EXPECT_EQ(app::ExpandPathMacros("/plain/path_with [brackets]"), "/plain/path_with [brackets]");
}

TEST_F(FoldersTest, FileSizes) {
    writeFile(home.home() / "f", "12345");
    // The two size helpers differ only for a missing file: FileSizeOf gives 0 and FileByteCount
    // gives -1.
    EXPECT_EQ(app::FileSizeOf(h() + "/f"), 5);
    EXPECT_EQ(app::FileByteCount(h() + "/f"), 5);
    EXPECT_EQ(app::FileSizeOf(h() + "/none"), 0);
    EXPECT_EQ(app::FileByteCount(h() + "/none"), -1);
}

TEST_F(FoldersTest, DataFilePathForEveryLocation) {
    const std::string shared = h() + "/.local/share/Quorvale/Debts4.dat";
    // Only location 2 puts Debts4.dat in the given program folder. Locations 0, 1 and 3 all use
    // .local/share/Quorvale.
    EXPECT_EQ(app::DataFilePathFor(0, "/opt/z/"), shared);
    EXPECT_EQ(app::DataFilePathFor(1, "/opt/z/"), shared);
    EXPECT_EQ(app::DataFilePathFor(2, "/opt/z/"), "/opt/z/Debts4.dat");
    EXPECT_EQ(app::DataFilePathFor(3, "/opt/z/"), shared);
}

class DataFileStartTest : public FoldersTest {
  protected:
    // The program folder lives under the temp root. programFolder() adds the trailing slash that
    // the data file calls are given.
    void SetUp() override { fs::create_directories(program); }
    std::string programFolder() const { return program.string() + "/"; }
    fs::path program = home.root() / "opt/zelvane";
};

TEST_F(DataFileStartTest, SampleIsCopiedWhenThereIsNoDataFile) {
    // A sample of several kilobytes checks that the whole file is copied byte for byte.
    writeFile(program / "Debts4SampleData.dat", std::string(13044, 's'));
    bool conversionOffered = false;
    app::DataFileHooks hooks;
    hooks.offerConversion = [&](const std::string&) { conversionOffered = true; };
    // With no data file, the conversion hook is called with the data path and then the sample is
    // copied. The copy is made owner read/write only (0600).
    const auto result = app::PrepareDataFile(0, programFolder(), hooks);
    EXPECT_TRUE(conversionOffered);
    EXPECT_FALSE(result.existed);
    EXPECT_TRUE(result.sampleCopied);
    EXPECT_EQ(readFile(result.dataFilePath), std::string(13044, 's'));
    EXPECT_EQ(fs::status(result.dataFilePath).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DataFileStartTest, SampleNeverOverwritesADataFile) {
    writeFile(program / "Debts4SampleData.dat", "sample");
    fs::create_directories(home.home() / ".local/share/Quorvale");
    writeFile(home.home() / ".local/share/Quorvale/Debts4.dat", "mine");
    bool conversionOffered = false;
    app::DataFileHooks hooks;
    hooks.offerConversion = [&](const std::string&) { conversionOffered = true; };
    // An existing data file skips both the conversion offer and the sample copy.
    const auto result = app::PrepareDataFile(0, programFolder(), hooks);
    EXPECT_TRUE(result.existed);
    EXPECT_FALSE(conversionOffered);
    EXPECT_FALSE(result.sampleCopied);
    EXPECT_EQ(readFile(result.dataFilePath), "mine");
    // Nor does the copy helper itself.
    EXPECT_FALSE(
        app::CopyFileNoOverwrite((program / "Debts4SampleData.dat").string(), result.dataFilePath));
    EXPECT_EQ(readFile(result.dataFilePath), "mine");
}

TEST_F(DataFileStartTest, ConversionThatCreatesTheFileStopsTheSampleCopy) {
    writeFile(program / "Debts4SampleData.dat", "sample");
    app::DataFileHooks hooks;
    hooks.offerConversion = [](const std::string& path) { writeFile(path, "converted"); };
    // The hook runs before the sample copy, and a file it writes is then kept: sampleCopied stays
    // false.
    const auto result = app::PrepareDataFile(0, programFolder(), hooks);
    EXPECT_FALSE(result.sampleCopied);
    EXPECT_EQ(readFile(result.dataFilePath), "converted");
}

TEST_F(DataFileStartTest, SecondCandidateBesideTheDataFile) {
    fs::create_directories(home.home() / ".local/share/Quorvale");
    writeFile(home.home() / ".local/share/Quorvale/Debts4SampleData.dat", "beside");
    // Location 1 finds the sample beside the shared data file, since the program folder holds none
    // here. Empty hooks are allowed.
    const auto result = app::PrepareDataFile(1, programFolder(), {});
    EXPECT_TRUE(result.sampleCopied);
    EXPECT_EQ(readFile(result.dataFilePath), "beside");
}

TEST_F(DataFileStartTest, PortableLocationStillCreatesTheSharedFolder) {
    // With location 2 and no sample no data file is made, yet the shared Quorvale folder is still
    // created.
    const auto result = app::PrepareDataFile(2, programFolder(), {});
    EXPECT_EQ(result.dataFilePath, programFolder() + "Debts4.dat");
    EXPECT_FALSE(result.sampleCopied);
    EXPECT_FALSE(fs::exists(result.dataFilePath));
    EXPECT_TRUE(fs::is_directory(home.home() / ".local/share/Quorvale"));
}

TEST_F(DataFileStartTest, MoveDataFileCopiesOnlyANewerFile) {
    const std::string shared = app::DataFilePathFor(0, programFolder());
    const std::string portable = app::DataFilePathFor(2, programFolder());
    fs::create_directories(fs::path(shared).parent_path());
    writeFile(shared, "shared plans");
    writeFile(portable, "older");
    // The portable file is set one hour older than the shared one, which decides the direction of
    // the copies below.
    fs::last_write_time(portable, fs::last_write_time(shared) - std::chrono::hours(1));

    // MoveDataFile(from, to, folder, title) returns an optional warning box, and empty means no
    // warning. Moving the older portable file over the newer shared one copies nothing.
    EXPECT_FALSE(app::MoveDataFile(2, 0, programFolder(), "Zelvane"));  // old is older: nothing
    EXPECT_EQ(readFile(shared), "shared plans");
    EXPECT_FALSE(app::MoveDataFile(0, 0, programFolder(), "Zelvane"));
    // Moving the newer shared file onto location 2 replaces the older file and carries the
    // modification time across. It first keeps the old contents as Debts4_replaced.~dat.
    EXPECT_FALSE(app::MoveDataFile(0, 2, programFolder(), "Zelvane"));
    EXPECT_EQ(readFile(portable), "shared plans");
    EXPECT_EQ(fs::last_write_time(portable), fs::last_write_time(shared));
    // The replaced file is kept beside the data file, under a name no later move reuses.
    EXPECT_EQ(readFile(programFolder() + "Debts4_replaced.~dat"), "older");
    // With that name taken, DataFileKeepPath numbers the next one Debts4_replaced2.~dat.
    EXPECT_EQ(app::DataFileKeepPath(portable), programFolder() + "Debts4_replaced2.~dat");
}

TEST_F(DataFileStartTest, MoveDataFileIntoAnEmptyLocationKeepsNothing) {
    const std::string shared = app::DataFilePathFor(0, programFolder());
    fs::create_directories(fs::path(shared).parent_path());
    writeFile(shared, "shared plans");
    // The target location holds no file, so there is nothing to keep and no _replaced copy
    // appears.
    EXPECT_FALSE(app::MoveDataFile(0, 2, programFolder(), "Zelvane"));
    EXPECT_EQ(readFile(programFolder() + "Debts4.dat"), "shared plans");
    EXPECT_FALSE(fs::exists(programFolder() + "Debts4_replaced.~dat"));
}

TEST_F(DataFileStartTest, MoveDataFileWithoutASourceWarns) {
    // A missing source gives a warning box titled with the app name passed in, with the system
    // error text after a CRLF.
    const auto warning = app::MoveDataFile(0, 2, programFolder(), "Zelvane");
    ASSERT_TRUE(warning);
    EXPECT_EQ(*warning, (platform::BoxMessage{
                            "Zelvane: Error copying debt file",
                            "The debt file could not be copied due to the following error:\r\n"
                            "No such file or directory",
                            platform::MsgIcon::Warning}));
}

TEST_F(DataFileStartTest, MoveDataFileThatCannotKeepTheReplacedFileReplacesNothing) {
    // The first write (the kept copy) fails: the newer file must not be replaced unkept.
    const std::string shared = app::DataFilePathFor(0, programFolder());
    const std::string portable = app::DataFilePathFor(2, programFolder());
    fs::create_directories(fs::path(shared).parent_path());
    writeFile(shared, "shared plans");
    writeFile(portable, "older");
    fs::last_write_time(portable, fs::last_write_time(shared) - std::chrono::hours(1));
    // The first write, the kept copy, is made to fail. The hook is cleared right after the call so
    // later writes behave normally.
    platform::failNthWrite(1);
    const auto warning = app::MoveDataFile(0, 2, programFolder(), "Zelvane");
    platform::setWriteFaultHook({});
    ASSERT_TRUE(warning);
    // The target keeps its old contents and a warning is returned instead.
    EXPECT_EQ(readFile(portable), "older");
}

TEST(StartupStepsTest, CountRun) {
    // -5 becomes 1 and true is returned. At the int32 maximum CountRun returns false and leaves
    // the count, so 2147483646 rises once to the maximum and stops there.
    std::int32_t uses = -5;
    EXPECT_TRUE(app::CountRun(uses));
    EXPECT_EQ(uses, 1);
    uses = 2147483647;
    EXPECT_FALSE(app::CountRun(uses));
    EXPECT_EQ(uses, 2147483647);
    uses = 2147483646;
    EXPECT_TRUE(app::CountRun(uses));
    EXPECT_EQ(uses, 2147483647);
}

TEST(StartupStepsTest, BackupIsDueAfterWholeDays) {
    // With the first argument false, no backup is due whatever the days. Otherwise today minus the
    // last backup day, truncated to whole days, must reach the interval: 50000 - 49997 = 3 is due
    // at interval 3.
    EXPECT_FALSE(app::IsBackupNeeded(false, 3, 0, 50000));
    EXPECT_TRUE(app::IsBackupNeeded(true, 3, 49997.0, 50000));
    EXPECT_FALSE(app::IsBackupNeeded(true, 3, 49997.5, 50000));  // 2.5 days: 2 whole days
    EXPECT_TRUE(app::IsBackupNeeded(true, 0, 50000.7, 50000));   // -0.7 truncates to 0
    // 50000 - 50001.5 = -1.5 truncates to -1, which is below an interval of 0, so no backup is
    // due.
    EXPECT_FALSE(app::IsBackupNeeded(true, 0, 50001.5, 50000));  // a clock set back
    EXPECT_GT(app::TodayAsDayCount(), 45000);                    // after 2023
}

class QuickStartTest : public FoldersTest {};

TEST_F(QuickStartTest, MissingValueMeansShowAndTheStoredValueIsInverted) {
    // With no stored value the guide shows at startup. Setting it to false stores true under "Load
    // Quick Start" in the per-user Quick Start Guide key.
    EXPECT_TRUE(app::QuickStartAtStartup(registry, "Zelvane"));
    app::SetQuickStartAtStartup(registry, "Zelvane", false);
    EXPECT_FALSE(app::QuickStartAtStartup(registry, "Zelvane"));
    platform::RegistryKey key(registry, platform::RegRoot::CurrentUser);
    ASSERT_TRUE(key.openKeyReadOnly("Software\\Quorvale\\Quick Start Guide\\Zelvane"));
    EXPECT_TRUE(key.readBool("Load Quick Start"));
}

TEST_F(QuickStartTest, ViewerIsFoundWithOrWithoutExe) {
    const std::string folder = h() + "/prog/bin/";
    fs::create_directories(folder);
    // The viewer is looked for first as Onramp.exe in the program folder, then as Onramp in
    // "Common Files" under that folder's parent. The result is empty when neither exists.
    EXPECT_EQ(app::FindQuickStartViewer(registry, folder), "");
    fs::create_directories(h() + "/prog/Common Files");
    writeFile(h() + "/prog/Common Files/Onramp", "");
    EXPECT_EQ(app::FindQuickStartViewer(registry, folder), h() + "/prog/Common Files/Onramp");
    writeFile(folder + "Onramp.exe", "");
    EXPECT_EQ(app::FindQuickStartViewer(registry, folder), folder + "Onramp.exe");

    testing_support::RecordingLauncher launcher;
    // The viewer starts with two arguments: /F joined to the document path in the program folder,
    // and /N joined to the title.
    app::LaunchQuickStart(registry, launcher, folder, "Zelvane:", "ZVQuickStart.doc");
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, folder + "Onramp.exe");
    EXPECT_EQ(launcher.started[0].arguments,
              (std::vector<std::string>{"/F" + folder + "ZVQuickStart.doc", "/NZelvane:"}));
    EXPECT_FALSE(app::QuickStartAvailable(registry, folder));  // viewer not in common files
}

TEST_F(QuickStartTest, OrderIdFromTheInstallFile) {
    EXPECT_EQ(app::GetOrderID(registry), "");
    platform::RegistryKey key(registry, platform::RegRoot::CurrentUser);
    ASSERT_TRUE(key.openKey("Software\\Quorvale\\Zelvane", true));
    key.writeString("Install File", "C:\\Downloads\\ZelvaneSetup-A12-7.exe");
    key.closeKey();
    EXPECT_EQ(app::GetInstallPathname(registry), "C:\\Downloads\\ZelvaneSetup-A12-7.exe");
    // From "ZelvaneSetup-A12-7.exe" the ID A12-7 is taken and prefixed with "?ID=". A path without
    // that form, such as setup.run, gives empty.
    EXPECT_EQ(app::GetOrderID(registry), "?ID=A12-7");
    EXPECT_EQ(app::OrderIdFromInstallPath("/home/a/setup.run"), "");
    // Reading the registry and the install path leaves no label on the activity trail.
    EXPECT_EQ(app::CurrentActivity().text(), "");
}

TEST(ActivityTrailTest, LabelsAreAppendedAndRestored) {
    app::ActivityTrail trail;
    trail.set("Main ");
    {
        // ScopedActivity appends its label to the trail while it lives, and leaving its scope
        // restores the earlier text.
        app::ScopedActivity a("Globals.GetNumPrinters ", trail);
        EXPECT_EQ(trail.text(), "Main Globals.GetNumPrinters ");
    }
    EXPECT_EQ(trail.text(), "Main ");
}

}  // namespace
