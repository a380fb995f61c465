// The main window with the real debt entry form and help window connected, as the
// program runs it.

#include "app/connect_main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cstring>
#include <filesystem>

#include "../ui/main_win_fixture.h"
#include "../ui/main_win_profile.h"
#include "app/crash/fatal_error.h"
#include "modal_dialogs.h"
#include "recording_launcher.h"
#include "ui/compare_methods/frm_compare_methods.h"
#include "ui/compare_methods/interest_chart.h"
#include "ui/forms/amount_grid.h"

namespace {

using ConnectMainWindowTest = ui_testing::MainWinProfile;

// The top-level window named `name`, once it is shown.
QWidget* shownWindow(const char* name) {
    // Only visible windows count, so a form that exists but is not shown yet is not acted on.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QString::fromLatin1(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// Acts on the top-level window named `name` once it is shown (a modal form runs its own loop).
void whenShown(const char* name, std::function<void(QWidget&)> act, bool* seen) {
    // The function lives in a shared pointer so the lambda can schedule itself again by capturing
    // that same pointer.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [name, act, seen, poll] {
        if (QWidget* form = shownWindow(name)) {
            // Each timer runs a copy of the poll; emptying the shared one ends the cycle
            // through its own capture, so nothing is left behind.
            *poll = nullptr;
            *seen = true;
            // The action runs inside the modal form's own event loop. Clicking one of its buttons
            // ends that loop and lets the call that opened the form return to the test.
            act(*form);
            // The timers run copies; dropping the original ends the cycle through `poll`.
            *poll = nullptr;
            return;
        }
        // Not shown yet, so check again in 20 ms. The timer keeps firing inside the nested loop
        // that the modal form starts.
        QTimer::singleShot(20, *poll);
    };
    // The first check waits for the event loop, so it runs only after the test's next call has
    // opened the form and is processing events.
    QTimer::singleShot(0, *poll);
}

// The crash log follows "Error Path v" each time the window applies the settings, and
// "Configure &Bug Reporter..." starts the reporter with the name and the site.
TEST_F(ConnectMainWindowTest, CrashLogFolderAndBugReporterCommand) {
    // The launcher records the programs it is asked to start instead of starting them, so the test
    // can inspect the program and its arguments.
    testing_support::RecordingLauncher launcher;
    app::FatalErrorServices crash;
    crash.state = &state;
    crash.launcher = &launcher;
    crash.bugReporterFolder = (home.root() / "common/Quorvale/").string();
    app::FatalError fatalError(app::CrashLogHeader{}, crash);
    app::HelpViewer help(boxes, DEBT_HELP_FOLDER, state.DisplayName);
    app::MainWindowConnections connections(startSession(), help);
    connections.connectCrashHandling(fatalError);
    ::setenv("DEBT_TEST_LOGS", home.home().c_str(), 1);
    // The path is set before the window exists, so applying the settings when the window is shown
    // picks it up.
    config().ErrorPathV = "%DEBT_TEST_LOGS%/crash logs/";
    ui::TMainWin window(connections.services());
    window.show();
    QApplication::processEvents();
    const std::string folder = home.home().string() + "/crash logs/";
    EXPECT_EQ(fatalError.crashLogFolder(), folder);
    // rfind with start 0 returns 0 only when the crash log path begins with the folder followed by
    // "Error - ".
    EXPECT_EQ(fatalError.crashLogPath().rfind(folder + "Error - ", 0), 0u);

    std::filesystem::create_directories(home.root() / "common/Quorvale");
    // An empty file is enough for the reporter program to exist at the path the menu command
    // starts.
    testing_support::writeFile(home.root() / "common/Quorvale/QVLBugRp", "");
    window.findChild<QAction*>(QStringLiteral("mnuConfigureBugReporter"))->trigger();
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, (home.root() / "common/Quorvale/QVLBugRp").string());
    // The reporter receives two arguments: the display name and the main window's site address.
    EXPECT_EQ(launcher.started[0].arguments,
              (std::vector<std::string>{"Zelvane", ui::TMainWin::kSiteAddress}));
    window.close();
    ::unsetenv("DEBT_TEST_LOGS");
}

TEST_F(ConnectMainWindowTest, AddOpensTheDebtEntryFormAndHelpFollowsTheWindow) {
    app::HelpViewer help(boxes, DEBT_HELP_FOLDER, state.DisplayName);
    app::MainWindowConnections connections(startSession(), help);
    ui::TMainWin window(connections.services());
    window.show();
    QApplication::processEvents();

    // Help opened from the main window shows the main window's topic.
    window.WMHelp();
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_TRUE(
        help.window()->browser()->source().toString().endsWith(QStringLiteral("Main_Window.htm")));

    bool formSeen = false;
    whenShown(
        "frmDebtEntry",
        [](QWidget& form) {
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnCancel")),
                              Qt::LeftButton);
        },
        &formSeen);
    // The click opens the modal entry form and blocks until the polled action cancels it.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnAdd")), Qt::LeftButton);
    EXPECT_TRUE(formSeen);
    // Cancelling the entry form adds no debt, so the debt count stays 0.
    EXPECT_EQ(window.planState().NumDebts, 0);

    window.close();
    // Closing the main window also closes the help window, which leaves help.window() empty.
    EXPECT_EQ(help.window(), nullptr);
}

TEST_F(ConnectMainWindowTest, BudgetAndVariablePaymentOpenTheirFormsOnThePlan) {
    app::HelpViewer help(boxes, DEBT_HELP_FOLDER, state.DisplayName);
    app::MainWindowConnections connections(startSession(), help);
    ui::TMainWin window(connections.services());
    window.show();
    QApplication::processEvents();
    auto* source = window.findChild<QComboBox*>(QStringLiteral("cmbxExtraPmtSrc"));

    // The budget source is selected first, before the "Budget" button is pressed.
    source->setCurrentIndex(1);  // "Budget"
    bool budgetSeen = false;
    whenShown(
        "frmBudget",
        [](QWidget& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Set Budget Information"));
            form.findChild<QLineEdit*>(QStringLiteral("cxedtMonthlyIncome"))
                ->setText(QStringLiteral("1,250.00"));
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnOK")),
                              Qt::LeftButton);
        },
        &budgetSeen);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnBudget")), Qt::LeftButton);
    EXPECT_TRUE(budgetSeen);
    EXPECT_EQ(+window.planState().ActivePlan.MonthlyIncome, 1250.0);
    // With the budget source, the extra payment edit shows the monthly income just entered.
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("cxedtExtraPayment"))->text(),
              QStringLiteral("1,250.00"));

    source->setCurrentIndex(2);  // "Variable"
    bool extraSeen = false;
    whenShown(
        "frmExtraPayments",
        [](QWidget& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Extra Payments"));
            form.findChild<ui::AmountGrid*>(QStringLiteral("gridExtraPay"))
                ->cells()
                .setAmountText(0, QStringLiteral("25"));
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnOK")),
                              Qt::LeftButton);
        },
        &extraSeen);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnVariablePayment")),
                      Qt::LeftButton);
    EXPECT_TRUE(extraSeen);
    EXPECT_EQ(+window.planState().ActivePlan.VariableExtra[0], 25.0);
    EXPECT_TRUE(window.varExtraInUse());
    // Closing with changed data asks a question, and the queued No answers it so the close does
    // not wait on a box.
    boxes.answerNext(platform::MsgAnswer::No);  // the unsaved changes stay unsaved
    window.close();
}

// "&Calc" opens "Debt Manipulation" on the selected debt; closing it leaves the plan as it
// was.
TEST_F(ConnectMainWindowTest, CalcOpensTheWhatIfCalculatorForTheSelectedDebt) {
    app::HelpViewer help(boxes, DEBT_HELP_FOLDER, state.DisplayName);
    app::MainWindowConnections connections(startSession(), help);
    ui::TMainWin window(connections.services());
    window.show();
    QApplication::processEvents();
    const plan::TClientRec plan =
        ui_testing::planWith({{.name = "Visa"}, {.name = "Car", .balance = 1000, .current = 100}});
    window.planState().ActivePlan = plan;
    window.planState().SavedPlan = plan;
    window.planState().NumDebts = 2;
    window.PutClientToScreen();
    // Selects "Car", the debt the calculator must open on.
    window.findChild<QListWidget*>(QStringLiteral("lstbxDebt"))->setCurrentRow(1);

    QString caption;
    QString name;
    QString months;
    bool formSeen = false;
    whenShown(
        "frmWhatIf",
        [&](QWidget& form) {
            caption = form.windowTitle();
            name = form.findChild<QLabel*>(QStringLiteral("lblDebtName"))->text();
            months = form.findChild<QLabel*>(QStringLiteral("lblDebtMonthsInLoan"))->text();
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnCancel")),
                              Qt::LeftButton);
        },
        &formSeen);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnCalc")), Qt::LeftButton);
    EXPECT_TRUE(formSeen);
    EXPECT_EQ(caption, QStringLiteral("Debt Manipulation"));
    EXPECT_EQ(name, QStringLiteral("Car"));
    EXPECT_EQ(months, QStringLiteral("11"));
    // The memcmp compares the whole record byte by byte, so any write the calculator made to the
    // active plan would show up.
    EXPECT_EQ(std::memcmp(&window.planState().ActivePlan, &plan, plan::kClientRecSize), 0);
    // Opening and cancelling the calculator must show no message box.
    EXPECT_TRUE(boxes.shown().empty());
    window.close();
}

// "Compare Priority Methods" opens from the Reports menu with its bars in the configured
// graph colours; closing it leaves the plan unchanged.
TEST_F(ConnectMainWindowTest, CompareMethodsDrawsInTheConfiguredGraphColours) {
    app::HelpViewer help(boxes, DEBT_HELP_FOLDER, state.DisplayName);
    app::MainWindowConnections connections(startSession(), help);
    // The colours are set before the window is built, so the compare form reads them when it
    // draws.
    config().CurrentPlanColor = 0x0000FF;   // red (0x00BBGGRR)
    config().ProposedPlanColor = 0x00FF00;  // green
    ui::TMainWin window(connections.services());
    window.show();
    QApplication::processEvents();
    const plan::TClientRec plan =
        ui_testing::planWith({{.name = "Visa"}, {.name = "Car", .balance = 1000, .current = 100}});
    window.planState().ActivePlan = plan;
    window.planState().SavedPlan = plan;
    window.planState().NumDebts = 2;
    window.PutClientToScreen();
    // Updates the controls for the plan just put on screen before the menu action is triggered.
    window.EnableDisable();

    QString caption;
    std::vector<ui::InterestChart::Bar> bars;
    // The action runs once a TfrmCompareMethods shows modally, and closing it lets trigger()
    // return.
    testing_support::whenModalShows<ui::TfrmCompareMethods>([&](ui::TfrmCompareMethods& d) {
        caption = d.windowTitle();
        bars = d.findChild<ui::InterestChart*>(QStringLiteral("chartInterest"))->bars();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    window.findChild<QAction*>(QStringLiteral("mnuCompareMethods"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("Compare Priority Methods"));
    // The first bar is drawn in the current plan colour and every other bar in the proposed plan
    // colour.
    ASSERT_EQ(bars.size(), 12u);
    EXPECT_EQ(bars[0].color, QColor(Qt::red));
    for (std::size_t i = 1; i < bars.size(); ++i)
        EXPECT_EQ(bars[i].color, QColor(Qt::green)) << i;
    // The compare form only reads the plan, so no change is recorded.
    EXPECT_FALSE(window.planState().ChangedData());
    EXPECT_TRUE(boxes.shown().empty());
    window.close();
}

}  // namespace

namespace {

// Preferences from the main window and from the report selection: the real dialog opens,
// OK saves, and the main window then works with the saved settings.
TEST_F(ConnectMainWindowTest, PreferencesOpenFromTheMainWindowAndFromTheReportSelection) {
    app::HelpViewer help(boxes, DEBT_HELP_FOLDER, state.DisplayName);
    app::MainWindowConnections connections(startSession(), help);
    ui::TMainWin window(connections.services());
    window.show();
    QApplication::processEvents();

    // One factory serves both paths. Each action it returns checks the title, sets the backup
    // count and presses OK.
    const auto setBackupCount = [](const char* count) {
        return [count](QWidget& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Zelvane Preferences"));
            form.findChild<QLineEdit*>(QStringLiteral("edtBackupCount"))
                ->setText(QString::fromUtf8(count));
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnOK")),
                              Qt::LeftButton);
        };
    };
    bool seen = false;
    whenShown("frmPrefs", setBackupCount("25"), &seen);
    window.findChild<QAction*>(QStringLiteral("mnuOptionsPrefs"))->trigger();
    EXPECT_TRUE(seen);
    // Runs the events queued by closing the dialog before the saved setting is read.
    QApplication::processEvents();
    EXPECT_EQ(config().BackupCount, 25);

    const plan::TClientRec plan = ui_testing::planWith({{.name = "Visa"}});
    window.planState().ActivePlan = plan;
    window.planState().SavedPlan = plan;
    window.planState().NumDebts = 1;
    window.PutClientToScreen();
    bool reportsSeen = false;
    bool prefsSeen = false;
    whenShown(
        "frmDebtElimReport",
        [&](QWidget& form) {
            reportsSeen = true;
            // This inner poll is registered from inside the report form's loop, so it is already
            // running when the menu action opens Preferences over the report form.
            whenShown("frmPrefs", setBackupCount("30"), &prefsSeen);
            form.findChild<QAction*>(QStringLiteral("mnuPreferences"))->trigger();
            // Cancelling the report form ends its modal loop, so the main window's trigger()
            // returns.
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnCancel")),
                              Qt::LeftButton);
        },
        &reportsSeen);
    window.findChild<QAction*>(QStringLiteral("mnuCreateReport"))->trigger();
    EXPECT_TRUE(reportsSeen);
    EXPECT_TRUE(prefsSeen);
    QApplication::processEvents();
    // A count of 30 shows that the save also came from the report selection path, not just from
    // the first change to 25.
    EXPECT_EQ(config().BackupCount, 30);
    window.close();
}

}  // namespace
