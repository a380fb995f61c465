/*
 * Runs the compare command on sample plans and checks its JSON and CSV text. RunCompare passes a
 * plan, a debt count and a format to runCompareCommand, then keeps the status and both output
 * streams as strings. TwoDebts gives both debts priority 1, so the "User Specified" row fails
 * while the other rows get figures. The first two tests check that one output holds both figure
 * rows and error rows. The last two alter the plan to reach a failing current plan and plan-wide
 * refusals with status 3.
 */
#include "calc/comparison_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "test_plans.h"

namespace {

using calc::ScheduleFormat;
using calc_test::AddDebt;

struct Output {
    int status = -1;
    std::string out;
    std::string err;
};

// A negative numDebts uses the record's DebtCount. Passing 0 or 51 lets a test claim a debt count
// that differs from the debts actually stored.
Output RunCompare(const plan::TClientRec& rec, ScheduleFormat format, int numDebts = -1) {
    std::ostringstream out;
    std::ostringstream err;
    Output o;
    o.status =
        calc::runCompareCommand(rec, numDebts < 0 ? rec.DebtCount : numDebts, format, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

// Two interest-free debts, 50.00 extra from November 2026. Current plan: A 300 / 100 takes
// 3 months, B 100 / 50 takes 2. Every method pays both off in month 2 (January 2027), with
// no interest. "User Specified" finds both debts on priority 1.
std::unique_ptr<plan::TClientRec> TwoDebts() {
    auto rec = calc_test::MakePlan(1, 1);
    rec->StartMonth = 11;
    rec->StartYear = 2026;
    rec->ExtraPayment = 50;
    AddDebt(*rec, {.name = "A", .balance = 300, .currentPayment = 100, .priority = 1});
    AddDebt(*rec, {.name = "B", .balance = 100, .currentPayment = 50, .priority = 1});
    return rec;
}

TEST(CompareCommand, JsonHasOneLinePerRowAndErrorsInPlaceOfFigures) {
    const Output o = RunCompare(*TwoDebts(), ScheduleFormat::Json);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("[\n  {\"method\": 0, \"name\": \"Current Plan\", \"months\": 3, "
                          "\"debt_free\": \"2027-01\", \"total_interest\": 0, "
                          "\"interest_saved\": 0},\n  {\"method\": 1, \"name\": \"Highest Rate "
                          "First\", \"months\": 2, \"debt_free\": \"2026-12\", "
                          "\"total_interest\": 0, \"interest_saved\": 0},\n",
                          0),
              0u)
        << o.out;
    EXPECT_NE(o.out.find("\n  {\"method\": 10, \"name\": \"User Specified\", \"error\": "
                         "\"priority-check\", \"message\": \"\\\"A\\\" and \\\"B\\\" both have "
                         "the same Priority of 1."),
              std::string::npos)
        << o.out;
    // The last row object is followed by the closing bracket, each on its own newline-ended line.
    EXPECT_EQ(o.out.substr(o.out.size() - 4), "}\n]\n") << o.out;
}

TEST(CompareCommand, CsvHasAHeaderAndOneLinePerRow) {
    const Output o = RunCompare(*TwoDebts(), ScheduleFormat::Csv);
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind("method,name,months,debt_free,total_interest,interest_saved,error\n"
                          "0,Current Plan,3,2027-01,0,0,\n"
                          "1,Highest Rate First,2,2026-12,0,0,\n",
                          0),
              0u)
        << o.out;
    EXPECT_NE(o.out.find("\n10,User Specified,,,,,priority-check\n"), std::string::npos);
    // Thirteen newlines are the header plus one line for each of the twelve rows, methods 0
    // through 11.
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 13);
}

TEST(CompareCommand, SavingsAreNullWhenTheCurrentPlanNeverRepays) {
    auto rec = TwoDebts();
    rec->Debts[0].CurrentPayment = 0;  // the extra money still pays A off
    const Output o = RunCompare(*rec, ScheduleFormat::Json);
    ASSERT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("{\"method\": 0, \"name\": \"Current Plan\", \"error\": "
                         "\"never-repays\""),
              std::string::npos)
        << o.out;
    // The method rows still get figures, but at least one writes interest_saved as null, since
    // there is no current total to compare against.
    EXPECT_NE(o.out.find("\"interest_saved\": null}"), std::string::npos) << o.out;
}

TEST(CompareCommand, PlansThatCannotBeComparedEndWithStatus3) {
    auto rec = TwoDebts();
    // A ReductionPlan of 2 refuses the whole plan. The refusal is written to standard output as a
    // JSON error object even when CSV was asked for.
    rec->ReductionPlan = 2;
    for (const ScheduleFormat format : {ScheduleFormat::Json, ScheduleFormat::Csv}) {
        const Output o = RunCompare(*rec, format);
        EXPECT_EQ(o.status, 3);
        EXPECT_EQ(o.out.rfind("{\"error\": \"invalid-plan\", \"message\": ", 0), 0u) << o.out;
    }
    // The count passed in wins over the record, and no-debts is reported even though this plan
    // would also fail as invalid-plan.
    EXPECT_EQ(RunCompare(*rec, ScheduleFormat::Json, 0).out,
              "{\"error\": \"no-debts\", \"message\": \"No debts have been entered yet.\"}\n");
    // 51 is above the 50-debt limit. That is reported only on the error stream, still with status
    // 3.
    const Output bad = RunCompare(*rec, ScheduleFormat::Json, 51);
    EXPECT_EQ(bad.status, 3) << "a plan problem, not a wrong command line";
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "debtplan: the plan has 51 debts; a plan holds 0 to 50.\n");
}

}  // namespace
