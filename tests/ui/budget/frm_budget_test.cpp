// The budget form: its figures and result lines, what OK and Cancel leave in the plan and
// hand back, the checks of its cells and edits, the defaults, keys and help.

#include "ui/budget/frm_budget.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <cstring>

#include "budget_fixture.h"
#include "modal_dialogs.h"
#include "ui/budget/run_budget.h"

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testing_support::ExpectedBox;
using ui::TfrmBudget;
using ui_testing::focusedRow;
using ui_testing::pasteAmount;
using ui_testing::typeAmount;

// Adds two ways of running the form on top of the fixture: clicking OK with the mouse so the
// button's signal path is used, and running it modally through runBudget.
class BudgetForm : public ui_testing::BudgetFixture {
  protected:
    void clickOK() { QTest::mouseClick(button("btnOK"), Qt::LeftButton); }
    QPushButton* button(const char* name) {
        return form->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    // Runs the form through runBudget; `act` works on it and closes it.
    std::optional<double> run(bool applyMode, std::function<void(TfrmBudget&)> act) {
        testing_support::whenModalShows<TfrmBudget>(act);
        return ui::runBudget(nullptr, state, applyMode, services);
    }
    // Compares the whole client record byte for byte with a copy taken before the form ran, so any
    // field the form wrote counts as a change.
    bool planEquals(const plan::TClientRec& before) const {
        return std::memcmp(&before, &state.ActivePlan, sizeof before) == 0;
    }
};

// Four runs of the standard budget. With income 3,000 there are 300 left over, captioned "Apply to
// Debts:" in apply mode and "Balance:" otherwise. With income 2,000 the result is -700 under
// "Deficit:", the exceed warning is answered Yes, and the second line shows 0.00. Only apply mode
// hands back a value: 300, or 0.0 for the deficit.
TEST_F(BudgetForm, FiguresResultLinesAndWhatIsHandedBack) {
    struct Case {
        double income;
        bool applyMode;
        const char* caption;
        const char* result;
        bool deficitLine;
        std::optional<double> handedBack;
    };
    for (const Case& c : {Case{3000, true, "Apply to Debts:", "300.00", false, 300.0},
                          Case{3000, false, "Balance:", "300.00", false, std::nullopt},
                          Case{2000, true, "Deficit:", "-700.00", true, 0.0},
                          Case{2000, false, "Deficit:", "-700.00", true, std::nullopt}}) {
        // The state is reset each round because standardBudget appends debts at NumDebts.
        state = plan::PlanState{};
        standardBudget(c.income);
        // The 700.00 in the warning is 900 + 1,200 + 500 + 100 - 2,000.
        if (c.deficitLine)
            boxes.expect(ExpectedBox{"Warning",
                                     "Your debt, obligations and budget exceed your monthly "
                                     "income by 700.00. Exit anyway?",
                                     std::nullopt, MsgIcon::Question, MsgButtons::YesNo,
                                     MsgAnswer::Yes});
        QString caption, result, debts, obligations, items, second;
        bool secondVisible = true;
        const std::optional<double> back = run(c.applyMode, [&](TfrmBudget& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Set Budget Information"));
            auto value = [&f](const char* n) {
                return f.findChild<QLabel*>(QString::fromUtf8(n))->text();
            };
            caption = value("lblResultCaption");
            result = value("lblResult");
            debts = value("lblDebtPaymentsTotal");
            obligations = value("lblObligationsTotal");
            items = value("lblBudgetItemsTotal");
            second = value("lblApplyToDebts");
            // Visibility is read inside the callback while the form is still shown; after it
            // closes every label would report hidden.
            secondVisible = f.findChild<QLabel*>(QStringLiteral("lblApplyToDebts"))->isVisible();
            f.btnOKClick();
        });
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.income << c.applyMode;
        EXPECT_EQ(result, QString::fromUtf8(c.result));
        EXPECT_EQ(debts, QStringLiteral("900.00"));
        EXPECT_EQ(obligations, QStringLiteral("1,200.00"));
        EXPECT_EQ(items, QStringLiteral("500.00"));
        EXPECT_EQ(secondVisible, c.deficitLine);
        if (c.deficitLine) {
            EXPECT_EQ(second, QStringLiteral("0.00"));
        }
        // Comparing optionals checks both presence and value: a non-apply run must hand back
        // nothing at all, not 0.
        EXPECT_EQ(back, c.handedBack);
        EXPECT_TRUE(boxes.allAnswered());
    }
}

// Income 2,000 with Electric raised from 200 to 300 gives a deficit of 800. Only part of the
// warning text is matched. Answering No keeps the form open and not accepted. Even so, the new
// amount is already in the plan, so the values are stored before the exceed question is asked.
TEST_F(BudgetForm, DeclinedExceedQuestionKeepsTheFormOpenWithTheBudgetStored) {
    standardBudget(2000);
    open(true);
    pasteAmount(grid("gridObligations"), 1, QStringLiteral("300"));
    boxes.expect(ExpectedBox{"Warning", std::nullopt, std::string("800.00. Exit anyway?"),
                             MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No});
    clickOK();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->accepted());
    EXPECT_EQ(+state.ActivePlan.ObligationAmount[1], 300.0);
    EXPECT_EQ(text("lblResult"), QStringLiteral("-800.00"));
}

// Debt 1 pays 100 with a minimum of 3 % of a balance of 1,000, which is 30. Debt 2 pays 50 with a
// minimum of 50. Minimums total 30 + 50 = 80 and current payments total 100 + 50 = 150.
// DebtPaymentsTotal must agree with the label in both cases.
TEST_F(BudgetForm, DebtPaymentsCountMinimumsOrCurrentPayments) {
    struct Case {
        bool useMinimum;
        const char* shown;
    };
    for (const Case& c : {Case{true, "80.00"}, Case{false, "150.00"}}) {
        state = plan::PlanState{};
        addDebt(100, 3, true, 1000);  // 3 % of 1,000.00
        addDebt(50, 50);
        state.ActivePlan.UseMinimumPayment = c.useMinimum ? 1 : 0;
        open(false);
        EXPECT_EQ(text("lblDebtPaymentsTotal"), QString::fromUtf8(c.shown)) << c.useMinimum;
        EXPECT_EQ(ui::DebtPaymentsTotal(state.ActivePlan, state.NumDebts),
                  c.useMinimum ? 80.0 : 150.0);
        // The form is dropped before the next round reassigns the state it was built over.
        form.reset();
    }
}

// Each way out of the form ends in Cancel or Escape. After every one of them the plan must be
// byte-identical to before, and apply mode must still hand back 300, the left-over of the
// untouched standard budget. That holds even after edits, a recalculation, loaded defaults or
// Clear All.
TEST_F(BudgetForm, CancelLeavesThePlanAndHandsBackItsUnchangedBudget) {
    struct Case {
        const char* what;
        std::function<void(TfrmBudget&)> act;
    };
    const std::vector<Case> cases = {
        {"at once", [](TfrmBudget& f) { f.btnCancelClick(); }},
        {"after edits",
         [this](TfrmBudget& f) {
             pasteAmount(*ui_testing::gridOf(f, "gridObligations"), 0, QStringLiteral("2,900"));
             f.findChild<QLineEdit*>(QStringLiteral("cxedtMonthlyIncome"))
                 ->setText(QStringLiteral("9000"));
             f.CalcTotals();
             f.btnCancelClick();
         }},
        {"after Load Defaults",
         [this](TfrmBudget& f) {
             boxes.expect(ExpectedBox{"Zelvane: load default Obligations and Budget Items",
                                      "Are you sure you want to load the default Monthly "
                                      "Obligations and Monthly Budget Items?",
                                      std::nullopt, MsgIcon::Question, MsgButtons::YesNo,
                                      MsgAnswer::Yes});
             f.mnuLoadDefaultsClick();
             f.btnCancelClick();
         }},
        {"after Clear All",
         [this](TfrmBudget& f) {
             boxes.expect(ExpectedBox{"Zelvane: Clear All",
                                      "Are you sure you want to clear all Monthly Obligations "
                                      "and Monthly Budget Items?",
                                      std::nullopt, MsgIcon::Question, MsgButtons::YesNo,
                                      MsgAnswer::Yes});
             f.mnuClearAllClick();
             f.btnCancelClick();
         }},
        {"by Escape in a grid",
         [](TfrmBudget& f) {
             auto* g = ui_testing::gridOf(f, "gridBudget");
             pasteAmount(*g, 0, QStringLiteral("1"));
             g->setFocus();
             // Escape in a grid must cancel the whole form just as btnCancelClick does, otherwise
             // runBudget would not return.
             QTest::keyClick(g, Qt::Key_Escape);
         }},
    };
    // These defaults differ from the standard budget, so loading them would visibly change the
    // plan if Cancel stored anything.
    defaults.obligationNames[0] = "Mortgage";
    defaults.obligationAmounts[0] = 1500;
    defaults.monthlyIncome = 5000;
    for (const Case& c : cases) {
        state = plan::PlanState{};
        standardBudget();
        const plan::TClientRec before = state.ActivePlan;
        const std::optional<double> back = run(true, [&](TfrmBudget& f) { c.act(f); });
        EXPECT_EQ(back, 300.0) << c.what;
        EXPECT_TRUE(planEquals(before)) << c.what;
        // Drops any leftover box expectation so that one case cannot answer a box in the next.
        boxes.clearExpectations();
    }
}

// Leading spaces are trimmed before the name is cut to 17 characters; otherwise the result would
// start with the spaces. Input such as "1,250.5" with a group separator and "$75" with a currency
// sign is read as a number, and an emptied cell stores 0. The left-over is 4,000 - 100 - 1,250.5 -
// 75 - 250 = 2,324.5, with the one debt's current payment of 100 counted.
TEST_F(BudgetForm, OkStoresNamesAmountsIncomeAndSavings) {
    addDebt(100);
    open(false);
    ui::AmountGrid& obligations = grid("gridObligations");
    ui::AmountGrid& items = grid("gridBudget");
    obligations.cells().setName(0, QStringLiteral("  A very long obligation name "));
    pasteAmount(obligations, 0, QStringLiteral("1,250.5"));
    items.cells().setName(39, QStringLiteral("Fun"));
    pasteAmount(items, 39, QStringLiteral("$75"));
    pasteAmount(items, 3, QString());  // emptied: 0
    edit("cxedtMonthlyIncome")->setText(QStringLiteral("4,000"));
    edit("cxedtSaveOrInvest")->setText(QStringLiteral("250"));
    clickOK();
    EXPECT_TRUE(form->accepted());
    EXPECT_FALSE(form->isVisible());
    const plan::TClientRec& p = state.ActivePlan;
    EXPECT_EQ(p.ObligationName[0].text(), "A very long oblig");  // 17 characters
    EXPECT_EQ(+p.ObligationAmount[0], 1250.5);
    EXPECT_EQ(p.BudgetName[39].text(), "Fun");
    EXPECT_EQ(+p.BudgetAmount[39], 75.0);
    EXPECT_EQ(+p.BudgetAmount[3], 0.0);
    EXPECT_EQ(+p.MonthlyIncome, 4000.0);
    EXPECT_EQ(+p.SaveOrInvest, 250.0);
    EXPECT_EQ(form->totals().leftOver(), 4000 - 100 - 1250.5 - 75 - 250);
}

// Each case puts bad text in one grid cell or edit. Negative and parenthesised amounts are refused
// just like unreadable text. OK must then show exactly one warning, keep the form open and put the
// cursor on the bad place. Unlike the declined exceed question, the plan stays untouched, so these
// checks run before anything is stored.
TEST_F(BudgetForm, UnreadableOrNegativeValuesStopOkWithTheCursorOnThem) {
    struct Case {
        const char* grid;  // nullptr: an edit
        const char* field;
        int row;
        const char* text;
        const char* caption;
        const char* message;
    };
    for (const Case& c : {
             Case{"gridObligations", nullptr, 3, "12x", "Error",
                  "Invalid obligation payment specified. Please correct."},
             Case{"gridObligations", nullptr, 39, "-5.00", "Error",
                  "Invalid obligation payment specified. Please correct."},
             Case{"gridBudget", nullptr, 7, "1.2.3", "Error",
                  "Invalid budget payment specified. Please correct."},
             Case{"gridBudget", nullptr, 0, "(20)", "Error",
                  "Invalid budget payment specified. Please correct."},
             Case{nullptr, "cxedtSaveOrInvest", 0, "-50", "Error",
                  "Invalid save or invest amount specified. Please correct."},
             Case{nullptr, "cxedtMonthlyIncome", 0, "abc", "Zelvane: Error saving budget",
                  "Error - frmBudget.SetValues: 'abc' is not a valid floating point "
                  "value\r\n(Client)"},
         }) {
        state = plan::PlanState{};
        standardBudget();
        const plan::TClientRec before = state.ActivePlan;
        open(true);
        if (c.grid)
            pasteAmount(grid(c.grid), c.row, QString::fromUtf8(c.text));
        else
            edit(c.field)->setText(QString::fromUtf8(c.text));
        boxes.expect(c.caption, c.message, MsgIcon::Warning);
        clickOK();
        EXPECT_TRUE(boxes.allAnswered()) << c.text;
        EXPECT_TRUE(form->isVisible()) << c.text;
        EXPECT_TRUE(planEquals(before)) << c.text;
        if (c.grid) {
            EXPECT_EQ(focusedRow(grid(c.grid)), c.row) << c.text;
        } else {
            EXPECT_TRUE(edit(c.field)->hasFocus()) << c.text;
        }
        form.reset();
    }
}

// CalcTotals reformats readable cells in place (1000.5 becomes "1,000.50") and leaves an
// unreadable one as typed. It warns once and moves the cursor to the bad row even though another
// cell is current. While any cell is unreadable the total keeps its previous value.
TEST_F(BudgetForm, TheTotalsTidyReadableCellsAndNameTheUnreadableOne) {
    standardBudget();
    open(false);
    ui::AmountGrid& obligations = grid("gridObligations");
    pasteAmount(obligations, 0, QStringLiteral("1000.5"));
    pasteAmount(obligations, 2, QStringLiteral("12x"));
    obligations.setFocus();
    obligations.setCurrentIndex(obligations.cells().index(5, 1));  // another cell: stale
    boxes.expect("Error", "Invalid obligation payment specified. Please correct.",
                 MsgIcon::Warning);
    form->CalcTotals();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(focusedRow(obligations), 2);
    EXPECT_EQ(obligations.cells().amountText(2), QStringLiteral("12x"));  // not 0.00
    EXPECT_EQ(obligations.cells().amountText(0), QStringLiteral("1,000.50"));
    EXPECT_EQ(text("lblObligationsTotal"), QStringLiteral("1,200.00"));  // as it was

    // Once row 2 is readable, obligations are 1,000.5 + 200 + 99.5 = 1,300, and the result is
    // 3,000 - 900 - 1,300 - 500 - 100 = 200.
    pasteAmount(obligations, 2, QStringLiteral("99.5"));
    obligations.setCurrentIndex(obligations.cells().index(6, 1));
    form->CalcTotals();
    EXPECT_EQ(text("lblObligationsTotal"), QStringLiteral("1,300.00"));
    EXPECT_EQ(text("lblResult"), QStringLiteral("200.00"));
    EXPECT_EQ(text("lblResultCaption"), QStringLiteral("Balance:"));
}

// Saving defaults asks first. No saves nothing. Yes passes the form's current figures to
// saveDefaults and then shows a notice. A failed save shows only the question, since no notice is
// scripted and allAnswered must still hold.
TEST_F(BudgetForm, DefaultsAreSavedLoadedAndCleared) {
    standardBudget();
    defaults.budgetNames[2] = "Gym";
    defaults.budgetAmounts[2] = 45;
    defaults.monthlyIncome = 2500;
    defaults.saveOrInvest = 60;
    open(false);
    const std::string setCaption = "Zelvane: save Oligations and Budget items as defaults";
    const std::string setText =
        "Are you sure you want to save the current Monthly Obligations and Monthly Budget "
        "Items as defaults?";
    const std::string notice =
        "The current Monthly Obligations and Monthly Budget Items have been saved as defaults.";

    boxes.expect(ExpectedBox{setCaption, setText, std::nullopt, MsgIcon::Question,
                             MsgButtons::YesNo, MsgAnswer::No});
    form->mnuSetDefaultsClick();
    EXPECT_FALSE(savedDefaults.has_value());

    boxes.expect(ExpectedBox{setCaption, setText, std::nullopt, MsgIcon::Question,
                             MsgButtons::YesNo, MsgAnswer::Yes});
    boxes.expect("Notice", notice, MsgIcon::Information);
    form->mnuSetDefaultsClick();
    ASSERT_TRUE(savedDefaults.has_value());
    EXPECT_EQ(savedDefaults->obligationNames[0], "Rent");
    EXPECT_EQ(savedDefaults->obligationAmounts[1], 200.0);
    EXPECT_EQ(savedDefaults->monthlyIncome, 3000.0);
    EXPECT_EQ(savedDefaults->saveOrInvest, 100.0);

    // Settings that could not be written: no notice.
    defaultsWritable = false;
    boxes.expect(ExpectedBox{setCaption, setText, std::nullopt, MsgIcon::Question,
                             MsgButtons::YesNo, MsgAnswer::Yes});
    form->mnuSetDefaultsClick();
    EXPECT_TRUE(boxes.allAnswered());

    // answerNext answers the next box without checking its text. Loading replaces both grids and
    // both edits with the defaults rather than merging: obligation row 0, which held Rent in the
    // plan, comes back empty because the defaults have nothing there.
    boxes.answerNext(MsgAnswer::Yes);
    form->mnuLoadDefaultsClick();
    EXPECT_EQ(grid("gridObligations").cells().name(0), QString());
    EXPECT_EQ(grid("gridObligations").cells().amountText(0), QStringLiteral("0.00"));
    EXPECT_EQ(grid("gridBudget").cells().name(2), QStringLiteral("Gym"));
    EXPECT_EQ(grid("gridBudget").cells().amountText(2), QStringLiteral("45.00"));
    EXPECT_EQ(edit("cxedtMonthlyIncome")->text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(edit("cxedtSaveOrInvest")->text(), QStringLiteral("60.00"));
    EXPECT_EQ(text("lblResult"), QStringLiteral("1,495.00"));  // 2,500 - 900 - 45 - 60

    // Clear All zeroes both grids and both edits. The debt payments of 900 come from the plan's
    // debts and remain, so the result goes negative and the caption turns to "Deficit:".
    boxes.answerNext(MsgAnswer::Yes);
    form->mnuClearAllClick();
    EXPECT_EQ(grid("gridBudget").cells().name(2), QString());
    EXPECT_EQ(grid("gridBudget").cells().amountText(2), QStringLiteral("0.00"));
    EXPECT_EQ(edit("cxedtMonthlyIncome")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(edit("cxedtSaveOrInvest")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(text("lblResultCaption"), QStringLiteral("Deficit:"));
}

// Typing into an amount keeps only digits and the first decimal point: "1a2-3.4.5" becomes
// "123.45". The income edit also drops the minus sign and parentheses, and it takes at most 11
// characters. Return steps from income to savings and then to OK. Ctrl+Tab leaves a grid, and F1
// anywhere records the form's help topic.
TEST_F(BudgetForm, KeysTypingAndHelp) {
    standardBudget();
    open(false);
    ui::AmountGrid& obligations = grid("gridObligations");
    EXPECT_EQ(typeAmount(obligations, 4, QStringLiteral("1a2-3.4.5")), QStringLiteral("123.45"));

    auto* income = edit("cxedtMonthlyIncome");
    income->setFocus();
    income->clear();
    QTest::keyClicks(income, QStringLiteral("-(3100)"));
    EXPECT_EQ(income->text(), QStringLiteral("3100"));
    EXPECT_EQ(income->maxLength(), 11);
    QTest::keyClick(income, Qt::Key_Return);
    EXPECT_TRUE(edit("cxedtSaveOrInvest")->hasFocus());
    QTest::keyClick(edit("cxedtSaveOrInvest"), Qt::Key_Return);
    EXPECT_TRUE(button("btnOK")->hasFocus());

    // Ctrl+Tab leaves a grid for the next control.
    grid("gridBudget").setFocus();
    QTest::keyClick(&grid("gridBudget"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(income->hasFocus());

    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(helpTopics, std::vector<std::string>{"Set_Budget_Information.htm"});
    EXPECT_FALSE(grid("gridBudget").accessibleName().isEmpty());
}

// With the German locale and currency strings in grids, amounts show with a comma and a trailing
// euro sign. Typing drops the group dot and any second comma: "1.234,5,6" becomes "1234,56". The
// deficit is 900 + 1,200 + (500 + 1,234.56) + 100 - 3,000 = 934.56, and OK stores the amounts as
// plain numbers.
TEST_F(BudgetForm, GermanAmountsAreTypedAndReadWithTheComma) {
    services.locale = platform::LocaleInfo::germanDE();
    services.currencyStringScreenGrids = true;
    standardBudget();
    open(false);
    ui::AmountGrid& items = grid("gridBudget");
    EXPECT_EQ(items.cells().amountText(0), QStringLiteral("500,00 \u20AC"));
    EXPECT_EQ(typeAmount(items, 1, QStringLiteral("1.234,5,6")), QStringLiteral("1234,56"));
    boxes.expect(ExpectedBox{"Warning",
                             "Your debt, obligations and budget exceed your monthly income by "
                             "934,56 \u20AC. Exit anyway?",
                             std::nullopt, MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::Yes});
    clickOK();
    EXPECT_EQ(+state.ActivePlan.BudgetAmount[1], 1234.56);
    EXPECT_EQ(+state.ActivePlan.BudgetAmount[0], 500.0);
}

}  // namespace
