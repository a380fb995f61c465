// The diagnostics window: its pages, the saved text file, the test crash, the help box
// and the change of the preferences location with the data file's move.

#include "ui/monitor/frm_monitor.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "../main_win_profile.h"
#include "accessibility_walk.h"
#include "modal_dialogs.h"
#include "app/common/access_violation.h"
#include "app/common/data_files.h"
#include "platform/safe_file_write.h"

// Expected boxes name only the members that matter; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::writeFile;

// Fixture that wires the window's services to test doubles: message boxes go to the fixture's
// expected-box recorder, the save dialog answers with savePath, and every reported data-file
// change lands in changedTo.
class MonitorWindow : public ui_testing::MainWinProfile {
  protected:
    MonitorWindow() {
        startSession();
        services.boxes = &boxes;
        services.config = &config();
        services.programFolder = programFolder();
        // The profile is rebuilt on each call and reads state.DataFilePath and config() at that
        // moment, so a location change made during a test shows up in the next profile the window
        // asks for.
        services.profile = [this] {
            ui::MonitorProfile p;
            p.programName = "Zelvane";
            p.programVersion = "4.0.0.0";
            p.programPath = programFolder();
            p.dataFilePath = state.DataFilePath;
            p.preferencesLocation = settings::locationName(config().prefLocation());
            p.osVersion = "Linux 6.1.0";
            p.uses = 7;
            p.printers = {"Office_Laser", "PDF"};
            p.devices = p.printers;
            // Index 0 makes the first entry of each list the current one, which is why
            // ShowsItsPagesAndLists expects the captions "Printers (1 of 2):" and "Devices (1 of
            // 2):".
            p.printerIndex = p.deviceIndex = 0;
            p.folders = {{"Temporary directory", "/tmp/"}};
            return p;
        };
        // The parent widget is ignored and whatever savePath holds at click time is returned, so a
        // test may set or change savePath after open().
        services.chooseSaveFile = [this](QWidget*) { return savePath; };
        // Paths are appended in the order the window reports them, so a test can check both how
        // many changes were reported and which path each one named.
        services.dataFileChanged = [this](const std::string& path) { changedTo.push_back(path); };
    }
    // The window gets the services when it is constructed, so tests that replace
    // runLocationChooser or beforeLocationChange do so before calling this.
    void open() {
        monitor = std::make_unique<ui::TfrmMonitor>(services, nullptr);
        monitor->show();
    }
    QLineEdit* edit(const char* name) { return monitor->findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* button(const char* name) {
        return monitor->findChild<QPushButton*>(QLatin1String(name));
    }
    // findChild returns null when no child carries the name, so the table must keep the object
    // name tblVariables for these helpers to work.
    QAbstractItemModel* variables() {
        return monitor->findChild<QTableView*>(QStringLiteral("tblVariables"))->model();
    }
    // The model is looked up on every call, so the text follows whichever structure is selected in
    // lstStructures at that moment.
    QString cell(int row, int column) { return variables()->index(row, column).data().toString(); }
    QString header(int column) {
        return variables()->headerData(column, Qt::Horizontal).toString();
    }

    ui::MonitorServices services;
    std::optional<std::string> savePath;
    std::vector<std::string> changedTo;
    std::unique_ptr<ui::TfrmMonitor> monitor;
};

TEST_F(MonitorWindow, ShowsItsPagesAndLists) {
    open();
    EXPECT_EQ(monitor->windowTitle(), QStringLiteral("Zelvane Program Information"));
    EXPECT_EQ(monitor->parentWidget(), nullptr);
    EXPECT_EQ(edit("edtProgramVersion")->text(), QStringLiteral("4.0.0.0"));
    EXPECT_EQ(edit("edtPrefLocation")->text(), QStringLiteral("Registry"));
    EXPECT_EQ(edit("edtDataFilePath")->text(), QString::fromStdString(dataFile()));
    EXPECT_EQ(edit("edtReportNumber")->text(), QStringLiteral("1"));
    auto* pages = monitor->findChild<QTabWidget*>(QStringLiteral("pgcMonitor"));
    // Four tabs exist, but the fourth, HotKeys, is hidden, so only pages 0 to 2 are checked for
    // accessibility below.
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(3), QStringLiteral("&HotKeys"));
    EXPECT_FALSE(pages->isTabVisible(3));
    // Each visible page is made current in turn before the walk; a failure message names the page
    // index and lists the offending controls.
    for (int page = 0; page < 3; ++page) {
        pages->setCurrentIndex(page);
        EXPECT_TRUE(testing_support::unnamedControls(monitor.get()).isEmpty())
            << page << ": " << testing_support::unnamedControls(monitor.get()).join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(testing_support::controlsOutsideTheTabChain(monitor.get()).isEmpty())
            << page << ": "
            << testing_support::controlsOutsideTheTabChain(monitor.get()).join(QStringLiteral(", ")).toStdString();
    }

    // Global variables first; the printers' columns name their current entries.
    auto* structures = monitor->findChild<QListWidget*>(QStringLiteral("lstStructures"));
    // Row 0 shows the global variables, in the order from globalVariableRows, where row 1 is
    // "Number of Uses" with the profile's uses = 7.
    EXPECT_EQ(structures->currentRow(), 0);
    EXPECT_EQ(cell(1, 0), QStringLiteral("Number of Uses"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("7"));
    EXPECT_EQ(header(0), QStringLiteral("Field"));
    // Row 3 is the printers list: two printers with index 0 give "(1 of 2)", and cell(1, 0) is the
    // second printer, "PDF".
    structures->setCurrentRow(3);
    EXPECT_EQ(header(0), QStringLiteral("Printers (1 of 2):"));
    EXPECT_EQ(header(1), QStringLiteral("Devices (1 of 2):"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("PDF"));
    structures->setCurrentRow(1);
    EXPECT_EQ(header(0), QStringLiteral("Field"));  // the designed captions come back
    // Row 1 shows the constants, whose first row is MaxDebts with the value 50.
    EXPECT_EQ(cell(0, 1), QStringLiteral("50"));
}

// The chosen name has no extension, so ".txt" is appended; the file holds exactly
// memoryInformationText of the current profile, and nothing appears at the bare chosen name.
TEST_F(MonitorWindow, SaveWritesTheTextWithItsExtension) {
    open();
    savePath = (home.root() / "support").string();
    QTest::mouseClick(button("btnSave"), Qt::LeftButton);
    EXPECT_EQ(readFile(home.root() / "support.txt"), ui::memoryInformationText(services.profile()));
    EXPECT_FALSE(fs::exists(home.root() / "support"));
}

TEST_F(MonitorWindow, AFailedSaveShowsTheFileErrorAndTheWindowGoesOn) {
    open();
    // A folder that cannot take the file (root in CI writes anywhere, so a file stands
    // where the folder should be), then a disk that fills up.
    writeFile(home.root() / "notafolder", "x");
    // A path that runs through a regular file fails with "Not a directory"; the expected box joins
    // the message and the path with CRLF.
    savePath = (home.root() / "notafolder/info.txt").string();
    boxes.expect({.caption = "Zelvane Error",
                  .textContains = "Unable to save the program information due to the following "
                                  "error:\r\nNot a directory\r\n" + *savePath,
                  .icon = platform::MsgIcon::Warning});
    QTest::mouseClick(button("btnSave"), Qt::LeftButton);

    savePath = (home.root() / "full.txt").string();
    boxes.expect({.caption = "Zelvane Error", .textContains = *savePath});
    // Only the first write fails; the hook is cleared right after so that later writes in the same
    // process are unaffected.
    platform::failNthWrite(1);
    QTest::mouseClick(button("btnSave"), Qt::LeftButton);
    platform::setWriteFaultHook({});
    // The failed write leaves no file behind, and the window stays open after both errors.
    EXPECT_FALSE(fs::exists(home.root() / "full.txt"));
    EXPECT_TRUE(monitor->isVisible());
}

TEST_F(MonitorWindow, GenerateCrashRaisesTheTestCrash) {
    open();
    try {
        // The handler is called directly rather than through a click, so the exception reaches
        // this try block instead of passing through Qt's event handling.
        monitor->btnGenerateCrashClick();
        ADD_FAILURE() << "nothing raised";
    } catch (const app::EAccessViolation& e) {
        EXPECT_STREQ(e.what(), "This is an intentionally generated crash. This is a test.");
    }
}

TEST_F(MonitorWindow, F1ExplainsTheWindow) {
    open();
    // The caption is the program name followed by the window caption, which itself starts with the
    // name, hence the doubled word.
    boxes.expect({.caption = "Zelvane Zelvane Program Information",
                  .textContains = "You should only access these diagnostics",
                  .icon = platform::MsgIcon::Information});
    QTest::keyClick(monitor.get(), Qt::Key_F1);
}

// A chooser that picks `location` the way the real one does: it writes PrefLocation.ini.
std::function<ui::LocationChooserRun(QWidget*)> choosing(const std::string& folder, int location,
                                                         int* runs) {
    // Each run bumps the caller's counter through the pointer, so the counter must outlive the
    // window. The run then writes the location file in the given folder, expecting an empty error
    // string, and reports a successful start with no error.
    return [folder, location, runs](QWidget*) {
        ++*runs;
        EXPECT_EQ(settings::WritePrefLocationFile(folder, settings::PrefLocation(location)), "");
        return ui::LocationChooserRun{true, {}};
    };
}

TEST_F(MonitorWindow, ChangingToThePortableLocationMovesTheDataFileAndTheSettings) {
    writeFile(dataFile(), std::string(13044, 'A'));
    int runs = 0;
    // Location 2 is OnUsb, as checked below; the data file is then expected to be copied to the
    // program folder, with the field and changedTo updated to the new path.
    services.runLocationChooser = choosing(programFolder(), 2, &runs);
    open();
    QTest::mouseClick(button("btnChange"), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(config().prefLocation(), settings::PrefLocation::OnUsb);
    EXPECT_EQ(edit("edtPrefLocation")->text(), QStringLiteral("On USB"));
    const std::string moved = programFolder() + "Debts4.dat";
    EXPECT_EQ(readFile(moved), std::string(13044, 'A'));
    EXPECT_EQ(edit("edtDataFilePath")->text(), QString::fromStdString(moved));
    EXPECT_EQ(changedTo, std::vector<std::string>{moved});
    // Every setting now lives in the INI file beside the program.
    EXPECT_NE(readFile(programFolder() + "debt.ini").find("[Backup]"), std::string::npos);
}

TEST_F(MonitorWindow, ANewerDataFileAtTheNewLocationStaysUntouched) {
    writeFile(dataFile(), std::string(13044, 'A'));
    const std::string portable = programFolder() + "Debts4.dat";
    writeFile(portable, std::string(2 * 13044, 'B'));
    // The old file is made two hours older than the one at the portable location, so the newer
    // file's content must survive, while the change is still reported with the portable path.
    fs::last_write_time(dataFile(), fs::last_write_time(portable) - std::chrono::hours(2));
    int runs = 0;
    services.runLocationChooser = choosing(programFolder(), 2, &runs);
    open();
    QTest::mouseClick(button("btnChange"), Qt::LeftButton);
    EXPECT_EQ(readFile(portable), std::string(2 * 13044, 'B'));
    EXPECT_EQ(changedTo, std::vector<std::string>{portable});
}

TEST_F(MonitorWindow, TheSameLocationChangesNothing) {
    int runs = 0;
    // Location 0 matches the starting location, shown as "Registry" in ShowsItsPagesAndLists, so
    // the chooser runs once but no change is reported and the data-file path stays as it was.
    services.runLocationChooser = choosing(programFolder(), 0, &runs);
    open();
    QTest::mouseClick(button("btnChange"), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(changedTo.empty());
    EXPECT_EQ(edit("edtDataFilePath")->text(), QString::fromStdString(dataFile()));
}

TEST_F(MonitorWindow, AChooserThatCannotStartIsReported) {
    // A chooser that fails to start reports its error text; the window shows it in a box, keeps
    // the Registry location and stays enabled.
    services.runLocationChooser = [](QWidget*) {
        return ui::LocationChooserRun{false, "No such file or directory"};
    };
    open();
    boxes.expect("Zelvane Preferences Location",
                 "The error 'No such file or directory' prevented changing the Zelvane "
                 "preferences location. ",
                 platform::MsgIcon::None);
    QTest::mouseClick(button("btnChange"), Qt::LeftButton);
    EXPECT_EQ(config().prefLocation(), settings::PrefLocation::Registry);
    EXPECT_TRUE(changedTo.empty());
    EXPECT_TRUE(monitor->isEnabled());
}

TEST_F(MonitorWindow, UnsavedChangesKeptByTheUserStopTheChange) {
    int runs = 0;
    services.runLocationChooser = choosing(programFolder(), 2, &runs);
    // A false answer here stops the change before the chooser runs, so runs stays 0 and the
    // location stays Registry.
    services.beforeLocationChange = [] { return false; };
    open();
    QTest::mouseClick(button("btnChange"), Qt::LeftButton);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(config().prefLocation(), settings::PrefLocation::Registry);
}

TEST_F(MonitorWindow, OneWindowAtATime) {
    bool inUse = false;
    int shown = 0;
    // While the modal window is shown, a second runMonitor call finds inUse set and shows nothing,
    // so shown stays 1; clicking OK ends the only window, and inUse is cleared afterwards.
    testing_support::whenModalShows<ui::TfrmMonitor>([&](ui::TfrmMonitor& window) {
        ++shown;
        EXPECT_TRUE(inUse);
        ui::runMonitor(nullptr, services, inUse);  // the hot key again
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    ui::runMonitor(nullptr, services, inUse);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(inUse);
}

}  // namespace
