// The start-up and shutdown of debt around its main window, on a fresh profile in a
// temporary home.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "main_win_profile.h"
#include "plan/new_plan.h"
#include "plan/plan_file_io.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "temp_home.h"
#include "ui/main_win.h"

namespace {

namespace fs = std::filesystem;
using platform::RegRoot;
using testing_support::readFile;
using testing_support::writeFile;

// Hides the profile's services() with one whose session records each backup request path in
// backups, in place of the program's own hook.
class MainWinStartTest : public ui_testing::MainWinProfile {
  protected:
    // A new run whose backups are recorded.
    ui::MainWinServices services() {
        return startSession([this](app::SessionServices& s) {
                   s.dataFileHooks.requestBackup = [this](const std::string& path) {
                       backups.push_back(path);
                   };
               })
            .windowServices();
    }
    // One run of the program: start, show, then close through the normal path.
    void run(const std::function<void(ui::TMainWin&)>& whileOpen = {}) {
        // The window lives on the stack, so it is destroyed when run returns. processEvents lets
        // the events queued by show run before the callback looks at the window.
        ui::TMainWin window(services());
        window.show();
        QApplication::processEvents();
        if (whileOpen)
            whileOpen(window);
        // Closing through the normal path is what stores the window position, toolbar layout and
        // last index that the tests check after run.
        window.close();
    }
    // Yields nullopt when the key cannot be opened read-only. Otherwise it returns whatever
    // value() gives for the name, which the tests use both as a flag and through ->.
    std::optional<platform::RegValue> userValue(const std::string& key, const std::string& name) {
        platform::RegistryKey k(registry, RegRoot::CurrentUser);
        if (!k.openKeyReadOnly(key))
            return std::nullopt;
        return k.value(name);
    }
    std::string sharedData() const { return (home.home() / ".local/share/Quorvale").string(); }

    std::vector<std::string> backups;
};

// The run count is written while the window is open, but the window position is written only at
// close.
TEST_F(MainWinStartTest, FreshProfileCountsTheRunAndStoresTheWindowOnClose) {
    run([&](ui::TMainWin& w) {
        EXPECT_EQ(w.objectName(), QStringLiteral("MainWin"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Zelvane"));
        EXPECT_EQ(userValue("Software\\Quorvale\\Zelvane", "Uses")->dword, 1u);
        EXPECT_FALSE(userValue("Software\\Quorvale\\Zelvane\\Windows", "debt_MainWin"));
        EXPECT_TRUE(fs::is_directory(sharedData()));
        EXPECT_EQ(state.DataFilePath, sharedData() + "/Debts4.dat");
        EXPECT_EQ(state.ProgramFolder, programFolder());
        EXPECT_GT(state.ScreenWidth, 0);
        EXPECT_EQ(w.planState().PlanIndex, 0);
    });
    const auto position = userValue("Software\\Quorvale\\Zelvane\\Windows", "debt_MainWin");
    ASSERT_TRUE(position);
    EXPECT_EQ(position->bytes.size(), 25u);
    EXPECT_EQ(userValue("Software\\Quorvale\\Zelvane\\MainForm", "Last Index")->dword, 0u);
    EXPECT_TRUE(userValue("Software\\Quorvale\\Zelvane\\Toolbars\\MainWin", "Layout"));
    // "Backup On Close" is on by default; the backup itself decides there is nothing to do.
    EXPECT_EQ(backups.size(), 1u);

    // A second run over the same registry counts to 2.
    run();
    EXPECT_EQ(userValue("Software\\Quorvale\\Zelvane", "Uses")->dword, 2u);
}

// endSession hides the window and marks the session as ending. A later Shutdown with a changed
// index must store nothing more, so -1 is what the registry keeps.
TEST_F(MainWinStartTest, ShutdownStoresThePlanIndexOnceAndTheSessionEndClosesNormally) {
    run([&](ui::TMainWin& w) {
        w.planState().PlanIndex = -1;  // a plan never stored
        w.endSession();
        EXPECT_TRUE(state.SessionEnding);
        EXPECT_FALSE(w.isVisible());
        // A later copy's request to come forward does not bring the closed window back.
        w.bringToFront();
        EXPECT_FALSE(w.isVisible());
        w.planState().PlanIndex = 7;
        w.Shutdown();  // already done: nothing changes
    });
    // The index -1 written as a 32-bit value reads as 0xFFFFFFFF, and the next run reads it back
    // as -1.
    EXPECT_EQ(userValue("Software\\Quorvale\\Zelvane\\MainForm", "Last Index")->dword, 0xFFFFFFFFu);
    run([&](ui::TMainWin& w) { EXPECT_EQ(w.planState().PlanIndex, -1); });
}

// A Uses count already at $7FFFFFFF, which is 2147483647, is read but not raised, and the ini
// keeps its hex text. Only the window is built here, with no show or close.
TEST_F(MainWinStartTest, UsesAtTheLargestValueIsNotSavedAgain) {
    writeFile(programFolder() + "PrefLocation.ini", "[Preferences]\nLocation=2\n");
    writeFile(programFolder() + "debt.ini", "[Zelvane]\nUses=$7FFFFFFF\n");
    ui::TMainWin window(services());
    EXPECT_EQ(config().Uses, 2147483647);
    EXPECT_EQ(platform::IniFile(programFolder() + "debt.ini").readString("Zelvane", "Uses", ""),
              "$7FFFFFFF");
}

// Location 1 puts the settings in three ini files under the home and common folders. No registry
// hive is made for either root.
TEST_F(MainWinStartTest, FileLocationWritesIniFilesAndNoRegistryHive) {
    writeFile(programFolder() + "PrefLocation.ini", "[Preferences]\nLocation=1\n");
    run();
    const std::string roaming = (home.home() / ".config/Haldrun/Zelvane/").string();
    const std::string local = (home.home() / ".local/state/Haldrun/Zelvane/").string();
    const std::string common = (home.root() / "etc/xdg/Haldrun/Zelvane/").string();
    EXPECT_EQ(platform::IniFile(roaming + "debt.ini").readString("Zelvane", "Uses", ""), "1");
    EXPECT_TRUE(platform::IniFile(local + "debt.ini").valueExists("Windows", "debt_MainWin"));
    EXPECT_TRUE(platform::IniFile(local + "debt_Toolbars.ini").valueExists("MainWin", "Layout"));
    EXPECT_EQ(platform::IniFile(common + "debt.ini").readString("Zelvane", "Zelvane Version", ""),
              "4.0.0");
    EXPECT_FALSE(fs::exists(registry.hivePath(RegRoot::CurrentUser)));
    EXPECT_FALSE(fs::exists(registry.hivePath(RegRoot::LocalMachine)));
}

// Location 2 keeps the data file and debt.ini beside the program. The sample is copied byte for
// byte into the new data file, and its plan loads.
TEST_F(MainWinStartTest, PortableLocationKeepsDataAndSettingsBesideTheProgram) {
    writeFile(programFolder() + "PrefLocation.ini", "[Preferences]\nLocation=2\n");
    plan::TClientRec sample = plan::newPlan(plan::NewPlanDefaults{}, {2027, 1, 1}, "");
    sample.PlanName.setText("Sample");
    const std::string sampleBytes(plan::recordBytes(sample));
    writeFile(programFolder() + "Debts4SampleData.dat", sampleBytes);
    run([&](ui::TMainWin& w) { EXPECT_EQ(w.windowTitle(), QStringLiteral("Zelvane  (Sample)")); });
    EXPECT_EQ(state.DataFilePath, programFolder() + "Debts4.dat");
    EXPECT_EQ(readFile(state.DataFilePath), sampleBytes);
    EXPECT_TRUE(fs::is_directory(sharedData()));  // created for every location
    const platform::IniFile ini(programFolder() + "debt.ini");
    EXPECT_EQ(ini.readString("Zelvane", "Uses", ""), "1");
    EXPECT_EQ(ini.readString("Zelvane", "All Users Same", ""), "1");
    EXPECT_TRUE(ini.valueExists("Windows", "debt_MainWin"));
    EXPECT_FALSE(fs::exists(registry.hivePath(RegRoot::CurrentUser)));
}

// The sample is copied only when no data file exists. The first run makes one backup request, at
// close. The second run makes one at start and one at close, 3 in all, and the last one names the
// data file.
TEST_F(MainWinStartTest, SampleIsCopiedOnceAndBackupsFollowTheSettings) {
    writeFile(programFolder() + "Debts4SampleData.dat", "sample plans");
    // Texts stand in for the plans here; the start names them as files without a whole plan.
    testing_support::ExpectedBox noWholePlan;
    noWholePlan.caption = "Zelvane Error";
    noWholePlan.textContains = "The file holds no whole plan";
    boxes.expect(noWholePlan);
    run();
    EXPECT_EQ(readFile(sharedData() + "/Debts4.dat"), "sample plans");
    EXPECT_EQ(backups.size(), 1u);  // at close only: the file did not exist at the start

    writeFile(sharedData() + "/Debts4.dat", "my plans");
    boxes.expect(noWholePlan);
    run();
    EXPECT_EQ(readFile(sharedData() + "/Debts4.dat"), "my plans");
    // "Backup On Start" and "Backup On Close" are on by default.
    EXPECT_EQ(backups.size(), 3u);
    EXPECT_EQ(backups.back(), sharedData() + "/Debts4.dat");
}

// A newer version stored under the machine key makes the next run drop the stored toolbar layout.
TEST_F(MainWinStartTest, ANewerStoredVersionDiscardsTheToolbarLayout) {
    run();
    ASSERT_TRUE(userValue("Software\\Quorvale\\Zelvane\\Toolbars\\MainWin", "Layout"));
    {
        platform::RegistryKey k(registry, RegRoot::LocalMachine);
        ASSERT_TRUE(k.openKey("Software\\Quorvale\\Zelvane", true));
        k.writeString("Zelvane Version", "9.0");
        k.closeKey();
    }
    run([&](ui::TMainWin& w) {
        EXPECT_EQ(config().PreviousVersion, "9.0");
        EXPECT_FALSE(userValue("Software\\Quorvale\\Zelvane\\Toolbars\\MainWin", "Layout"));
    });
}

}  // namespace
