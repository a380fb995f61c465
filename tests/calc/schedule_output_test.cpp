/*
 * Tests the schedule command from end to end. Each test builds a plan with the shared helpers,
 * runs calc::runScheduleCommand through RunCommand with string streams in place of standard output
 * and error, and compares the exit status and the exact JSON or CSV text. A parameterized suite
 * sends plan mistakes and damaged values through both formats; each must give status 3, an error
 * object on output and one "debtplan: " line on error. The last tests pin the text helpers:
 * shortest round-trip numbers, JSON and CSV escaping, and two-decimal CSV amounts.
 */
#include "calc/schedule_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "calc/output_text.h"
#include "test_plans.h"

namespace {

using calc::ScheduleFormat;
using calc_test::AddDebt;

// Exit status and both captured streams of one run; status starts at -1 until RunCommand stores
// the command's result.
struct Output {
    int status = -1;
    std::string out;
    std::string err;
};

// A negative numDebts means rec.DebtCount. A test can pass another count, such as 51, to reach the
// command's own range check on the count it is given.
Output RunCommand(const plan::TClientRec& rec, ScheduleFormat format = ScheduleFormat::Json,
                  int numDebts = -1) {
    std::ostringstream out;
    std::ostringstream err;
    Output o;
    o.status =
        calc::runScheduleCommand(rec, numDebts < 0 ? rec.DebtCount : numDebts, format, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

// Sofa (smallest) first; it is gone in month 2 and its 100.00 rolls over to Car.
std::unique_ptr<plan::TClientRec> Furniture() {
    auto rec = calc_test::MakePlan(1, 2);
    // The ampersand and quotes in the name test JSON escaping: the quotes come out as \" and the &
    // stays as it is.
    rec->PlanName.setText("Kitchen & \"Co\"");
    // Both debts share priority 1, yet the run puts Sofa first. The JSON test then checks that the
    // priorities set here are unchanged in rec.
    AddDebt(*rec, {.name = "Car", .balance = 400, .rate = 0, .currentPayment = 100, .priority = 1});
    AddDebt(*rec,
            {.name = "Sofa", .balance = 250, .rate = 0, .currentPayment = 100, .priority = 1});
    // Traced: month 1 pays Sofa 100 + 50 = 150. Month 2 Sofa needs only its last 100, so the 50
    // extra goes to Car (150). In month 3 Car has 250 on offer but owes only 150, so the schedule
    // ends after 3 months.
    rec->ExtraPayment = 50;
    return rec;
}

TEST(ScheduleOutput, JsonOfADebtReductionSchedule) {
    auto rec = Furniture();
    const Output o = RunCommand(*rec);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // In current_plan each debt runs on its own payment alone: Sofa's 250 = 100 + 100 + 50 over 3
    // months, and Car's 400 = 4 x 100. Whole amounts print with no decimals.
    EXPECT_EQ(o.out, R"({
  "plan_name": "Kitchen & \"Co\"",
  "reduction_plan": 1,
  "schedule_months": 3,
  "positions": [
    {"debt": 2, "name": "Sofa", "start_balance": 250, "sched_pay": 100,
     "pay": [150, 100, 0],
     "bal": [100, 0, 0]},
    {"debt": 1, "name": "Car", "start_balance": 400, "sched_pay": 100,
     "pay": [100, 150, 150],
     "bal": [300, 150, 0]}
  ],
  "month_totals": [250, 250, 150],
  "current_plan": [
    {"debt": 2, "months": 3, "interest": 0, "last_payment": 50},
    {"debt": 1, "months": 4, "interest": 0, "last_payment": 100}
  ],
  "current_total_interest": 0
}
)");
    // The plan passed in keeps its priorities; only the run's copy is re-ranked.
    EXPECT_EQ(int{rec->Debts[1].Priority}, 1);
}

TEST(ScheduleOutput, CsvOfADebtReductionSchedule) {
    const Output o = RunCommand(*Furniture(), ScheduleFormat::Csv);
    EXPECT_EQ(o.status, 0);
    // There is one payment and one balance column per position, in payoff order, so Sofa's columns
    // come first. Each header names the debt and its number, and every amount has two decimals.
    EXPECT_EQ(o.out,
              "month,Sofa (debt 2) payment,Sofa (debt 2) balance,Car (debt 1) payment,"
              "Car (debt 1) balance,total\n"
              "1,150.00,100.00,100.00,300.00,250.00\n"
              "2,100.00,0.00,150.00,150.00,250.00\n"
              "3,0.00,0.00,150.00,0.00,150.00\n");
}

// MakePlan(3) with TimedMonths fixes the payoff at 12 months and asks the engine for the payment
// that reaches it.
TEST(ScheduleOutput, TimedPlanAddsTheExtraPaymentNeeded) {
    auto rec = calc_test::MakePlan(3);
    rec->TimedMonths = 12;
    AddDebt(*rec, {.name = "Card", .balance = 1000, .rate = 12, .currentPayment = 50});
    const Output o = RunCommand(*rec);
    EXPECT_EQ(o.status, 0);
    // 1000 at 12 % a year, repaid in 12 equal payments at 1 % a month, needs 88.85 a month, and
    // this is shown as the scheduled payment.
    EXPECT_NE(o.out.find("\"sched_pay\": 88.85,"), std::string::npos) << o.out;
    // 88.85 - 50 in its exact round-trip form.
    EXPECT_NE(o.out.find("\"extra_payment_needed\": " + calc::ShortestNumber(88.85 - 50) + "\n}"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("\"schedule_months\": 12,"), std::string::npos);
}

TEST(ScheduleOutput, JsonOfAConsolidation) {
    auto rec = calc_test::MakePlan(2);
    // At a zero new rate the new loan is 300 paid at 150, so 2 months, the same as the current
    // debts; both savings come out 0.
    rec->ConNewRate = 0;
    AddDebt(*rec, {.name = "A", .balance = 100, .rate = 0, .currentPayment = 50});
    AddDebt(*rec, {.name = "B", .balance = 200, .rate = 0, .currentPayment = 100});
    const Output o = RunCommand(*rec);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, R"({
  "plan_name": "",
  "reduction_plan": 2,
  "consolidation": {
    "total_balance": 300,
    "total_cur_pay": 150,
    "cur_total_paid": 300,
    "cur_total_interest": 0,
    "cur_max_months": 2,
    "debts": [
      {"debt": 1, "cur_paid": 100, "cur_interest": 0, "cur_months": 2},
      {"debt": 2, "cur_paid": 200, "cur_interest": 0, "cur_months": 2}
    ],
    "new_loan_rate": 0,
    "new_loan_balance": 300,
    "new_loan_payment": 150,
    "new_loan_months": 2,
    "new_total_paid": 300,
    "new_total_interest": 0,
    "interest_savings": 0,
    "months_saved": 0,
    "loan": [
      {"pay": 150, "cum_paid": 150, "interest": 0, "cum_interest": 0, "bal": 150},
      {"pay": 150, "cum_paid": 300, "interest": 0, "cum_interest": 0, "bal": 0}
    ]
  }
}
)");
    // The consolidation CSV lists the new loan's months only, with no columns per debt.
    const Output csv = RunCommand(*rec, ScheduleFormat::Csv);
    EXPECT_EQ(csv.out,
              "month,payment,cumulative paid,interest,cumulative interest,balance\n"
              "1,150.00,150.00,0.00,0.00,150.00\n"
              "2,150.00,300.00,0.00,0.00,0.00\n");
}

// label names the case in failure messages, setUp alters the two-debt base plan, and expected is
// the text the output must start with.
struct ErrorCase {
    const char* label;
    void (*setUp)(plan::TClientRec&);
    std::string expected;
};

class ScheduleErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ScheduleErrorTest, EndsWithStatusThreeAndTheErrorJson) {
    const ErrorCase c = GetParam();
    auto rec = calc_test::MakePlan(1, 2);
    AddDebt(*rec, {.name = "Card", .balance = 1000, .rate = 12, .currentPayment = 100});
    AddDebt(*rec, {.name = "Store", .balance = 500, .rate = 12, .currentPayment = 50});
    // The case alters a fresh plan once, and that plan is then run in both formats. The same error
    // object is expected whichever format was asked for.
    c.setUp(*rec);
    for (const ScheduleFormat format : {ScheduleFormat::Json, ScheduleFormat::Csv}) {
        const Output o = RunCommand(*rec, format);
        EXPECT_EQ(o.status, 3) << c.label;
        // rfind with position 0 can match only at the start, so this checks that the output begins
        // with the expected text.
        EXPECT_EQ(o.out.rfind(c.expected, 0), 0u) << c.label << ": " << o.out;
        EXPECT_EQ(o.out.back(), '\n');
        // The message is on standard error too, as every other problem of the command.
        EXPECT_EQ(o.err.rfind("debtplan: ", 0), 0u) << c.label << ": " << o.err;
        // Exactly one newline on standard error: the whole message is a single "debtplan: " line.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OpenPoints, ScheduleErrorTest,
    testing::Values(
        ErrorCase{"timed months 0",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 3;
                      r.TimedMonths = 0;
                  },
                  R"({"error": "timed-months-zero", "message": "Timed Debt Elimination needs)"},
        ErrorCase{"specify term 0",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 2;
                      // ConMethod 3 takes the loan's term from ConMonthsInLoan; a term of 0 months
                      // is reported as loan-term-zero.
                      r.ConMethod = 3;
                      r.ConMonthsInLoan = 0;
                  },
                  R"({"error": "loan-term-zero", "message": "The consolidated loan)"},
        ErrorCase{"consolidation check",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 2;
                      r.ConMethod = 2;
                      // The debts total 1500, and 12 % a year on that is 15.00 of interest a
                      // month, so a payment of 15 never reduces the loan.
                      r.ConNewRate = 12;
                      r.ConMonthlyPayment = 15;
                  },
                  R"({"error": "consolidation-check", "message": "The payment as specified )"
                  R"(for the new consolidated loan can never repay the loan. You MUST correct )"
                  R"(it before proceeding."})"},
        ErrorCase{"longer than 360 months",
                  [](plan::TClientRec& r) {
                      // Store's 50.00 rolls over to Card, whose own payment is its interest.
                      r.Debts[0].Balance = 1000000;
                      // 10,000 is exactly a month's interest on 1,000,000 at 12 % a year, so only
                      // the 50 rolled over from Store pays Card down.
                      r.Debts[0].CurrentPayment = 10000;
                  },
                  R"({"error": "schedule-too-long", "message": "The debts are not paid off )"},
        ErrorCase{"current payment never repays",
                  [](plan::TClientRec& r) {
                      // Store's 500 at 12 % earns 5.00 a month, which matches this payment. The
                      // extra 100 still clears the schedule, so only the current plan fails.
                      r.Debts[1].CurrentPayment = 5;
                      r.ExtraPayment = 100;
                  },
                  R"({"error": "never-repays", "message": "The current payment of debt 2 )"
                  R"((\"Store\") can never repay it)"},
        ErrorCase{"shared priority", [](plan::TClientRec& r) { r.PriorityMethod = 10; },
                  R"({"error": "priority-check", "message": "\"Card\" and \"Store\" both )"
                  R"(have the same Priority of 1.  You MUST correct this by changing one or )"
                  R"(the other."})"},
        ErrorCase{"reduction plan 4", [](plan::TClientRec& r) { r.ReductionPlan = 4; },
                  R"({"error": "invalid-plan", )"},
        ErrorCase{"no debts", [](plan::TClientRec& r) { r.DebtCount = 0; },
                  R"({"error": "no-debts", "message": "No debts have been entered yet."})"}));

// Values of a damaged record that no engine can compute with: before, they came out as a
// schedule of "null" amounts or of one month, with status 0.
INSTANTIATE_TEST_SUITE_P(
    DamagedRecords, ScheduleErrorTest,
    testing::Values(
        ErrorCase{"NaN extra payment", [](plan::TClientRec& r) { r.ExtraPayment = std::nan(""); },
                  R"({"error": "invalid-plan-data", "message": "The plan cannot be )"
                  R"(calculated: the Extra Payment is not a number.)"},
        ErrorCase{"infinite variable extra payment in use",
                  [](plan::TClientRec& r) {
                      // A non-zero month makes the variable extra count as in use, so its values
                      // are checked at all.
                      r.ExtraPaymentSource = 2;
                      r.VariableExtra[0] = 10;
                      // Index 5 is the sixth month, which is why the message names month 6.
                      r.VariableExtra[5] = HUGE_VAL;
                  },
                  R"({"error": "invalid-plan-data", "message": "The plan cannot be )"
                  R"(calculated: the Variable Extra Payment of month 6 is infinite.)"},
        ErrorCase{"NaN balance", [](plan::TClientRec& r) { r.Debts[1].Balance = std::nan(""); },
                  R"({"error": "invalid-plan-data", "message": "The plan cannot be )"
                  R"(calculated: Debt 2 Balance is not a number.)"},
        ErrorCase{"NaN minimum payment scheduled",
                  [](plan::TClientRec& r) {
                      r.UseMinimumPayment = 1;
                      // The minimum payment is checked only because UseMinimumPayment is set;
                      // compare UnusedDamagedValuesDoNotStopTheSchedule.
                      r.Debts[0].MinPayment = std::nan("");
                  },
                  R"({"error": "invalid-plan-data", "message": "The plan cannot be )"
                  R"(calculated: Debt 1 Minimum Payment is not a number.)"},
        ErrorCase{"timed months 5e-324",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 3;
                      // 5e-324 is the smallest positive double: it is above zero, so it is caught
                      // as not whole rather than as timed-months-zero.
                      r.TimedMonths = 5e-324;
                  },
                  R"({"error": "invalid-plan-data", "message": "The plan cannot be )"
                  R"(calculated: \"Months To Pay\" is not a whole number of months.)"},
        ErrorCase{"timed months NaN",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 3;
                      r.TimedMonths = std::nan("");
                  },
                  R"({"error": "invalid-plan-data", )"},
        ErrorCase{"timed plan with an infinite rate",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 3;
                      r.Debts[0].Rate = HUGE_VAL;
                  },
                  R"({"error": "invalid-plan-data", "message": "The plan cannot be )"
                  R"(calculated: Debt 1 Interest Rate is infinite.)"},
        ErrorCase{"new rate -inf",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 2;
                      r.ConMethod = 1;
                      // Negative infinity is reported as infinite as well; the message does not
                      // state the sign.
                      r.ConNewRate = -HUGE_VAL;
                  },
                  R"({"error": "invalid-plan-data", "message": "The plan cannot be )"
                  R"(calculated: the consolidated loan's New Rate is infinite.)"},
        ErrorCase{"NaN fee",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 2;
                      r.ConFee = std::nan("");
                  },
                  R"({"error": "invalid-plan-data", )"},
        ErrorCase{"NaN given loan payment",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 2;
                      r.ConMethod = 2;
                      r.ConMonthlyPayment = std::nan("");
                  },
                  R"({"error": "invalid-plan-data", )"},
        ErrorCase{"consolidation of a NaN current payment",
                  [](plan::TClientRec& r) {
                      r.ReductionPlan = 2;
                      // In a consolidation the current payments are read, so a NaN here is
                      // reported with the debt's number.
                      r.Debts[0].CurrentPayment = std::nan("");
                  },
                  R"({"error": "invalid-plan-data", "message": "The plan cannot be )"
                  R"(calculated: Debt 1 Current Payment is not a number.)"}));

TEST(ScheduleOutput, UnusedDamagedValuesDoNotStopTheSchedule) {
    auto rec = Furniture();
    rec->VariableExtra[3] = std::nan("");     // the source is "Enter"
    rec->ConNewRate = std::nan("");           // not a consolidation
    rec->Debts[0].MinPayment = std::nan("");  // the minimum payments are not used
    // Only the fields the chosen plan reads are checked, so these damaged values still give status
    // 0.
    EXPECT_EQ(RunCommand(*rec).status, 0);
}

TEST(ScheduleOutput, DebtCountOutOfRangeCannotBeCalculated) {
    auto rec = Furniture();
    // The command is told there are 51 debts while rec holds 2. Unlike the error-object cases,
    // nothing is written to standard output, and the count is quoted on standard error.
    const Output o = RunCommand(*rec, ScheduleFormat::Json, 51);
    EXPECT_EQ(o.status, 3) << "a plan problem, not a wrong command line";
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("51"), std::string::npos);
    EXPECT_EQ(o.err.back(), '\n');
}

TEST(OutputText, ShortestRoundTripNumbersAndEscapes) {
    EXPECT_EQ(calc::ShortestNumber(100.0), "100");
    // 2.34 + 0.01 is not the double nearest 2.35, and the shortest text that reads back to it
    // shows the difference.
    EXPECT_EQ(calc::ShortestNumber(2.34 + 0.01), "2.3499999999999996");
    EXPECT_EQ(calc::ShortestNumber(88.85), "88.85");
    EXPECT_EQ(calc::ShortestNumber(-0.01), "-0.01");
    // Infinity has no JSON number form, so it prints as null.
    EXPECT_EQ(calc::ShortestNumber(1.0 / 0.0), "null");
    EXPECT_EQ(calc::JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    EXPECT_EQ(calc::CsvField("Visa, gold"), "\"Visa, gold\"");
    // A field with a comma or a quote is wrapped in quotes, and each inner quote is doubled.
    EXPECT_EQ(calc::CsvField("6\" pipe"), "\"6\"\" pipe\"");
    EXPECT_EQ(calc::CsvField("plain"), "plain");
}

TEST(OutputText, CsvAmountsHaveTwoDecimals) {
    // CsvAmount rounds from the printed value, so binary noise never changes the cents. A negative
    // amount that rounds to zero prints 0.00, and infinity gives an empty cell.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {8552.550000000001, "8552.55"},  // no digits of the binary noise
        {0.1 + 0.2, "0.30"},
        {2.34 + 0.01, "2.35"},      // rounded from its printed value, as the reports do
        {1234567.5, "1234567.50"},  // no thousands separators in a CSV cell
        {100, "100.00"},
        {-12.345, "-12.35"},
        {-0.001, "0.00"},  // never "-0.00"
        {-0.0, "0.00"},
        {1.0 / 0.0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::CsvAmount(c.value), c.text) << c.value;
}

// JSON keeps the exact value where CSV shows the cents.
TEST(ScheduleOutput, CsvRoundsWhereJsonKeepsTheExactValue) {
    auto rec = calc_test::MakePlan(1, 2);
    AddDebt(*rec, {.name = "A", .balance = 0.1, .rate = 0, .currentPayment = 0.1});
    AddDebt(*rec, {.name = "B", .balance = 0.2, .rate = 0, .currentPayment = 0.2});
    const Output json = RunCommand(*rec);
    ASSERT_EQ(json.status, 0) << json.out;
    // The JSON total is the shortest form of the double 0.1 + 0.2, which differs from 0.3, while
    // CSV rounds the same sum to 0.30.
    EXPECT_NE(json.out.find("\"month_totals\": [" + calc::ShortestNumber(0.1 + 0.2) + "]"),
              std::string::npos)
        << json.out;
    const Output csv = RunCommand(*rec, ScheduleFormat::Csv);
    // The header line is skipped; only the single month's row is compared.
    EXPECT_EQ(csv.out.substr(csv.out.find('\n') + 1), "1,0.10,0.00,0.20,0.00,0.30\n");
}

}  // namespace
