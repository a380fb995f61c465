// "Debt Manipulation" on screen: the figures it opens with, a calculation on Calc, Enter
// and leaving an edit, refusals that keep the figures, the charts, printing and help.

#include "ui/what_if/frm_what_if.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <memory>

#include "accessibility_walk.h"
#include "app/help/show_help.h"
#include "scripted_message_boxes.h"
#include "ui/what_if/what_if_chart.h"

// Readable failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using namespace Qt::StringLiterals;
using platform::MsgIcon;
using testing_support::ScriptedMessageBoxes;

// Exact texts that the scripted boxes are told to expect. In the tests below, kNever and kInvalid
// come as "Error" boxes and k30 as a "Warning" box.
constexpr const char* kNever = "The current payment as specified can never repay the loan.";
constexpr const char* k30 =
    "The payment as specified will not repay the loan within a 30 year period.";
constexpr const char* kInvalid = "Invalid months specified.  Please correct.";

// A box that takes the focus away from the form while it is open, as a real one does, and
// gives it back when it closes.
class FocusTakingBoxes final : public platform::MessageBoxes {
  public:
    // Only a reference to the inner boxes is kept, so the scripted boxes must outlive this object;
    // the tests declare both on the stack in the right order.
    explicit FocusTakingBoxes(platform::MessageBoxes& inner) : inner_(inner) {}
    // The window that was active before the box appears is remembered. A top-level line edit is
    // then shown and activated, and the code waits until it is active, so the form's focus-out
    // handling has already run before the inner boxes give the answer.
    platform::MsgAnswer show(const platform::MessageBoxRequest& request) override {
        QWidget* form = QApplication::activeWindow();
        QLineEdit box;
        box.setObjectName(QStringLiteral("box"));
        box.show();
        box.activateWindow();
        box.setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        const platform::MsgAnswer answer = inner_.show(request);
        box.hide();
        // If no window was active when the box opened, focus is not restored afterwards.
        if (form != nullptr) {
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        }
        return answer;
    }

  private:
    platform::MessageBoxes& inner_;
};

// Plain values for open() to copy into a fresh TDebtRec; kind becomes RateKind.
struct Debt {
    const char* name;
    double balance;
    double rate;
    int kind;
    double payment;
};

// The services point at the scripted boxes and use US English. The printer count is read through a
// lambda when it is asked for, so a test can change `printers` before open(). Help requests are
// recorded instead of shown.
class WhatIfForm : public ::testing::Test {
  protected:
    WhatIfForm() {
        services.boxes = &boxes;
        services.locale = platform::LocaleInfo::englishUS();
        services.printerCount = [this] { return printers; };
        services.showHelp = [this](const std::string& topic) { helpTopics.push_back(topic); };
    }
    ~WhatIfForm() override { form.reset(); }

    // Starts from a zeroed TDebtRec on each call. It waits until the form is active, because the
    // Enter, Tab and focus checks depend on the form really having keyboard focus.
    ui::TfrmWhatIf& open(const Debt& d) {
        debt = plan::TDebtRec{};
        debt.Name.setText(d.name);
        debt.Balance = d.balance;
        debt.Rate = d.rate;
        debt.RateKind = static_cast<std::uint16_t>(d.kind);
        debt.CurrentPayment = d.payment;
        form = std::make_unique<ui::TfrmWhatIf>(debt, services);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }
    // A missing label records a failure and returns an empty string, so the remaining checks in
    // the test still run.
    QString text(const char* name) const {
        auto* label = form->findChild<QLabel*>(QString::fromUtf8(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    QLineEdit* edit(const char* name) const {
        auto* e = form->findChild<QLineEdit*>(QString::fromUtf8(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    QPushButton* button(const char* name) const {
        auto* b = form->findChild<QPushButton*>(QString::fromUtf8(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    ui::WhatIfChart* chart(const char* name) const {
        auto* c = form->findChild<ui::WhatIfChart*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The second and third columns' figures: months and total; payment and total.
    QStringList alterFigures() const {
        return {text("lblPaymentMonthsInLoan"), text("lblPaymentTotalPayments"),
                text("lblDurationCurrentPayment"), text("lblDurationTotalPayments")};
    }
    // Focus and select-all first, so the typed keys replace the old text. Typing through key
    // events, unlike setText, goes through the edit's input limits, as KeyboardAndNames relies on.
    void type(const char* name, const QString& value) {
        QLineEdit* e = edit(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, value);
    }

    ScriptedMessageBoxes boxes;
    ui::WhatIfServices services;
    // With the default of 0 printers, Print stays disabled.
    int printers = 0;
    std::vector<std::string> helpTopics;
    plan::TDebtRec debt{};
    std::unique_ptr<ui::TfrmWhatIf> form;
};

// Opens at 11 months and a total of 1,058.98, as the first test checks.
const Debt kCard{"Card", 1000, 12, 1, 100};

// All three columns start with the debt's own figures. The duration column's payment stays empty
// and the bars have no length until a calculation.
TEST_F(WhatIfForm, OpensWithTheDebtInAllThreeColumns) {
    open(kCard);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Debt Manipulation"));
    for (const char* column : {"Debt", "Payment", "Duration"}) {
        SCOPED_TRACE(column);
        const std::string c = column;
        EXPECT_EQ(text(("lbl" + c + "Name").c_str()), QStringLiteral("Card"));
        EXPECT_EQ(text(("lbl" + c + "Balance").c_str()), QStringLiteral("1,000.00"));
        EXPECT_EQ(text(("lbl" + c + "InterestRate").c_str()), QStringLiteral("12.0000 APR"));
        EXPECT_EQ(text(("lbl" + c + "TotalPayments").c_str()), QStringLiteral("1,058.98"));
    }
    EXPECT_EQ(text("lblDebtCurrentPayment"), QStringLiteral("100.00"));
    EXPECT_EQ(edit("cxedtCurrentPayment")->text(), QStringLiteral("100.00"));
    EXPECT_EQ(text("lblDebtMonthsInLoan"), QStringLiteral("11"));
    EXPECT_EQ(text("lblPaymentMonthsInLoan"), QStringLiteral("11"));
    EXPECT_EQ(edit("edtMonthsInLoan")->text(), QStringLiteral("11"));
    EXPECT_EQ(text("lblDurationCurrentPayment"), QString());
    // The bars start with no length.
    EXPECT_EQ(chart("TotalPaymentsChart")->barLengths(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(chart("DurationChart")->barLengths(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(boxes.shown().empty());
}

// Twelve months leave the payment column at 11 months and 1,058.98, and the duration column needs
// 88.85 a month for a total of 1,066.19.
TEST_F(WhatIfForm, CalcFillsTheAlteredColumnsAndTheBars) {
    printers = 1;
    open(kCard);
    type("edtMonthsInLoan", QStringLiteral("12"));
    QTest::mouseClick(button("btnCalc"), Qt::LeftButton);
    EXPECT_EQ(alterFigures(), (QStringList{u"11"_s, u"1,058.98"_s, u"88.85"_s, u"1,066.19"_s}));

    ui::WhatIfChart* totals = chart("TotalPaymentsChart");
    // On a zero-width chart every expected length would be 0 and the checks would pass trivially;
    // this makes sure the chart has a real width.
    const double usable = totals->areaWidth() * 0.9;
    ASSERT_GT(usable, 100);
    // The largest total (1,066.19, the duration column) fills 90% of the chart; the others are
    // scaled to it.
    EXPECT_EQ(totals->barLengths()[2], std::lround(usable));
    EXPECT_EQ(totals->barLengths()[0], std::lround(1058.98 / 1066.19 * usable));
    EXPECT_EQ(totals->barLengths()[1], totals->barLengths()[0]);
    ui::WhatIfChart* durations = chart("DurationChart");
    const double durationUsable = durations->areaWidth() * 0.9;
    // The duration bars compare months: 11, 11 and 12.
    EXPECT_EQ(durations->barLengths(),
              (std::array<int, 3>{static_cast<int>(std::lround(11 / 12.0 * durationUsable)),
                                  static_cast<int>(std::lround(11 / 12.0 * durationUsable)),
                                  static_cast<int>(std::lround(durationUsable))}));

    // A new payment: only the second column and its bars change.
    type("cxedtCurrentPayment", QStringLiteral("200"));
    QTest::mouseClick(button("btnCalc"), Qt::LeftButton);
    // A payment of 200 repays in 6 months for 1,031.12, so the payment column's duration bar
    // becomes shorter than the debt's 11-month bar.
    EXPECT_EQ(alterFigures(), (QStringList{u"6"_s, u"1,031.12"_s, u"88.85"_s, u"1,066.19"_s}));
    EXPECT_EQ(text("lblDebtTotalPayments"), QStringLiteral("1,058.98"));
    EXPECT_LT(durations->barLengths()[1], durations->barLengths()[0]);
    // Enabled because one printer was reported before open().
    EXPECT_TRUE(button("btnPrint")->isEnabled());
}

// Each row fills both edits with setText, which moves no focus, and then presses Calc. The refused
// entry must get the focus, while the earlier figures and bars stay as they were.
TEST_F(WhatIfForm, ARefusalKeepsThePreviousFiguresAndPointsAtTheField) {
    open(kCard);
    type("edtMonthsInLoan", QStringLiteral("12"));
    QTest::mouseClick(button("btnCalc"), Qt::LeftButton);
    const QStringList before = alterFigures();
    const std::array<int, 3> bars = chart("TotalPaymentsChart")->barLengths();

    const struct {
        const char* payment;
        const char* months;
        const char* text;
        const char* focus;
    } refusals[] = {
        {"100", "0", kInvalid, "edtMonthsInLoan"},
        {"100", "", kInvalid, "edtMonthsInLoan"},
        {"10", "12", kNever, "cxedtCurrentPayment"},
        {"", "12", kNever, "cxedtCurrentPayment"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(std::string(r.payment) + " / " + r.months);
        edit("cxedtCurrentPayment")->setText(QString::fromUtf8(r.payment));
        edit("edtMonthsInLoan")->setText(QString::fromUtf8(r.months));
        boxes.expect("Error", r.text, MsgIcon::Warning);
        QTest::mouseClick(button("btnCalc"), Qt::LeftButton);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(alterFigures(), before);
        EXPECT_EQ(chart("TotalPaymentsChart")->barLengths(), bars);
        EXPECT_EQ(QApplication::focusWidget(), edit(r.focus));
    }
}

// Because the box takes the focus, the edit loses focus while the box is up. These checks show
// that this does not start a second calculation. 396 months is beyond 30 years, so a warning
// appears, yet the figures are still filled in.
TEST_F(WhatIfForm, EnterCalculatesOnceAndMovesToTheOtherEdit) {
    FocusTakingBoxes realBoxes(boxes);
    services.boxes = &realBoxes;
    open(kCard);
    // 10.20 takes 396 months: one warning, though the focus moves on afterwards.
    type("cxedtCurrentPayment", QStringLiteral("10.20"));
    boxes.expect("Warning", k30, MsgIcon::Warning);
    QTest::keyClick(edit("cxedtCurrentPayment"), Qt::Key_Return);
    EXPECT_EQ(text("lblPaymentMonthsInLoan"), QStringLiteral("396"));
    EXPECT_EQ(QApplication::focusWidget(), edit("edtMonthsInLoan"));
    EXPECT_EQ(boxes.shown().size(), 1u);

    // A refusal keeps the cursor where the entry needs correcting.
    edit("cxedtCurrentPayment")->setText(QStringLiteral("100"));
    edit("edtMonthsInLoan")->setText(QStringLiteral("0"));
    boxes.expect("Error", kInvalid, MsgIcon::Warning);
    QTest::keyClick(edit("edtMonthsInLoan"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit("edtMonthsInLoan"));
    EXPECT_EQ(text("lblPaymentMonthsInLoan"), QStringLiteral("396"));

    // Keypad Enter also calculates: 24 months give 47.08 a month and 1,129.76 in total. The focus
    // jumps back to the payment edit, and two boxes have been shown in all.
    edit("edtMonthsInLoan")->setText(QStringLiteral("24"));
    QTest::keyClick(edit("edtMonthsInLoan"), Qt::Key_Enter);
    EXPECT_EQ(alterFigures(), (QStringList{u"11"_s, u"1,058.98"_s, u"47.08"_s, u"1,129.76"_s}));
    EXPECT_EQ(QApplication::focusWidget(), edit("cxedtCurrentPayment"));
    EXPECT_EQ(boxes.shown().size(), 2u);
}

// Tab out of an edit calculates just as Calc does.
TEST_F(WhatIfForm, LeavingAnEditCalculatesAndARefusalShowsOneBox) {
    FocusTakingBoxes realBoxes(boxes);
    services.boxes = &realBoxes;
    open(kCard);
    type("edtMonthsInLoan", QStringLiteral("12"));
    QTest::keyClick(edit("edtMonthsInLoan"), Qt::Key_Tab);
    EXPECT_EQ(text("lblDurationCurrentPayment"), QStringLiteral("88.85"));
    EXPECT_TRUE(boxes.shown().empty());

    // The box takes the focus from the edit and gives it back: no second calculation.
    type("cxedtCurrentPayment", QStringLiteral("5"));
    boxes.expect("Error", kNever, MsgIcon::Warning);
    QTest::keyClick(edit("cxedtCurrentPayment"), Qt::Key_Tab);
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), edit("cxedtCurrentPayment"));
    EXPECT_EQ(text("lblPaymentMonthsInLoan"), QStringLiteral("11"));
}

// The refusal comes already while the form opens, leaving the debt column's months and total and
// the months edit empty.
TEST_F(WhatIfForm, ADebtWhosePaymentNeverRepaysOpensWithTheMessageAndNoFigures) {
    boxes.expect("Error", kNever, MsgIcon::Warning);
    open({"Loan", 1000, 1, 3, 10});
    EXPECT_EQ(text("lblDebtMonthsInLoan"), QString());
    EXPECT_EQ(text("lblDebtTotalPayments"), QString());
    EXPECT_EQ(edit("edtMonthsInLoan")->text(), QString());
    // With both the months and the payment unusable, the months refusal is the one expected.
    boxes.expect("Error", kInvalid, MsgIcon::Warning);
    QTest::mouseClick(button("btnCalc"), Qt::LeftButton);

    // A payment that repays it: the months entered give the rest.
    edit("cxedtCurrentPayment")->setText(QStringLiteral("50"));
    edit("edtMonthsInLoan")->setText(QStringLiteral("12"));
    QTest::mouseClick(button("btnCalc"), Qt::LeftButton);
    EXPECT_EQ(alterFigures(), (QStringList{u"23"_s, u"1,121.36"_s, u"88.85"_s, u"1,066.19"_s}));
    EXPECT_EQ(chart("TotalPaymentsChart")->barLengths()[0], 0);
}

// The expected QColors show that the low byte of the stored colour becomes red. Pattern 1 gives
// BDiag and 6 gives Ver. Each column's brush is also used for the bar of the same index in both
// charts.
TEST_F(WhatIfForm, SwatchesAndBarsTakeTheColumnsColoursAndPatterns) {
    services.debtInformation = {0x000000FF, 1};
    services.alterPayment = {0x0000FF00, 6};
    services.alterDuration = {0x00FF0000, 7};  // outside 0..6: solid
    open(kCard);
    const struct {
        const char* shape;
        QColor color;
        Qt::BrushStyle style;
    } looks[] = {{"DebtShape", QColor(255, 0, 0), Qt::BDiagPattern},
                 {"PaymentShape", QColor(0, 255, 0), Qt::VerPattern},
                 {"DurationShape", QColor(0, 0, 255), Qt::SolidPattern}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(looks[i].shape);
        auto* shape = form->findChild<ui::WhatIfSwatch*>(QString::fromUtf8(looks[i].shape));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->brush().color(), looks[i].color);
        EXPECT_EQ(shape->brush().style(), looks[i].style);
        for (const char* c : {"TotalPaymentsChart", "DurationChart"}) {
            EXPECT_EQ(chart(c)->barBrush(i).color(), looks[i].color);
            EXPECT_EQ(chart(c)->barBrush(i).style(), looks[i].style);
        }
    }
}

// With no printer, Print stays disabled even after a calculation. The form is then destroyed so
// that the next open() reads the new printer count and print callback.
TEST_F(WhatIfForm, PrintIsOfferedOnlyWithAPrinterAndPrintsWithoutTheButtons) {
    open(kCard);
    EXPECT_FALSE(button("btnPrint")->isEnabled());
    QTest::mouseClick(button("btnCalc"), Qt::LeftButton);
    EXPECT_FALSE(button("btnPrint")->isEnabled());
    form.reset();

    printers = 2;
    std::vector<QString> titles;
    bool buttonsShownWhilePrinting = true;
    services.displayName = "Budgeteer";
    services.printForm = [&](QWidget& f, const QString& title) {
        titles.push_back(title);
        buttonsShownWhilePrinting =
            f.findChild<QPushButton*>(QStringLiteral("btnCalc"))->isVisible() ||
            f.findChild<QPushButton*>(QStringLiteral("btnPrint"))->isVisible() ||
            f.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isVisible();
        // The outcome makes the form show the message in a box titled with the display name
        // followed by " Error".
        return ui::WhatIfPrintOutcome{true, "Unable to write the file."};
    };
    open(kCard);
    ASSERT_TRUE(button("btnPrint")->isEnabled());
    boxes.expect("Budgeteer Error", "Unable to write the file.", MsgIcon::Warning);
    QTest::mouseClick(button("btnPrint"), Qt::LeftButton);
    // The print title is the display name, a colon, and the debt's name. The three buttons are
    // hidden during printing and shown again afterwards.
    EXPECT_EQ(titles, std::vector<QString>{QStringLiteral("Budgeteer: Card")});
    EXPECT_FALSE(buttonsShownWhilePrinting);
    EXPECT_TRUE(button("btnCalc")->isVisible());
    EXPECT_TRUE(button("btnCancel")->isVisible());
}

// The first focus is the payment edit. The tab-order loop skips widgets without tab focus, such as
// the labels.
TEST_F(WhatIfForm, KeyboardAndNames) {
    open(kCard);
    EXPECT_EQ(QApplication::focusWidget(), edit("cxedtCurrentPayment"));
    const char* order[] = {"edtMonthsInLoan", "btnCalc", "btnPrint", "btnCancel"};
    QWidget* w = edit("cxedtCurrentPayment");
    for (const char* next : order) {
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        EXPECT_EQ(w->objectName(), QString::fromUtf8(next));
    }
    EXPECT_EQ(testing_support::unnamedControls(form.get()).join(u", ").toStdString(), "");
    EXPECT_EQ(testing_support::controlsOutsideTheTabChain(form.get()).join(u", ").toStdString(),
              "");
    // At most three digits can be typed into the months, eleven characters into the payment.
    type("edtMonthsInLoan", QStringLiteral("12345"));
    EXPECT_EQ(edit("edtMonthsInLoan")->text(), QStringLiteral("123"));
    type("cxedtCurrentPayment", QStringLiteral("12a,345,678.90"));
    // The letter "a" is refused, and the text stops at eleven characters, right after the dot.
    EXPECT_EQ(edit("cxedtCurrentPayment")->text(), QStringLiteral("12,345,678."));

    QTest::keyClick(edit("cxedtCurrentPayment"), Qt::Key_F1);
    EXPECT_EQ(helpTopics, std::vector<std::string>{"Debt_Manipulation.htm"});
    // Escape closes the form as a rejected dialog.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

// The shipped help page must contain 88.85, the 12-month payment the form computes for kCard.
TEST(WhatIfHelp, TheTopicIsShipped) {
    ScriptedMessageBoxes boxes;
    app::HelpViewer viewer(boxes, DEBT_HELP_FOLDER, "Zelvane");
    viewer.function()("Debt_Manipulation.htm");
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Debt_Manipulation.htm"));
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains(QStringLiteral("88.85")));
}

}  // namespace
