// A user's way through the budget and the variable extra payments: what the forms store
// reaches the data file byte for byte, and `debtplan schedule` pays the extra money in
// exactly the months given.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLineEdit>
#include <cstring>
#include <sstream>
#include <vector>

#include "../../plan/plan_test_helpers.h"
#include "amount_grid_testing.h"
#include "modal_dialogs.h"
#include "plan/plan_file_store.h"
#include "scripted_message_boxes.h"
#include "temp_home.h"
#include "ui/budget/frm_budget.h"
#include "ui/budget/run_budget.h"
#include "ui/extra_payments/frm_extra_pay_range.h"
#include "ui/extra_payments/frm_extra_payments.h"
#include "ui/extra_payments/run_extra_payments.h"

namespace {

using testing_support::readFile;

// Runs `debtplan` with `args`; its standard output.
std::string debtplan(const std::vector<std::string>& args, const std::string& outPath) {
    // The child process sends its standard output to `outPath` and runs DEBTPLAN_EXE with the
    // program path as argv[0]. If execv returns, the child exits with 127, which fails the
    // exit-status check.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        std::string program = DEBTPLAN_EXE;
        std::vector<std::string> copy = args;
        std::vector<char*> argv{program.data()};
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Passes only when the program exited normally with status 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return readFile(outPath);
}

// The numbers of a JSON array named `key` ("month_totals": [...]).
std::vector<double> jsonNumbers(const std::string& json, const std::string& key) {
    std::vector<double> values;
    // For text such as "month_totals": [100, 150], it reads 100, then ",", then 150, then "]". The
    // "]" ends the loop and the result is {100, 150}. A missing key gives an empty vector.
    const std::size_t at = json.find("\"" + key + "\": [");
    if (at == std::string::npos)
        return values;
    std::istringstream in(json.substr(json.find('[', at) + 1));
    double v = 0;
    char separator = ',';
    while (separator == ',' && in >> v) {
        values.push_back(v);
        in >> separator;
    }
    return values;
}

// Copies eight bytes from `offset` in the machine's byte order. memcpy is used because the offset
// need not be aligned for a double.
double storedDouble(const std::string& record, std::size_t offset) {
    double v = 0;
    std::memcpy(&v, record.data() + offset, sizeof v);
    return v;
}

// Drives both forms as a user would, saves the plan, checks the stored bytes at fixed offsets of
// the first record, and runs the schedule program on the saved file.
TEST(PlanDialogsWorkflow, BudgetAndRangeReachTheDataFileAndTheSchedule) {
    testing_support::TempDir dir;
    const std::string dataFile = (dir.path() / "Debts4.dat").string();
    testing_support::ScriptedMessageBoxes boxes;
    plan::PlanState state;
    state.ActivePlan = plan_testing::namedPlan("Household", 1);
    state.ActivePlan.Debts[0].Balance = 5000;
    state.ActivePlan.Debts[0].MinPayment = 100;
    state.ActivePlan.Debts[0].CurrentPayment = 100;
    state.ActivePlan.ExtraPaymentSource = 1;  // "Budget"
    state.NumDebts = 1;
    const plan::PlanFileStore store(dataFile);

    // The budget: rent, food, income and savings; 300.00 is left for the debts.
    ui::BudgetServices budget;
    budget.boxes = &boxes;
    budget.locale = platform::LocaleInfo::englishUS();
    // Fills one obligation, one budget item, the income and the savings, then presses OK.
    testing_support::whenModalShows<ui::TfrmBudget>([](ui::TfrmBudget& f) {
        ui::AmountGrid& obligations = *ui_testing::gridOf(f, "gridObligations");
        obligations.cells().setName(0, QStringLiteral("Rent"));
        ui_testing::pasteAmount(obligations, 0, QStringLiteral("1,000.00"));
        ui::AmountGrid& items = *ui_testing::gridOf(f, "gridBudget");
        items.cells().setName(0, QStringLiteral("Food"));
        ui_testing::pasteAmount(items, 0, QStringLiteral("400"));
        f.findChild<QLineEdit*>(QStringLiteral("cxedtMonthlyIncome"))
            ->setText(QStringLiteral("1,900"));
        f.findChild<QLineEdit*>(QStringLiteral("cxedtSaveOrInvest"))
            ->setText(QStringLiteral("100.5"));
        f.btnOKClick();
    });
    const std::optional<double> extra = ui::runBudget(nullptr, state, true, budget);
    // Income 1900 less rent 1000, food 400 and savings 100.5 leaves 399.5. The expected 299.5 is
    // 100 below that, the same amount as the debt's minimum and current payment set above.
    ASSERT_EQ(extra, 299.5);
    state.ActivePlan.ExtraPayment = *extra;  // as the main window stores it
    ASSERT_TRUE(store.SaveAClient(state, true, "Zelvane").ok());

    // The first record in the file holds the plan saved above.
    std::string record = plan_testing::recordAt(readFile(dataFile), 0);
    EXPECT_EQ(record.substr(10691, 5), std::string("\x04Rent"));
    EXPECT_EQ(storedDouble(record, 11411), 1000.0);
    EXPECT_EQ(record.substr(11731, 5), std::string("\x04"
                                                   "Food"));
    EXPECT_EQ(storedDouble(record, 12451), 400.0);
    EXPECT_EQ(storedDouble(record, 12772), 1900.0);
    EXPECT_EQ(storedDouble(record, 12864), 100.5);
    // The extra payment that the budget returned is stored as well.
    EXPECT_EQ(storedDouble(record, 97), 299.5);

    // Variable extra payments: 50.00 in months 3, 6, 9 and 12.
    state.ActivePlan.ExtraPaymentSource = 2;
    ui::ExtraPaymentsServices extras;
    extras.boxes = &boxes;
    extras.locale = platform::LocaleInfo::englishUS();
    testing_support::whenModalShows<ui::TfrmExtraPayments>([](ui::TfrmExtraPayments& f) {
        ui::AmountGrid& grid = *ui_testing::gridOf(f, "gridExtraPay");
        // Places the cursor on row 2 (month 3), so the range starts there.
        grid.setCurrentIndex(grid.cells().index(2, 0));
        // Registered inside the outer action, before mnuSetRangeClick opens the range form.
        testing_support::whenModalShows<ui::TfrmExtraPayRange>([](ui::TfrmExtraPayRange& r) {
            r.findChild<QLineEdit*>(QStringLiteral("edtEndMonth"))->setText(QStringLiteral("12"));
            r.findChild<QLineEdit*>(QStringLiteral("edtSetMonths"))->setText(QStringLiteral("3"));
            r.findChild<QLineEdit*>(QStringLiteral("cxedtPayment"))->setText(QStringLiteral("50"));
            r.btnOKClick();
        });
        f.mnuSetRangeClick();
        f.btnOKClick();
    });
    ASSERT_TRUE(ui::runExtraPayments(nullptr, state, extras));
    ASSERT_TRUE(store.SaveAClient(state, false, "Zelvane").ok());

    record = plan_testing::recordAt(readFile(dataFile), 0);
    for (int month = 1; month <= 360; ++month) {
        const bool filled = month == 3 || month == 6 || month == 9 || month == 12;
        // Month m is stored at 7811 + 8 × (m − 1). For example, month 12 is at 7811 + 88 = 7899.
        // All 360 months are checked, so a stray value anywhere fails.
        EXPECT_EQ(storedDouble(record, 7811 + 8 * static_cast<std::size_t>(month - 1)),
                  filled ? 50.0 : 0.0)
            << month;
    }

    const std::string json = debtplan({"schedule", dataFile, "--plan", "0", "--format", "json"},
                                      (dir.path() / "schedule.json").string());
    const std::vector<double> totals = jsonNumbers(json, "month_totals");
    // Needs at least 13 months. On failure, the first 400 characters of the output are shown.
    ASSERT_GE(totals.size(), 13u) << json.substr(0, 400);
    for (int month = 1; month <= 13; ++month) {
        const bool filled = month == 3 || month == 6 || month == 9 || month == 12;
        // Every month is expected to pay the debt's 100. Months 3, 6, 9 and 12 add the 50 extra,
        // for 150.
        EXPECT_DOUBLE_EQ(totals[static_cast<std::size_t>(month - 1)], filled ? 150.0 : 100.0)
            << month;
    }
}

}  // namespace
