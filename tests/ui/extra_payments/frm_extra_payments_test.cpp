// The extra payments form and its range form: what OK and Cancel leave in the plan,
// Duplicate, Set Range with its checks, the defaults, keys and help.

#include "ui/extra_payments/frm_extra_payments.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <cstring>
#include <memory>

#include "../forms/amount_grid_testing.h"
#include "modal_dialogs.h"
#include "scripted_message_boxes.h"
#include "ui/extra_payments/frm_extra_pay_range.h"
#include "ui/extra_payments/run_extra_payments.h"

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testing_support::ExpectedBox;
using ui::TfrmExtraPayments;
using ui::TfrmExtraPayRange;
using ui_testing::focusedRow;
using ui_testing::pasteAmount;
using ui_testing::typeAmount;

// Fixture for the extra payments form. Its services are wired to the fixture's own fields: message
// boxes are scripted, help topics are recorded, Load Defaults returns `defaults`, and Save
// Defaults keeps its amounts in `savedDefaults` and reports `defaultsWritable`. Month 1 is seeded
// with 100 and month 360 with 25, so tests can tell kept values from cleared ones at both ends of
// the grid.
class ExtraPaymentsForm : public ::testing::Test {
  protected:
    ExtraPaymentsForm() {
        services.boxes = &boxes;
        services.locale = platform::LocaleInfo::englishUS();
        services.showHelp = [this](const std::string& topic) { helpTopics.push_back(topic); };
        services.loadDefaults = [this] { return defaults; };
        // The save reports success through `defaultsWritable`. The last defaults test sets it to
        // false and then expects no Notice box.
        services.saveDefaults = [this](const ui::ExtraPaymentAmounts& a) {
            savedDefaults = a;
            return defaultsWritable;
        };
        // Index 0 is month 1 and index 359 is month 360, the last of the grid's 360 rows.
        state.ActivePlan.VariableExtra[0] = 100;
        state.ActivePlan.VariableExtra[359] = 25;
    }
    ~ExtraPaymentsForm() override { form.reset(); }

    // Builds a new form each time and replaces any earlier one, so a test can reopen the form on
    // the plan that the last OK or Cancel left. It waits until the window is active because the
    // key clicks and the focus checks need it.
    TfrmExtraPayments& open() {
        form = std::make_unique<TfrmExtraPayments>(state, services);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }
    // Dereferences the lookup by object name, so call it only after open().
    ui::AmountGrid& grid() { return *ui_testing::gridOf(*form, "gridExtraPay"); }
    // Gives the grid the focus before moving the cursor. Without the focus, focusedRow reports -1.
    void select(int row) {
        grid().setFocus();
        grid().setCurrentIndex(grid().cells().index(row, 0));
    }
    // Returns the text as the cell shows it, which is not always the value stored in the plan. For
    // example, it returns "oops" as typed.
    QString cell(int row) { return grid().cells().amountText(row); }
    // Compares every byte of the record. Any change anywhere fails the comparison, not only a
    // change in the months a test edited.
    bool planEquals(const plan::TClientRec& before) const {
        return std::memcmp(&before, &state.ActivePlan, sizeof before) == 0;
    }
    // Set Range on the current row; `act` fills the range form and presses a button.
    void setRange(std::function<void(TfrmExtraPayRange&)> act) {
        // The action is registered before the click so that it is already waiting when the range
        // form shows.
        testing_support::whenModalShows<TfrmExtraPayRange>(act);
        form->mnuSetRangeClick();
    }

    plan::PlanState state;
    testing_support::ScriptedMessageBoxes boxes;
    ui::ExtraPaymentsServices services;
    std::vector<std::string> helpTopics;
    // Value-initialised, so every month is 0 unless a test sets one.
    ui::ExtraPaymentAmounts defaults{};
    // Stays empty until the form calls the save service.
    std::optional<ui::ExtraPaymentAmounts> savedDefaults;
    bool defaultsWritable = true;
    std::unique_ptr<TfrmExtraPayments> form;
};

// Returns null when no child has that name. Callers dereference the result without checking.
QLineEdit* field(QWidget& w, const char* name) {
    return w.findChild<QLineEdit*>(QString::fromUtf8(name));
}

TEST_F(ExtraPaymentsForm, ShowsTheMonthsAndStoresThemOnOk) {
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Extra Payments"));
    EXPECT_EQ(grid().model()->rowCount(), 360);
    EXPECT_EQ(grid().model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("Month 1"));
    EXPECT_EQ(grid().model()->headerData(359, Qt::Vertical).toString(),
              QStringLiteral("Month 360"));
    EXPECT_EQ(cell(0), QStringLiteral("100.00"));
    EXPECT_EQ(cell(1), QStringLiteral("0.00"));
    EXPECT_EQ(focusedRow(grid()), 0);

    pasteAmount(grid(), 0, QString());  // emptied: 0
    // A currency symbol and a thousands separator are expected to be accepted. The stored value is
    // 1250.5.
    pasteAmount(grid(), 1, QStringLiteral("$1,250.5"));
    form->btnOKClick();
    EXPECT_TRUE(form->accepted());
    EXPECT_FALSE(form->isVisible());
    // The unary plus turns the element into a plain value before the comparison.
    EXPECT_EQ(+state.ActivePlan.VariableExtra[0], 0.0);
    EXPECT_EQ(+state.ActivePlan.VariableExtra[1], 1250.5);
    // Month 360 was not touched, so it keeps its seeded 25.
    EXPECT_EQ(+state.ActivePlan.VariableExtra[359], 25.0);
}

TEST_F(ExtraPaymentsForm, AnAmountThatIsNoPaymentIsRefusedWithTheCursorOnIt) {
    // Three kinds of refused text: a negative amount, letters, and an amount in parentheses.
    for (const char* text : {"-5.00", "12x", "(3)"}) {
        // The snapshot is taken before the form opens, so the comparison covers everything the
        // form could write.
        const plan::TClientRec before = state.ActivePlan;
        open();
        // A valid edit on another row. It checks that OK stores nothing at all when any month is
        // refused.
        pasteAmount(grid(), 2, QStringLiteral("7"));
        pasteAmount(grid(), 200, QString::fromUtf8(text));
        // The box is scripted before the click that should raise it.
        boxes.expect("Error", "Invalid extra payment specified.  Please correct.",
                     MsgIcon::Warning);
        form->btnOKClick();
        EXPECT_TRUE(boxes.allAnswered()) << text;
        EXPECT_TRUE(form->isVisible()) << text;
        EXPECT_EQ(focusedRow(grid()), 200) << text;
        EXPECT_TRUE(planEquals(before)) << text;  // month 3 not stored either
        // Closes the form so that the next text starts from a new form on the unchanged plan.
        form.reset();
    }
}

TEST_F(ExtraPaymentsForm, CancelLeavesThePlanAsItWas) {
    struct Case {
        const char* what;
        std::function<void(TfrmExtraPayments&)> act;
    };
    // Month 6 gets a default so that Load Defaults visibly changes row 5 before Cancel throws the
    // change away.
    defaults[5] = 80;
    const std::vector<Case> cases = {
        {"after edits",
         [](TfrmExtraPayments& f) {
             pasteAmount(*ui_testing::gridOf(f, "gridExtraPay"), 0, QStringLiteral("9"));
             f.btnCancelClick();
         }},
        {"after Load Defaults",
         [this](TfrmExtraPayments& f) {
             // The question is answered Yes, so the defaults really are loaded into the grid.
             boxes.expect(ExpectedBox{"Zelvane: load default Extra Payments",
                                      "Are you sure you want to load the default Extra Payments?",
                                      std::nullopt, MsgIcon::Question, MsgButtons::YesNo,
                                      MsgAnswer::Yes});
             f.mnuLoadDefaultsClick();
             EXPECT_EQ(ui_testing::gridOf(f, "gridExtraPay")->cells().amountText(5),
                       QStringLiteral("80.00"));
             f.btnCancelClick();
         }},
        {"after Clear All",
         [this](TfrmExtraPayments& f) {
             boxes.expect(ExpectedBox{"Zelvane: Clear Extra Payments",
                                      "Are you sure you want to clear all Extra Payments?",
                                      std::nullopt, MsgIcon::Question, MsgButtons::YesNo,
                                      MsgAnswer::Yes});
             f.mnuClearAllClick();
             EXPECT_EQ(ui_testing::gridOf(f, "gridExtraPay")->cells().amountText(0),
                       QStringLiteral("0.00"));
             f.btnCancelClick();
         }},
        {"by Escape",
         [](TfrmExtraPayments& f) {
             auto* g = ui_testing::gridOf(f, "gridExtraPay");
             pasteAmount(*g, 0, QStringLiteral("9"));
             g->setFocus();
             // Escape is sent to the grid itself, not to the form.
             QTest::keyClick(g, Qt::Key_Escape);
         }},
    };
    for (const Case& c : cases) {
        const plan::TClientRec before = state.ActivePlan;
        // runExtraPayments shows the form modally. The registered action runs inside that modal
        // loop.
        testing_support::whenModalShows<TfrmExtraPayments>([&](TfrmExtraPayments& f) { c.act(f); });
        // runExtraPayments returns false when the form was not accepted.
        EXPECT_FALSE(ui::runExtraPayments(nullptr, state, services)) << c.what;
        EXPECT_TRUE(planEquals(before)) << c.what;
        EXPECT_TRUE(boxes.allAnswered()) << c.what;
    }
}

// Each Duplicate copies the current row into the next one and moves the cursor down. From row 0,
// the first click copies 100 into row 1 and moves to row 1. The second copies row 1 into row 2 and
// moves to row 2. Row 3 keeps 0.
TEST_F(ExtraPaymentsForm, DuplicateCopiesDownAndDoesNothingOnTheLastMonth) {
    open();
    select(0);
    form->mnuDuplicateClick();
    form->mnuDuplicateClick();
    EXPECT_EQ(cell(1), QStringLiteral("100.00"));
    EXPECT_EQ(cell(2), QStringLiteral("100.00"));
    EXPECT_EQ(cell(3), QStringLiteral("0.00"));
    EXPECT_EQ(grid().currentIndex().row(), 2);

    // Row 359 has no row below it, so Duplicate leaves both the cursor and row 358 unchanged.
    select(359);
    form->mnuDuplicateClick();
    EXPECT_EQ(grid().currentIndex().row(), 359);
    EXPECT_EQ(cell(359), QStringLiteral("25.00"));
    EXPECT_EQ(cell(358), QStringLiteral("0.00"));
}

TEST_F(ExtraPaymentsForm, SetRangeFillsEveryNthMonthFromStartToEnd) {
    open();
    select(2);  // month 3
    QString start, end, every, payment;
    // The range form opens with its defaults: start and end are both the current month 3, the step
    // is 1, and the payment is the current cell's 0.00. The test reads these, then sets end 12,
    // every 3 months, and 50.
    setRange([&](TfrmExtraPayRange& r) {
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Set Range of Payments"));
        start = field(r, "edtStartMonth")->text();
        end = field(r, "edtEndMonth")->text();
        every = field(r, "edtSetMonths")->text();
        payment = field(r, "cxedtPayment")->text();
        field(r, "edtEndMonth")->setText(QStringLiteral("12"));
        field(r, "edtSetMonths")->setText(QStringLiteral("3"));
        field(r, "cxedtPayment")->setText(QStringLiteral("50"));
        r.btnOKClick();
    });
    EXPECT_EQ(start, QStringLiteral("3"));
    EXPECT_EQ(end, QStringLiteral("3"));
    EXPECT_EQ(every, QStringLiteral("1"));
    EXPECT_EQ(payment, QStringLiteral("0.00"));
    // Cells are read after FixFields, which formats them as two-decimal amounts.
    form->FixFields();
    // From 3 to 12 in steps of 3 gives months 3, 6, 9 and 12. Month 15 lies past the end, and
    // month 1 keeps its seeded 100.
    for (int month = 1; month <= 15; ++month) {
        const bool filled = month == 3 || month == 6 || month == 9 || month == 12;
        EXPECT_EQ(cell(month - 1), filled       ? QStringLiteral("50.00")
                                   : month == 1 ? QStringLiteral("100.00")
                                                : QStringLiteral("0.00"))
            << month;
    }
    form->btnOKClick();
    // Index 11 is month 12, the last month in the range. Index 12 is month 13, just outside it.
    EXPECT_EQ(+state.ActivePlan.VariableExtra[11], 50.0);
    EXPECT_EQ(+state.ActivePlan.VariableExtra[12], 0.0);

    // The range form starts with the current cell's amount; Cancel writes nothing.
    open();
    select(0);
    setRange([&](TfrmExtraPayRange& r) {
        payment = field(r, "cxedtPayment")->text();
        field(r, "edtEndMonth")->setText(QStringLiteral("360"));
        // If this range were applied, it would set 100 in every month from 1 to 360 and turn row 1
        // into 100.00. Rejecting it must leave row 1 at 0.00.
        r.reject();
    });
    EXPECT_EQ(payment, QStringLiteral("100.00"));
    EXPECT_EQ(cell(1), QStringLiteral("0.00"));
}

TEST_F(ExtraPaymentsForm, RangeChecksInTheirOrderWithTheCursorOnTheField) {
    struct Case {
        const char* start;
        const char* end;
        const char* every;
        const char* payment;
        const char* message;
        const char* focus;
    };
    // The checks run in a fixed order: start month, end month, start after end, step from 1 to 12,
    // then payment. Only the first check that fails is reported. The second case has every field
    // wrong but gets only the start-month message.
    for (const Case& c : {
             Case{"0", "12", "1", "5",
                  "Invalid start month specified.  Range must be between 1 "
                  "and 360.  Please correct.",
                  "edtStartMonth"},
             Case{"x", "400", "13", "-1",
                  "Invalid start month specified.  Range must be between "
                  "1 and 360.  Please correct.",
                  "edtStartMonth"},
             Case{"1", "361", "1", "5",
                  "Invalid end month specified.  Range must be between 1 "
                  "and 360.  Please correct.",
                  "edtEndMonth"},
             Case{"12", "3", "13", "5", "Start month cannot be after end month.  Please correct.",
                  "edtStartMonth"},
             Case{"3", "12", "13", "5",
                  "Invalid months specified.  Range must be between 1 and "
                  "12.  Please correct.",
                  "edtSetMonths"},
             Case{"3", "12", "0", "5",
                  "Invalid months specified.  Range must be between 1 and "
                  "12.  Please correct.",
                  "edtSetMonths"},
             Case{"3", "12", "3", "-5", "Invalid extra payment specified.  Please correct.",
                  "cxedtPayment"},
         }) {
        // Each case gets its own copy of the services.
        ui::ExtraPaymentsServices s = services;
        TfrmExtraPayRange range(1, 0, s);
        range.show();
        field(range, "edtStartMonth")->setText(QString::fromUtf8(c.start));
        field(range, "edtEndMonth")->setText(QString::fromUtf8(c.end));
        field(range, "edtSetMonths")->setText(QString::fromUtf8(c.every));
        field(range, "cxedtPayment")->setText(QString::fromUtf8(c.payment));
        boxes.expect("Error", c.message, MsgIcon::Warning);
        range.btnOKClick();
        EXPECT_TRUE(boxes.allAnswered()) << c.message;
        // A refused range yields no fill, and the form stays open for correction.
        EXPECT_FALSE(range.fill().has_value());
        EXPECT_TRUE(range.isVisible());
        EXPECT_EQ(range.focusWidget(), field(range, c.focus)) << c.message;
    }
    // Months from 3 to 12 in steps of 3 give 3, 6, 9 and 12.
    const auto months = ui::RangeMonths({3, 12, 3, 50});
    EXPECT_EQ(months, (std::vector<int>{3, 6, 9, 12}));
    // When start equals end, the result is that single month, even with a step of 12.
    EXPECT_EQ(ui::RangeMonths({5, 5, 12, 1}), (std::vector<int>{5}));
}

TEST_F(ExtraPaymentsForm, GermanRangeAndTypingKeepTheDecimalComma) {
    services.locale = platform::LocaleInfo::germanDE();
    open();
    select(4);
    setRange([&](TfrmExtraPayRange& r) {
        field(r, "edtEndMonth")->setText(QStringLiteral("6"));
        QLineEdit* payment = field(r, "cxedtPayment");
        payment->setFocus();
        payment->clear();
        // The key filter drops the minus sign, so "-50,5" arrives as "50,5".
        QTest::keyClicks(payment, QStringLiteral("-50,5"));
        EXPECT_EQ(payment->text(), QStringLiteral("50,5"));
        r.btnOKClick();
    });
    // In German, "." is refused, the first "," is taken as the decimal separator, and the second
    // "," is refused. So "1.2,3,4" becomes "12,34".
    EXPECT_EQ(typeAmount(grid(), 10, QStringLiteral("1.2,3,4")), QStringLiteral("12,34"));
    form->btnOKClick();
    // The range from month 5 to month 6 fills indices 4 and 5 with 50.5. Index 6 (month 7) stays
    // 0.
    EXPECT_EQ(+state.ActivePlan.VariableExtra[4], 50.5);
    EXPECT_EQ(+state.ActivePlan.VariableExtra[5], 50.5);
    EXPECT_EQ(+state.ActivePlan.VariableExtra[6], 0.0);
    EXPECT_EQ(+state.ActivePlan.VariableExtra[10], 12.34);
}

TEST_F(ExtraPaymentsForm, TypingTidyingAndHelp) {
    open();
    // A decimal separator is refused once the cell holds "." or ",".
    EXPECT_EQ(typeAmount(grid(), 7, QStringLiteral("1,000.5-a")), QStringLiteral("1,0005"));
    EXPECT_EQ(typeAmount(grid(), 8, QStringLiteral("12.5")), QStringLiteral("12.5"));
    // Pasting bypasses the key filter, so letters can reach the cell.
    pasteAmount(grid(), 9, QStringLiteral("oops"));
    // Moves the cursor off the edited rows before tidying them.
    select(20);
    form->FixFields();
    // "1,0005" is read as 10005 and formatted with separators and two decimals.
    EXPECT_EQ(cell(7), QStringLiteral("10,005.00"));
    EXPECT_EQ(cell(8), QStringLiteral("12.50"));
    EXPECT_EQ(cell(9), QStringLiteral("oops"));  // left for the check on OK

    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(helpTopics, std::vector<std::string>{"Variable_Extra_Payments.htm"});
    // The range form is opened on its own to check that F1 there gives the same topic.
    TfrmExtraPayRange range(1, 0, services);
    range.show();
    QTest::keyClick(&range, Qt::Key_F1);
    EXPECT_EQ(helpTopics.back(), "Variable_Extra_Payments.htm");
}

TEST_F(ExtraPaymentsForm, DefaultsAreSavedOnlyFromReadableCellsAndAnnouncedWhenWritten) {
    open();
    const ExpectedBox question{"Zelvane: save Extra Payments as defaults",
                               "Are you sure you want to save the current Extra Payments as the "
                               "default Extra Payments?",
                               std::nullopt,
                               MsgIcon::Question,
                               MsgButtons::YesNo,
                               MsgAnswer::Yes};
    // The negative amount makes the save fail after the question is answered Yes. The Warning box
    // follows, nothing is saved, and the cursor lands on row 30.
    pasteAmount(grid(), 30, QStringLiteral("-1"));
    boxes.expect(question);
    boxes.expect("Error", "Invalid extra payment specified.  Please correct.", MsgIcon::Warning);
    form->mnuSetDefaultsClick();
    EXPECT_FALSE(savedDefaults.has_value());
    EXPECT_EQ(focusedRow(grid()), 30);

    pasteAmount(grid(), 30, QStringLiteral("30"));
    boxes.expect(question);
    boxes.expect("Notice", "Current Extra Payments have been saved as defaults.",
                 MsgIcon::Information);
    form->mnuSetDefaultsClick();
    ASSERT_TRUE(savedDefaults.has_value());
    // Month 1 is saved with its seeded 100, taken from the grid.
    EXPECT_EQ((*savedDefaults)[0], 100.0);
    EXPECT_EQ((*savedDefaults)[30], 30.0);

    // The save now reports failure. Only the question is scripted, so no Notice is expected.
    defaultsWritable = false;
    boxes.expect(question);
    form->mnuSetDefaultsClick();
    EXPECT_TRUE(boxes.allAnswered());
}

}  // namespace
