// The main window's commands as the menus, the toolbar and the window's buttons run them,
// with the dialogs of other parts replaced by recording fakes.

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <fstream>

#include "app/common/quick_start.h"
#include "main_win_fixture.h"
#include "modal_dialogs.h"
#include "platform/program_launcher.h"
#include "recording_launcher.h"
#include "ui/compare_methods/frm_compare_methods.h"
#include "ui/forms/menu_appearance.h"

namespace ui_testing {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// Fixture for the main window's command tests. Its helpers reach items by object name and queue
// the boxes that the screen checks show.
class MainWinCommandsTest : public MainWinTest {
  protected:
    // Starts a run whose services `tweak` changes.
    ui::TMainWin& startWith(const SessionTweak& tweak) { return start({}, tweak); }
    // Finds the action by object name, as the menus and toolbar register them.
    QAction* action(const char* name) { return find<QAction>(name); }
    // The toolbar button of a menu item ("mnuNew" -> "tbNew").
    QToolButton* toolButton(const char* item) {
        // Drops the three-character "mnu" prefix, so "mnuDeleteDebt" becomes "tbDeleteDebt". A
        // name shorter than three characters makes substr throw std::out_of_range.
        return find<QToolButton>(("tb" + std::string(item).substr(3)).c_str());
    }
    // 400 months in loan is refused by the screen checks, so any command that runs them stops
    // here.
    void setScreenError() { find<QLineEdit>("edtConMonthsInLoan")->setText(QStringLiteral("400")); }
    // The box must be queued before the command that triggers the check.
    void expectScreenError() {
        boxes.expect("Error", "Invalid Months In Loan specified. Please correct.",
                     MsgIcon::Warning);
    }
    // The status bar once it has caught up with the edits.
    void expectStatus(const std::string& expected) {
        // The status label updates after edits reach it, not at once, so the test polls first.
        QLabel* status = find<QLabel>("lblPlanStatus");
        (void)QTest::qWaitFor([&] { return status->text().toStdString() == expected; });
        EXPECT_EQ(status->text().toStdString(), expected);
    }
    void changeReportTitle() {
        // Any screen edit marks the plan as changed, and that change is what brings up the save
        // question.
        find<QLineEdit>("edtReportTitle")->setText(QStringLiteral("Changed"));
    }
};

// Every menu's items in order, "|" for a separator line, with the shortcut after a tab.
std::vector<std::string> menuItems(QMenu* menu) {
    // Builds one entry per action, in menu order.
    std::vector<std::string> items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            items.push_back("|");
            continue;
        }
        std::string text = a->text().toStdString();
        // Shortcuts are written in Qt's portable form, such as "Ctrl+N" after a tab.
        if (!a->shortcut().isEmpty())
            text += "\t" + a->shortcut().toString().toStdString();
        items.push_back(text);
    }
    return items;
}

TEST_F(MainWinCommandsTest, MenusAndToolbarHoldEveryItemInItsPlace) {
    start();
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"&File",
         {"&New Plan\tCtrl+N", "&Open Plan...\tCtrl+O", "&Save Plan\tCtrl+S", "Save  Plan &As...",
          "|", "&Back Up Debt Plan", "&Restore Debt Plan...", "|", "&Print...\tCtrl+P", "|",
          "E&xit"}},
        {"&Debts",
         {"&Add Debt...", "&Edit Debt...", "&Delete Debt...", "&Remove All Debts...", "Re-&Order",
          "|", "&Calculate..."}},
        {"&Options", {"Set P&assword...", "Configure &Bug Reporter...", "&Preferences..."}},
        {"&Reports",
         {"Temporary &Footer...", "&Create Report...", "Compare &Priority Methods..."}},
        {"&Tools", {"Restore &Toolbars", "Restore Program &Defaults", "Enter &Budget..."}},
        {"&Help",
         {"Zelvane &Help...\tF1", "&Quick Start Guide...", "|", "Home &Page...",
          "&Knowledgebase...", "&Support...", "|", "&About..."}},
    };
    const QList<QAction*> menus = window->menuBar()->actions();
    // The loop indexes both lists, so a count mismatch stops the test here.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(menus[i]->text().toStdString(), expected[i].first);
        // Streaming the menu title names the menu whose items differ.
        EXPECT_EQ(menuItems(menus[i]->menu()), expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(menuItems(find<QMenu>("mnuReOrder")),
              (std::vector<std::string>{"&Alphabetically", "By &Priority", "By Payment &Due Day"}));
    // Without the guide's files the item is hidden.
    EXPECT_FALSE(action("mnuQuickStart")->isVisible());

    std::vector<std::string> tips;
    for (QAction* a : find<QToolBar>("MainToolbar")->actions())
        tips.push_back(a->isSeparator() ? "|" : a->toolTip().toStdString());
    EXPECT_EQ(tips, (std::vector<std::string>{"New Debt Plan", "Open Plan", "Save", "Print", "|",
                                              "Add a Debt", "Edit a Debt", "Delete a Debt", "|",
                                              "Enter Budget", "Calculate", "Create Report",
                                              "Compare Priority Methods"}));
    EXPECT_FALSE(find<QToolBar>("MainToolbar")->isMovable());
}

// Add is enabled below 50 debts, the other debt commands need at least one debt, and Print needs a
// printer.
TEST_F(MainWinCommandsTest, CommandStatesFollowTheDebtsAndThePrinters) {
    start();
    struct Case {
        int debts;
        bool add, others;
    };
    // 0 debts: only Add. 1 debt: everything. 50 debts: Add is off in the menu, on the toolbar and
    // on the button alike.
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{50, false, true}}) {
        std::vector<DebtSpec> debts;
        for (int i = 0; i < c.debts; ++i)
            debts.push_back({"Debt " + std::to_string(i + 1)});
        show(planWith(debts));
        EXPECT_EQ(action("mnuAddDebt")->isEnabled(), c.add) << c.debts;
        EXPECT_EQ(toolButton("mnuAddDebt")->isEnabled(), c.add) << c.debts;
        EXPECT_EQ(find<QPushButton>("btnAdd")->isEnabled(), c.add) << c.debts;
        for (const char* item : {"mnuEditDebt", "mnuDeleteDebt", "mnuRemoveAllDebts"})
            EXPECT_EQ(action(item)->isEnabled(), c.others) << item << " " << c.debts;
        for (const char* item : {"mnuEditDebt", "mnuDeleteDebt"})
            EXPECT_EQ(toolButton(item)->isEnabled(), c.others) << item << " " << c.debts;
        for (const char* name : {"btnEdit", "btnDelete", "btnRemoveAll"})
            EXPECT_EQ(find<QPushButton>(name)->isEnabled(), c.others) << name << " " << c.debts;
    }
    for (int printers : {0, 1}) {
        // The printer count lives in the shared state and is read again by EnableDisable().
        state.PrinterCount = printers;
        window->EnableDisable();
        EXPECT_EQ(action("mnuPrint")->isEnabled(), printers > 0);
        EXPECT_EQ(toolButton("mnuPrint")->isEnabled(), printers > 0);
    }
}

// The screen check runs before New's own work, so a refusal leaves both debts in place.
TEST_F(MainWinCommandsTest, NewWithAScreenErrorKeepsThePlan) {
    start();
    show(planWith({{"Visa"}, {"Car"}}));
    setScreenError();
    expectScreenError();
    action("mnuNew")->trigger();
    EXPECT_EQ(debtNames(), (std::vector<std::string>{"Visa", "Car"}));
    EXPECT_EQ(find<QListWidget>("lstbxDebt")->count(), 2);
}

// Each case starts a fresh window, answers the change question, and records whether the old plan
// survived and whether Save As ran.
TEST_F(MainWinCommandsTest, NewAtTheChangeQuestion) {
    struct Case {
        MsgAnswer answer;
        bool saveAsStores;  // when Yes leads to Save As
        bool kept;
    };
    // Yes with a Save As that did not store (its title-bar button) stops New as Cancel does.
    for (const Case c : {Case{MsgAnswer::Cancel, false, true}, Case{MsgAnswer::No, false, false},
                         Case{MsgAnswer::Yes, false, true}, Case{MsgAnswer::Yes, true, false}}) {
        int saveAsCalls = 0;
        // Both `c` and saveAsCalls are captured by reference, so each new window sees the current
        // case.
        start([&](ui::MainWinServices& s) {
            s.saveAs = [&](QWidget*, plan::PlanState&) {
                ++saveAsCalls;
                return c.saveAsStores;
            };
        });
        show(planWith({{"Visa"}}));
        changeReportTitle();
        boxes.expect("Warning", "Debt information has changed.  Save information first?",
                     MsgIcon::Question, c.answer);
        // The toolbar button takes the same path as the menu item.
        QTest::mouseClick(toolButton("mnuNew"), Qt::LeftButton);
        const auto& plan = window->planState();
        EXPECT_EQ(plan.NumDebts, c.kept ? 1 : 0) << static_cast<int>(c.answer);
        EXPECT_EQ(find<QLineEdit>("edtReportTitle")->text() == QStringLiteral("Changed"), c.kept);
        EXPECT_EQ(saveAsCalls, c.answer == MsgAnswer::Yes ? 1 : 0);
        if (!c.kept) {
            EXPECT_EQ(plan.PlanIndex, -1);
            EXPECT_FALSE(plan.ChangedData());
            EXPECT_EQ(find<QListWidget>("lstbxDebt")->count(), 0);
        }
        // Destroying the window lets the next start build a new one from scratch.
        window.reset();
    }
}

// Save falls back to Save As when the plan lacks a name, lacks a record index, or lacks both.
TEST_F(MainWinCommandsTest, SaveGoesToSaveAsWithoutANameOrARecord) {
    int saveAsCalls = 0;
    start([&](ui::MainWinServices& s) {
        s.saveAs = [&](QWidget*, plan::PlanState&) {
            ++saveAsCalls;
            return false;
        };
    });
    struct Case {
        const char* name;
        int planIndex;
    };
    // The three cases are: no name but record 0, a name with no record, and neither.
    for (const Case c : {Case{"", 0}, Case{"Mine", -1}, Case{"", -1}}) {
        plan::TClientRec p = planWith({{"Visa"}});
        p.PlanName.setText(c.name);
        show(p);
        window->planState().PlanIndex = c.planIndex;
        saveAsCalls = 0;
        action("mnuSave")->trigger();
        EXPECT_EQ(saveAsCalls, 1) << c.name << " " << c.planIndex;
    }
    // Nothing was written into the data file: it is either absent or empty.
    EXPECT_FALSE(fs::exists(dataFile()) && fs::file_size(dataFile()) > 0);
    // A screen error stops Save As before its dialog.
    setScreenError();
    expectScreenError();
    saveAsCalls = 0;
    // Save As runs the screen checks before opening its dialog, so the hook is never called.
    action("mnuSaveAs")->trigger();
    EXPECT_EQ(saveAsCalls, 0);
}

// The "no debts" check comes before the screen checks and ends the command.
TEST_F(MainWinCommandsTest, ReportsWithoutDebtsSkipTheScreenChecks) {
    std::vector<int> reports;
    start([&](ui::MainWinServices& s) {
        s.reports = [&](QWidget*, plan::PlanState&, int reductionPlan) {
            reports.push_back(reductionPlan);
        };
    });
    // A printer makes Print enabled, so its trigger reaches the same debt check.
    state.PrinterCount = 1;
    window->EnableDisable();
    setScreenError();
    // Create Report, Print and "Re&ports": the message and nothing else.
    for (int i = 0; i < 4; ++i)
        boxes.expect("Error", "No debts have been entered yet.", MsgIcon::Warning);
    action("mnuCreateReport")->trigger();
    action("mnuPrint")->trigger();
    QTest::mouseClick(toolButton("mnuCreateReport"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("btnReports"), Qt::LeftButton);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.shown().size(), 4u);
    EXPECT_TRUE(reports.empty());

    // With debts the screen checks come first; then the selection for the plan's kind.
    show(planWith({{"Visa"}}, 3));
    setScreenError();
    expectScreenError();
    action("mnuCreateReport")->trigger();
    EXPECT_TRUE(reports.empty());
    // 12 is accepted, so the next trigger passes the checks.
    find<QLineEdit>("edtConMonthsInLoan")->setText(QStringLiteral("12"));
    action("mnuCreateReport")->trigger();
    EXPECT_EQ(reports, std::vector<int>{3});
}

TEST_F(MainWinCommandsTest, DeleteFromTheToolbarMovesTheThirdDebtUp) {
    start();
    show(planWith({{"One"}, {"Two"}, {"Three"}}));
    find<QListWidget>("lstbxDebt")->setCurrentRow(1);
    // The question is checked field by field, including its Yes/No buttons.
    testing_support::ExpectedBox question;
    question.caption = "Warning";
    question.text = "Are you sure you want to delete this Debt?";
    question.icon = MsgIcon::Question;
    question.buttons = platform::MsgButtons::YesNo;
    question.answer = MsgAnswer::Yes;
    boxes.expect(question);
    QTest::mouseClick(toolButton("mnuDeleteDebt"), Qt::LeftButton);
    EXPECT_EQ(debtNames(), (std::vector<std::string>{"One", "Three"}));
    // The selection stays on row 1, which now holds "Three".
    EXPECT_EQ(find<QListWidget>("lstbxDebt")->currentRow(), 1);
    // No is the default button, so a plain Enter would not delete.
    EXPECT_EQ(boxes.shown().back().defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
}

// Three debts and 200.00 extra from January 2027: "Highest Rate First" pays 20.52 of
// interest, "Smallest Debt First" 24.73; paying each debt as now costs 90.26.
plan::TClientRec threeDebts(int priorityMethod) {
    // The values are worked through in the comment above: Highest Rate First gives 20.52 of
    // interest and Smallest Debt First gives 24.73.
    plan::TClientRec p = planWith({{"Card", 400, 30, false, 30, 24, 1, 1},
                                   {"Store", 150, 25, false, 25, 0, 1, 3},
                                   {"Loan", 600, 50, false, 50, 6, 1, 2}},
                                  1, priorityMethod);
    p.StartMonth = 1;
    p.StartYear = 2027;
    p.ExtraPayment = 200;
    return p;
}

// The hook runs the real compare window with the fake boxes and the test locale, and counts its
// calls.
TEST_F(MainWinCommandsTest, CompareMethodsSetsThePlansMethodAsAnEdit) {
    int calls = 0;
    start([&](ui::MainWinServices& s) {
        s.compareMethods = [&](QWidget* owner, plan::PlanState& plan) {
            ++calls;
            ui::CompareMethodsServices services;
            services.boxes = &boxes;
            services.locale = locale;
            return ui::runCompareMethods(owner, plan, services);
        };
    });
    // Offered for a debt reduction schedule only, from the menu and the toolbar alike.
    for (const int reduction : {2, 3, 1}) {
        show(threeDebts(1));
        find<QComboBox>("cmbxReductionPlan")->setCurrentIndex(reduction - 1);
        EXPECT_EQ(action("mnuCompareMethods")->isEnabled(), reduction == 1) << reduction;
        EXPECT_EQ(toolButton("mnuCompareMethods")->isEnabled(), reduction == 1) << reduction;
    }
    show(threeDebts(1));
    // Showing a plan by itself does not mark it changed.
    EXPECT_FALSE(window->planState().ChangedData());

    // A screen error stops it before the window.
    setScreenError();
    expectScreenError();
    action("mnuCompareMethods")->trigger();
    EXPECT_EQ(calls, 0);
    // 0 months is accepted, so the compare window can open below.
    find<QLineEdit>("edtConMonthsInLoan")->setText(QStringLiteral("0"));

    // "Smallest Debt First" (row 2 of the table as it opens) is taken over.
    testing_support::whenModalShows<ui::TfrmCompareMethods>([](ui::TfrmCompareMethods& d) {
        d.findChild<QTableView*>(QStringLiteral("gridMethods"))->selectRow(2);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnUseMethod")),
                          Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    QTest::mouseClick(toolButton("mnuCompareMethods"), Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(find<QComboBox>("cmbxPriorityMethod")->currentText().toStdString(),
              "Smallest Debt First");
    // Priority method 2 is "Smallest Debt First". Taking it over counts as an edit, so
    // ChangedData() becomes true.
    EXPECT_EQ(+window->planState().ActivePlan.PriorityMethod, 2);
    EXPECT_TRUE(window->planState().ChangedData());
    // Interest saved is 90.26 minus 24.73, which is 65.53.
    expectStatus("Debt-free Apr 2027 (4 months)   Total interest $24.73   "
                                "Interest saved $65.53");

    // Closed without using a method: nothing changes.
    show(threeDebts(1));
    testing_support::whenModalShows<ui::TfrmCompareMethods>([](ui::TfrmCompareMethods& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    action("mnuCompareMethods")->trigger();
    // The second call closes without using a method, so priority method 1 stays and the plan is
    // not marked changed.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(+window->planState().ActivePlan.PriorityMethod, 1);
    EXPECT_FALSE(window->planState().ChangedData());
}

TEST_F(MainWinCommandsTest, StatusBarFollowsTheScreenBelowTheDesignedControls) {
    start();
    // Below the client area, inside the window's fixed size.
    const QStatusBar* bar = window->statusBar();
    ASSERT_TRUE(bar->isVisible());
    // The bar starts at or below the bottom of the client area and ends inside the window's
    // height.
    EXPECT_GE(bar->geometry().top(), find<QWidget>("client")->geometry().bottom());
    EXPECT_LE(bar->geometry().bottom(), window->height() - 1);

    expectStatus("No debts entered");
    show(threeDebts(1));
    // Highest Rate First: 90.26 minus 20.52 leaves 69.74 saved.
    expectStatus("Debt-free Apr 2027 (4 months)   Total interest $20.52   "
                                "Interest saved $69.74");

    // Typed edits count before they reach the plan; the plan itself stays as it was.
    QLineEdit* year = find<QLineEdit>("edtStartYear");
    // selectAll() makes the typed text replace the year instead of adding to it.
    year->setFocus();
    year->selectAll();
    QTest::keyClicks(year, QStringLiteral("2030"));
    // The status uses the typed year while the stored plan keeps 2027, so the status is computed
    // from the screen, not from the plan.
    expectStatus("Debt-free Apr 2030 (4 months)   Total interest $20.52   "
                                "Interest saved $69.74");
    EXPECT_EQ(window->planState().ActivePlan.StartYear, 2027);
    EXPECT_TRUE(boxes.shown().empty());

    // A value the checks would refuse is named, without a box.
    find<QLineEdit>("edtConFee")->setText(QStringLiteral("1.2.3"));
    expectStatus("Fee is not valid");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainWinCommandsTest, CalculateNeedsASelectedDebt) {
    std::vector<int> whatIf;
    start([&](ui::MainWinServices& s) {
        // The hook receives a 1-based debt number, so row 1 arrives as 2 and Debts[1] is "Two".
        s.whatIf = [&](QWidget*, const plan::PlanState& plan, int debt) {
            EXPECT_EQ(plan.ActivePlan.Debts[debt - 1].Name.text(), "Two");
            whatIf.push_back(debt);
        };
    });
    show(planWith({{"One"}, {"Two"}}));
    // Row -1 clears the selection.
    find<QListWidget>("lstbxDebt")->setCurrentRow(-1);
    boxes.expect("Error", "No debt is currently selected.", MsgIcon::Warning);
    QTest::mouseClick(find<QPushButton>("btnCalc"), Qt::LeftButton);
    EXPECT_TRUE(whatIf.empty());
    find<QListWidget>("lstbxDebt")->setCurrentRow(1);
    action("mnuCalculate")->trigger();
    EXPECT_EQ(whatIf, std::vector<int>{2});
}

TEST_F(MainWinCommandsTest, BudgetAmountIsUsedOnlyWhenTheSourceIsBudget) {
    std::vector<bool> asked;
    double amount = 123.5;
    start([&](ui::MainWinServices& s) {
        // Source index 0 asks without using the result, and index 1 takes the returned amount.
        s.budget = [&](QWidget*, plan::PlanState&, bool useResult) -> std::optional<double> {
            asked.push_back(useResult);
            return useResult ? std::optional<double>(amount) : std::nullopt;
        };
    });
    show(planWith({{"Visa"}}));
    auto* extra = find<QLineEdit>("cxedtExtraPayment");
    find<QComboBox>("cmbxExtraPmtSrc")->setCurrentIndex(0);
    extra->setText(QStringLiteral("10.00"));
    action("mnuBudget")->trigger();
    // With the result unused, the extra payment keeps its 10.00.
    EXPECT_EQ(extra->text(), QStringLiteral("10.00"));

    find<QComboBox>("cmbxExtraPmtSrc")->setCurrentIndex(1);
    action("mnuBudget")->trigger();
    // The amount is shown with two decimals: 123.5 becomes 123.50.
    EXPECT_EQ(extra->text(), QStringLiteral("123.50"));
    amount = -5;
    QTest::mouseClick(find<QPushButton>("btnBudget"), Qt::LeftButton);
    // A negative budget amount ends up as 0.00.
    EXPECT_EQ(extra->text(), QStringLiteral("0.00"));
    EXPECT_EQ(asked, (std::vector<bool>{false, true, true}));
}

// Every way into the budget first checks and stores the screen; afterwards, and after the
// variable extra payments, whether variable extra payments are in use follows the plan.
TEST_F(MainWinCommandsTest, BudgetOpensOnTheStoredScreenAndVariableUseFollowsThePlan) {
    std::vector<int> useMinimumSeen;
    std::vector<bool> asked;
    double variableAmount = 0;
    start([&](ui::MainWinServices& s) {
        s.budget = [&](QWidget*, plan::PlanState& plan, bool useResult) -> std::optional<double> {
            // Recorded as an int, so a ticked minimum payment shows up as 1.
            useMinimumSeen.push_back(plan.ActivePlan.UseMinimumPayment);
            asked.push_back(useResult);
            return useResult ? std::optional<double>(300) : std::nullopt;
        };
        s.variablePayment = [&](QWidget*, plan::PlanState& plan) {
            // A nonzero entry in VariableExtra makes varExtraInUse() true after the form returns;
            // zero makes it false.
            plan.ActivePlan.VariableExtra[359] = variableAmount;
        };
    });
    show(planWith({{"Visa"}}));
    auto* source = find<QComboBox>("cmbxExtraPmtSrc");
    auto* extra = find<QLineEdit>("cxedtExtraPayment");

    // A screen error keeps the budget closed.
    find<QLineEdit>("edtConMonthsInLoan")->setText(QStringLiteral("400"));
    boxes.expect("Error", "Invalid Months In Loan specified. Please correct.", MsgIcon::Warning);
    // The screen error stops the budget before its hook, so `asked` stays empty.
    action("mnuBudget")->trigger();
    EXPECT_TRUE(asked.empty());
    find<QLineEdit>("edtConMonthsInLoan")->setText(QStringLiteral("0"));

    // The menu item stores the screen first: the form sees the ticked minimum payments.
    find<QCheckBox>("ckbxUseMinimumPayment")->setChecked(true);
    source->setCurrentIndex(0);
    action("mnuBudget")->trigger();
    EXPECT_EQ(useMinimumSeen, std::vector<int>{1});

    // A click into the extra payment opens the budget only while the source is "Budget".
    QTest::mouseClick(extra, Qt::LeftButton);
    // With source 0, the click into the field does not open the budget.
    EXPECT_EQ(asked, std::vector<bool>{false});
    source->setCurrentIndex(1);
    QTest::mouseClick(extra, Qt::LeftButton);
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    EXPECT_EQ(extra->text(), QStringLiteral("300.00"));
    // After the budget from the field click, focus is on the Budget button.
    EXPECT_TRUE(find<QPushButton>("btnBudget")->hasFocus());

    source->setCurrentIndex(2);
    variableAmount = 25;
    QTest::mouseClick(find<QPushButton>("btnVariablePayment"), Qt::LeftButton);
    EXPECT_TRUE(window->varExtraInUse());
    variableAmount = 0;
    QTest::mouseClick(find<QPushButton>("btnVariablePayment"), Qt::LeftButton);
    EXPECT_FALSE(window->varExtraInUse());
}

TEST_F(MainWinCommandsTest, RestoreProgramDefaultsStartsTheToolOrSaysItIsMissing) {
    // The recording launcher stores each program and its arguments instead of starting anything.
    testing_support::RecordingLauncher launcher;
    startWith([&](app::SessionServices& s) { s.launcher = &launcher; });
    const std::string path = programFolder() + "Pellory.exe";
    // The error box quotes the full path with the ".exe" name, followed by a comma inside the
    // quotes.
    boxes.expect("Error",
                 "The file, \"" + path +
                     ",\" does not exist.\r\nPlease reinstall the program in order to "
                     "recreate this file.",
                 MsgIcon::Error);
    action("mnuRestoreProgDefaults")->trigger();
    EXPECT_TRUE(launcher.started.empty());

    // On Linux the tool may come without ".exe".
    std::ofstream(programFolder() + "Pellory") << "#!/bin/sh\n";
    action("mnuRestoreProgDefaults")->trigger();
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, programFolder() + "Pellory");
    EXPECT_EQ(launcher.started[0].arguments,
              std::vector<std::string>{std::to_string(window->winId())});
}

TEST_F(MainWinCommandsTest, QuickStartGuideItemOnlyWithItsFiles) {
    // CommonFilesDir under LocalMachine is pointed at a folder inside the test's home, where the
    // viewer is placed.
    const fs::path common = home.root() / "common";
    fs::create_directories(common / "Quorvale");
    {
        platform::RegistryKey key(registry, platform::RegRoot::LocalMachine);
        ASSERT_TRUE(key.openKey("Software\\Microsoft\\Windows\\CurrentVersion", true));
        key.writeString("CommonFilesDir", common.string());
        key.closeKey();
    }
    std::ofstream((common / "Quorvale/Onramp.exe").string()) << "viewer";
    std::ofstream(programFolder() + "ZVQuickStart.doc") << "guide";
    // Not at start-up this time: only the menu item starts the guide.
    app::SetQuickStartAtStartup(registry, "Zelvane", false);

    testing_support::RecordingLauncher launcher;
    startWith([&](app::SessionServices& s) { s.launcher = &launcher; });
    // The item is visible because both the viewer and the guide document exist.
    EXPECT_TRUE(action("mnuQuickStart")->isVisible());
    EXPECT_TRUE(launcher.started.empty());
    action("mnuQuickStart")->trigger();
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, (common / "Quorvale/Onramp.exe").string());
    // The guide's path follows "/F" and the display name ends with a colon after "/N".
    EXPECT_EQ(
        launcher.started[0].arguments,
        (std::vector<std::string>{"/F" + programFolder() + "ZVQuickStart.doc", "/NZelvane:"}));
}

TEST_F(MainWinCommandsTest, HelpAndWebItems) {
    std::vector<std::string> topics, addresses;
    start([&](ui::MainWinServices& s) {
        s.showHelp = [&](const std::string& topic) { topics.push_back(topic); };
        s.openUrl = [&](const std::string& address) { addresses.push_back(address); };
    });
    action("mnuHelp")->trigger();
    // The menu item and WMHelp() ask for different topics.
    window->WMHelp();
    EXPECT_EQ(topics, (std::vector<std::string>{"About_Zelvane.htm", "Main_Window.htm"}));
    // Each web item hands its own address to the openUrl hook, in this order.
    for (const char* item : {"mnuHomePage", "mnuKnowledgebase", "mnuSupport"})
        action(item)->trigger();
    EXPECT_EQ(addresses, (std::vector<std::string>{"https://debt.example.org/",
                                                   "https://debt.example.org/kb.htm",
                                                   "https://debt.example.org/support.htm"}));

    // Commands whose windows come later do nothing without their hook. (Back Up and Restore
    // have theirs from the session: main_win_backup_test.)
    for (const char* item : {"mnuPassword", "mnuConfigureBugReporter",
                             "mnuOptionsPrefs", "mnuTempFooter", "mnuAbout"})
        action(item)->trigger();
    // Events are processed so that anything these commands queued would show up as a box.
    QApplication::processEvents();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainWinCommandsTest, HelpCaptionComesFromTheDisplayName) {
    state.DisplayName = "Acme Planner";
    // The display name must be set in the state before start() for the caption to use it.
    start();
    // The help item's caption and tooltip both take the display name.
    EXPECT_EQ(action("mnuHelp")->text(), QStringLiteral("Acme Planner &Help..."));
    EXPECT_EQ(action("mnuHelp")->toolTip(), QStringLiteral("Acme Planner &Help..."));
}

TEST_F(MainWinCommandsTest, PreferencesPostTheReloadMessage) {
    std::string errorFolder;
    start([&](ui::MainWinServices& s) {
        s.errorLogFolder = [&](const std::string& folder) { errorFolder = folder; };
        s.preferences = [&](QWidget*) {
            // The hook saves a new style and error folder to the store, then resets the in-memory
            // style to 0, so a 3 afterwards proves that the window read the store again.
            config().MenuStyle = 3;
            config().ErrorPathV = "%HOME%/errors/";
            config().SaveSettings(settings::kAllSections);
            // What the window holds is read again from the store.
            config().MenuStyle = 0;
        };
    });
    const QString before = window->menuBar()->styleSheet();
    action("mnuOptionsPrefs")->trigger();
    // The message is queued: nothing is applied before the event loop runs.
    EXPECT_EQ(window->menuBar()->styleSheet(), before);
    QApplication::processEvents();
    // After the queued reload, the window holds 3 again and applies that style's sheets to both
    // the menu bar and the toolbar.
    EXPECT_EQ(config().MenuStyle, 3);
    EXPECT_EQ(window->menuBar()->styleSheet(), ui::menuStyleSheetsFor(3).menuBar);
    EXPECT_EQ(find<QToolBar>("MainToolbar")->styleSheet(), ui::menuStyleSheetsFor(3).toolBar);
    // %HOME% in the stored folder is replaced by the home path before it reaches the hook.
    EXPECT_EQ(errorFolder, home.home().string() + "/errors/");
}

TEST_F(MainWinCommandsTest, ReloadAfterPreferencesKeepsThePlansReductionPlanAndPriorityMethod) {
    // The store still holds the choices of the last shutdown: a debt reduction schedule.
    start([&](ui::MainWinServices& s) { s.preferences = [](QWidget*) {}; });
    // Index 4 is the priority method and index 1 the reduction plan, which become the plan value
    // 2.
    find<QComboBox>("cmbxPriorityMethod")->setCurrentIndex(4);
    find<QComboBox>("cmbxReductionPlan")->setCurrentIndex(1);
    ASSERT_FALSE(find<QFrame>("pnlLoanConsolidation")->isHidden());

    // The hook saves nothing, like a form closed with Cancel.
    action("mnuOptionsPrefs")->trigger();  // closed with Cancel: nothing saved
    QApplication::processEvents();
    // After the reload, the screen's choices are still in place: index 1 and method 4, the
    // consolidation panel shown and the schedule panel hidden.
    EXPECT_EQ(config().LastReductionPlan, 1);
    EXPECT_EQ(config().LastPriorityMethod, 4);
    EXPECT_FALSE(find<QFrame>("pnlLoanConsolidation")->isHidden());
    EXPECT_TRUE(find<QFrame>("pnlDebtReductionSchedule")->isHidden());
    EXPECT_EQ(+window->planState().ActivePlan.ReductionPlan, 2);
}

TEST_F(MainWinCommandsTest, MenuStylesAndAnimations) {
    // Styles 1 to 5 differ from each other and from the flat look of any other value.
    std::vector<QString> sheets;
    for (int style : {0, 1, 2, 3, 4, 5})
        sheets.push_back(ui::menuStyleSheetsFor(style).menuBar);
    for (std::size_t i = 0; i < sheets.size(); ++i)
        for (std::size_t j = i + 1; j < sheets.size(); ++j)
            EXPECT_NE(sheets[i], sheets[j]) << i << " " << j;
    // Style 7 falls back to the same flat sheet as style 0.
    EXPECT_EQ(ui::menuStyleSheetsFor(7).menuBar, sheets[0]);
    EXPECT_TRUE(ui::menuStyleSheetsFor(5).background);
    EXPECT_FALSE(ui::menuStyleSheetsFor(4).background);
    // Style 2 leaves the menu bar's sheet empty.
    EXPECT_TRUE(ui::menuStyleSheetsFor(2).menuBar.isEmpty());

    using ui::MenuAnimation;
    const std::pair<int, MenuAnimation> animations[] = {
        {0, MenuAnimation::None}, {1, MenuAnimation::Slide}, {2, MenuAnimation::Unfold},
        {3, MenuAnimation::Fade}, {4, MenuAnimation::None},  {-1, MenuAnimation::None}};
    // The values map to animations: 1 slide, 2 unfold, 3 fade, and anything else none.
    for (auto [setting, animation] : animations)
        EXPECT_EQ(ui::menuAnimationFrom(setting), animation) << setting;

    start();
    // ApplyConfig() turns the Qt menu effects on or off from the stored animation setting.
    config().MenuAnimation = 3;
    window->ApplyConfig();
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
    config().MenuAnimation = 0;
    window->ApplyConfig();
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
    // Setting 0 turns off both the fade and the slide effect.
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
}

// A hidden toolbar stays hidden at the next start unless the last run was a newer version, in
// which case the layout comes back as designed.
TEST_F(MainWinCommandsTest, ToolbarLayoutIsKeptUnlessANewerVersionRanLast) {
    struct Case {
        const char* previousVersion;
        bool toolbarHidden;
    };
    for (const Case c : {Case{"4.0.0", true}, Case{"4.1.0", false}}) {
        // This session runs as the case's version, so closing stores it as the version that ran
        // last.
        startWith([&](app::SessionServices& s) { s.version = c.previousVersion; });
        find<QToolBar>("MainToolbar")->hide();
        window->close();
        window.reset();
        start();  // the running version is 4.0.0
        EXPECT_EQ(find<QToolBar>("MainToolbar")->isHidden(), c.toolbarHidden) << c.previousVersion;
        // Restore Toolbars shows the toolbar again in both cases.
        action("mnuRestoreToolbars")->trigger();
        EXPECT_TRUE(find<QToolBar>("MainToolbar")->isVisible());
        window->close();
        window.reset();
    }
}

}  // namespace
}  // namespace ui_testing
