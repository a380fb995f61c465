// The splash screen, the about box and the diagnostics window as the program connects
// them to its main window.

#include "app/shell_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <filesystem>

#include "../ui/main_win_fixture.h"
#include "app/connect_main_window.h"
#include "modal_dialogs.h"
#include "plan/plan_file_io.h"
#include "ui/about/frm_about_box.h"
#include "ui/monitor/frm_monitor.h"
#include "ui/splash/frm_splash.h"
#include "ui/splash/splash_rules.h"

// Expected boxes name only the members that matter; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::writeFile;

// Builds a run the way the program does, with help pointed at a folder that does not exist and no
// file dialogs. The tests therefore look only at the splash screen, the about box and the
// diagnostics window.
class ShellWindowsTest : public ui_testing::MainWinProfile {
  protected:
    // Writes one integer in the given section under the program's settings key. Tests call it
    // before start(), so the run begins with that value.
    void writeSetting(const char* section, const char* name, int value) {
        platform::RegistryKey k(registry, platform::RegRoot::CurrentUser);
        ASSERT_TRUE(k.openKey(std::string("Software\\Quorvale\\Zelvane\\") + section, true));
        k.writeInteger(name, value);
        k.closeKey();
    }
    // Builds the bytes of a data file with one record per name, in the order given, each a
    // one-debt plan. The same names always give the same bytes, which lets tests compare whole
    // files.
    static std::string plans(std::initializer_list<const char*> names) {
        std::string bytes;
        for (const char* name : names) {
            plan::TClientRec p = ui_testing::planWith({{"Visa"}});
            p.PlanName.setText(name);
            bytes += plan::recordBytes(p);
        }
        return bytes;
    }
    // A run with its window, shown.
    void start(app::ShellSystem shell = {}) {
        startSession();
        help = std::make_unique<app::HelpViewer>(boxes, "/nonexistent", state.DisplayName);
        connections = std::make_unique<app::MainWindowConnections>(*session, *help, nullptr,
                                                                   std::move(shell));
        window = std::make_unique<ui::TMainWin>(connections->services());
        window->show();
        QApplication::processEvents();
    }
    // Only visible splash windows count, so a hidden one is not taken for a shown one.
    static QList<ui::TfrmSplash*> splashes() {
        QList<ui::TfrmSplash*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* splash = qobject_cast<ui::TfrmSplash*>(w); splash && splash->isVisible())
                found.push_back(splash);
        return found;
    }
    // Visible splash windows are deleted so none carries over into the next test. The main window
    // is closed before it is destroyed.
    void TearDown() override {
        for (ui::TfrmSplash* splash : splashes())
            delete splash;
        if (window) {
            window->close();
            window.reset();
        }
    }

    std::unique_ptr<app::HelpViewer> help;
    std::unique_ptr<app::MainWindowConnections> connections;
    std::unique_ptr<ui::TMainWin> window;
};

TEST_F(ShellWindowsTest, TheSplashScreenComesOverTheMainWindowWhenSwitchedOn) {
    start();
    const QList<ui::TfrmSplash*> shown = splashes();
    ASSERT_EQ(shown.size(), 1);
    const QRect main = window->geometry();
    // The expected place comes from the splash placement rule applied to the main window's
    // geometry.
    const ui::SplashRect place =
        ui::splashPosition({main.left(), main.top(), main.width(), main.height()});
    EXPECT_EQ(shown[0]->pos(), QPoint(place.left, place.top));
    // The splash screen closes itself after 5000 ms.
    EXPECT_EQ(shown[0]->closeTimer()->interval(), 5000);
}

TEST_F(ShellWindowsTest, ThePasswordPromptAtStartIsNotHiddenByTheSplashScreen) {
    plan::TClientRec guarded = ui_testing::planWith({{"Visa"}});
    guarded.PlanName.setText("Guarded");
    // A password on the only record makes the start ask for it, while the splash screen is on by
    // default.
    guarded.Password.setBytes(std::string("Secret"));
    fs::create_directories(fs::path(dataFile()).parent_path());
    writeFile(dataFile(), std::string(plan::recordBytes(guarded)));
    bool prompted = false;
    testing_support::whenModalNamed("frmPasswordPrompt", [&](QWidget& prompt) {
        prompted = true;
        EXPECT_TRUE(splashes().isEmpty()) << "the splash screen is still over the prompt";
        QTest::mouseClick(prompt.findChild<QPushButton*>(QStringLiteral("btnCancel")),
                          Qt::LeftButton);
    });
    // The handler is registered before start() because the prompt appears during it.
    start();
    EXPECT_TRUE(prompted);
}

TEST_F(ShellWindowsTest, SwitchedOffThereIsNoSplashScreen) {
    writeSetting("Startup", "Show Splash Screen", 0);
    start();
    EXPECT_TRUE(splashes().isEmpty());
}

TEST_F(ShellWindowsTest, TheHotKeyTwiceGivesOneDiagnosticsWindow) {
    writeSetting("Startup", "Show Splash Screen", 0);
    start();
    int shown = 0;
    testing_support::whenModalShows<ui::TfrmMonitor>([&](ui::TfrmMonitor& monitor) {
        ++shown;
        EXPECT_TRUE(state.DebugMonitorInUse);
        // The key again, while the window is open.
        QTest::keyClick(window.get(), Qt::Key_3,
                        Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier |
                            Qt::MetaModifier);
        // Calling the service directly covers a second path to the same window; neither path may
        // open another one.
        ui::MainWinServices again = connections->services();
        again.onDiagnosticsHotKey(window.get());
        EXPECT_EQ(monitor.findChild<QLineEdit*>(QStringLiteral("edtDataFilePath"))->text(),
                  QString::fromStdString(dataFile()));
        QTest::mouseClick(monitor.findChild<QPushButton*>(QStringLiteral("btnOK")),
                          Qt::LeftButton);
    });
    QTest::keyClick(window.get(), Qt::Key_3,
                    Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier);
    EXPECT_EQ(shown, 1);
    // The in-use flag, set while the window is open, is cleared once it closes.
    EXPECT_FALSE(state.DebugMonitorInUse);
}

TEST_F(ShellWindowsTest, AboutIsShownOnceAtATime) {
    writeSetting("Startup", "Show Splash Screen", 0);
    start();
    int shown = 0;
    testing_support::whenModalShows<ui::TfrmAboutBox>([&](ui::TfrmAboutBox& box) {
        ++shown;
        EXPECT_TRUE(state.AboutBoxInUse);
        // A second request while the box is open must not open another box.
        window->mnuAboutClick();
        box.accept();
    });
    window->mnuAboutClick();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(state.AboutBoxInUse);
}

TEST_F(ShellWindowsTest, ANewDataFileLocationReloadsThePlanFromTheNewFile) {
    writeSetting("Startup", "Show Splash Screen", 0);
    // Last Index 1 makes the start open the second record, "Home 1".
    writeSetting("MainForm", "Last Index", 1);
    fs::create_directories(fs::path(dataFile()).parent_path());
    writeFile(dataFile(), plans({"Home 0", "Home 1"}));
    // The program folder holds a newer data file of its own with one plan.
    const std::string portable = programFolder() + "Debts4.dat";
    writeFile(portable, plans({"Portable 0"}));
    // The home file is dated an hour before the portable one, so the portable file is the newer of
    // the two.
    fs::last_write_time(dataFile(), fs::last_write_time(portable) - std::chrono::hours(1));

    app::ShellSystem shell;
    int runs = 0;
    // Instead of showing a dialog, the chooser counts its runs and checks that it is parented on
    // the main window. It then writes the preference for the program folder and reports success.
    shell.runLocationChooser = [&](QWidget* mainWindow) {
        ++runs;
        EXPECT_EQ(mainWindow, window.get());
        settings::WritePrefLocationFile(programFolder(), settings::PrefLocation::OnUsb);
        return ui::LocationChooserRun{true, {}};
    };
    start(shell);
    ASSERT_EQ(window->planState().PlanIndex, 1);
    // An unsaved change: the question comes first, and Cancel keeps everything.
    window->findChild<QLineEdit*>(QStringLiteral("edtReportTitle"))->setText(QStringLiteral("Mine"));
    // Cancel at the save question stops the change before the chooser runs.
    boxes.expect({.caption = "Warning", .textContains = "Save information first?",
                  .answer = platform::MsgAnswer::Cancel});
    testing_support::whenModalShows<ui::TfrmMonitor>([&](ui::TfrmMonitor& monitor) {
        monitor.btnChangeClick();
        EXPECT_EQ(runs, 0);
        // No drops the unsaved title and lets the chooser run.
        boxes.expect({.caption = "Warning", .textContains = "Save information first?",
                      .answer = platform::MsgAnswer::No});
        monitor.btnChangeClick();
        EXPECT_EQ(runs, 1);
        monitor.accept();
    });
    QTest::keyClick(window.get(), Qt::Key_3,
                    Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier);
    ASSERT_EQ(runs, 1);

    // The portable file was newer: it stays, and the window shows its plan, not "Home 1".
    EXPECT_EQ(state.DataFilePath, portable);
    // The newer file is used as it is and is not overwritten by the home plans.
    EXPECT_EQ(readFile(portable), plans({"Portable 0"}));
    EXPECT_EQ(window->planState().PlanIndex, 0);
    EXPECT_EQ(window->planState().ActivePlan.PlanName.text(), "Portable 0");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane  (Portable 0)"));
    // The next Save writes into the new file's own record.
    window->findChild<QLineEdit*>(QStringLiteral("edtReportTitle"))->setText(QStringLiteral("Mine"));
    ASSERT_TRUE(window->DoSave());
    // The save went into the portable file, and the home file still holds exactly its two records.
    EXPECT_EQ(readFile(portable).size(), 13044u);
    EXPECT_EQ(readFile(dataFile()), plans({"Home 0", "Home 1"}));
}

}  // namespace
