/*
 * Runs a schedule command on a plan and writes the result as JSON or CSV. runScheduleCommand
 * checks the debt count, copies the plan, and passes reduction plans 1 and 3 to RunSchedule and
 * plan 2 to RunConsolidation. Each of these validates first, computes into a heap-held result,
 * then calls one writer. Every failure goes through WriteError, which puts a JSON error line on
 * out, the message on err, and returns status 3; success returns 0. Each writer builds the whole
 * text in one string and writes it once.
 */
#include "calc/schedule_output.h"

#include <memory>
#include <ostream>
#include <string>

#include "calc/calc_result.h"
#include "calc/consolidation.h"
#include "calc/output_text.h"
#include "calc/payoff_schedule.h"
#include "calc/plan_inputs.h"
#include "calc/priorities.h"
#include "calc/schedule_engine.h"
#include "calc/timed_plan.h"
#include "platform/locale_info.h"

namespace calc {

namespace {

constexpr int kStatusOk = 0;
constexpr int kStatusNoSchedule = 3;

std::string Num(double v) {
    return ShortestNumber(v);
}

// The error line stays on standard output for scripts reading it; the message goes to
// standard error as every other problem does.
int WriteError(std::ostream& out, std::ostream& err, const CalcResult& result) {
    out << JsonErrorLine(errorKindName(result.kind), result.message);
    err << "debtplan: " << result.message << '\n';
    return kStatusNoSchedule;
}

void WriteScheduleJson(std::ostream& out, const plan::TClientRec& plan, const PayoffSchedule& s,
                       const CurrentPlan& current, bool timed, double extraNeeded) {
    const int n = s.numPositions;
    const int months = s.ScheduleMonths;
    std::string j;
    // Reserves about 24 characters per position and month for the pay and bal values, plus room
    // for the fixed parts.
    j.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(months) * 24 + 4096);
    j += "{\n  \"plan_name\": " + JsonString(plan.PlanName.text());
    j += ",\n  \"reduction_plan\": " + std::to_string(plan.ReductionPlan);
    j += ",\n  \"schedule_months\": " + std::to_string(months);
    j += ",\n  \"positions\": [";
    for (int p = 1; p <= n; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        j += p == 1 ? "\n" : ",\n";
        // debt is the debt number at this position, so positions appear in payoff order.
        j += "    {\"debt\": " + std::to_string(s.PayoffOrder[i]);
        j += ", \"name\": " + JsonString(s.PositionName[i]);
        j += ", \"start_balance\": " + Num(s.PositionStartBalance[i]);
        // The starting scheduled payment, before any percentage minimum was lowered during the
        // run.
        j += ", \"sched_pay\": " + Num(s.StartSchedPay[i]);
        j += ",\n     \"pay\": [";
        for (int m = 1; m <= months; ++m) {
            if (m > 1) {
                j += ", ";
            }
            j += Num(s.GetPay(p, m));
        }
        j += "],\n     \"bal\": [";
        for (int m = 1; m <= months; ++m) {
            if (m > 1) {
                j += ", ";
            }
            j += Num(s.GetBal(p, m));
        }
        j += "]}";
    }
    j += "\n  ],\n  \"month_totals\": [";
    for (int m = 1; m <= months; ++m) {
        if (m > 1) {
            j += ", ";
        }
        // One total per month, from 1 to schedule_months.
        j += Num(s.MonthTotal(m));
    }
    j += "],\n  \"current_plan\": [";
    for (int p = 1; p <= n; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        j += p == 1 ? "\n" : ",\n";
        j += "    {\"debt\": " + std::to_string(s.PayoffOrder[i]);
        j += ", \"months\": " + std::to_string(current.CurPlanMonths[i]);
        j += ", \"interest\": " + Num(current.CurPlanInterest[i]);
        j += ", \"last_payment\": " + Num(current.CurPlanLastPayment[i]) + "}";
    }
    j += "\n  ],\n  \"current_total_interest\": " + Num(current.CurPlanTotalInterest);
    // extra_payment_needed appears only for the timed plan.
    if (timed) {
        j += ",\n  \"extra_payment_needed\": " + Num(extraNeeded);
    }
    j += "\n}\n";
    out << j;
}

void WriteScheduleCsv(std::ostream& out, const PayoffSchedule& s) {
    const int n = s.numPositions;
    std::string c = "month";
    for (int p = 1; p <= n; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        // Example label: a debt named Card at debt number 2 gives the columns "Card (debt 2)
        // payment" and "Card (debt 2) balance", passed through CsvField.
        const std::string label =
            s.PositionName[i] + " (debt " + std::to_string(s.PayoffOrder[i]) + ")";
        c += "," + CsvField(label + " payment") + "," + CsvField(label + " balance");
    }
    c += ",total\n";
    // One row per schedule month: payment and balance of each position in payoff order, then the
    // month total.
    for (int m = 1; m <= s.ScheduleMonths; ++m) {
        c += std::to_string(m);
        for (int p = 1; p <= n; ++p) {
            c += "," + CsvAmount(s.GetPay(p, m)) + "," + CsvAmount(s.GetBal(p, m));
        }
        c += "," + CsvAmount(s.MonthTotal(m)) + "\n";
    }
    out << c;
}

void WriteConsolidationJson(std::ostream& out, const plan::TClientRec& plan,
                            const ConsolidationResult& r) {
    std::string j;
    j.reserve(static_cast<std::size_t>(r.NewLoanMonths) * 120 + 4096);
    j += "{\n  \"plan_name\": " + JsonString(plan.PlanName.text());
    // Always 2, since only the consolidation plan reaches this writer.
    j += ",\n  \"reduction_plan\": 2";
    j += ",\n  \"consolidation\": {";
    j += "\n    \"total_balance\": " + Num(r.TotalBalance);
    j += ",\n    \"total_cur_pay\": " + Num(r.TotalCurPay);
    j += ",\n    \"cur_total_paid\": " + Num(r.CurTotalPaid);
    j += ",\n    \"cur_total_interest\": " + Num(r.CurTotalInterest);
    j += ",\n    \"cur_max_months\": " + std::to_string(r.CurMaxMonths);
    j += ",\n    \"debts\": [";
    // Consolidation debts are listed by debt number 1..numDebts, not in a payoff order.
    for (int d = 1; d <= r.numDebts; ++d) {
        const auto i = static_cast<std::size_t>(d - 1);
        j += d == 1 ? "\n" : ",\n";
        j += "      {\"debt\": " + std::to_string(d);
        j += ", \"cur_paid\": " + Num(r.DebtCurPaid[i]);
        j += ", \"cur_interest\": " + Num(r.DebtCurInterest[i]);
        j += ", \"cur_months\": " + std::to_string(r.DebtCurMonths[i]) + "}";
    }
    j += "\n    ]";
    j += ",\n    \"new_loan_rate\": " + Num(r.NewLoanRate);
    j += ",\n    \"new_loan_balance\": " + Num(r.NewLoanBalance);
    j += ",\n    \"new_loan_payment\": " + Num(r.NewLoanPayment);
    j += ",\n    \"new_loan_months\": " + std::to_string(r.NewLoanMonths);
    j += ",\n    \"new_total_paid\": " + Num(r.NewTotalPaid);
    j += ",\n    \"new_total_interest\": " + Num(r.NewTotalInterest);
    j += ",\n    \"interest_savings\": " + Num(r.InterestSavings);
    j += ",\n    \"months_saved\": " + std::to_string(r.MonthsSaved);
    j += ",\n    \"loan\": [";
    for (int m = 1; m <= r.NewLoanMonths; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        j += m == 1 ? "\n" : ",\n";
        j += "      {\"pay\": " + Num(r.LoanPay[i]);
        j += ", \"cum_paid\": " + Num(r.LoanCumPaid[i]);
        j += ", \"interest\": " + Num(r.LoanInterest[i]);
        j += ", \"cum_interest\": " + Num(r.LoanCumInterest[i]);
        j += ", \"bal\": " + Num(r.LoanBal[i]) + "}";
    }
    j += "\n    ]\n  }\n}\n";
    out << j;
}

void WriteConsolidationCsv(std::ostream& out, const ConsolidationResult& r) {
    std::string c = "month,payment,cumulative paid,interest,cumulative interest,balance\n";
    for (int m = 1; m <= r.NewLoanMonths; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        c += std::to_string(m) + "," + CsvAmount(r.LoanPay[i]) + "," + CsvAmount(r.LoanCumPaid[i]) +
             "," + CsvAmount(r.LoanInterest[i]) + "," + CsvAmount(r.LoanCumInterest[i]) + "," +
             CsvAmount(r.LoanBal[i]) + "\n";
    }
    out << c;
}

int RunSchedule(plan::TClientRec& plan, int numDebts, ScheduleFormat format, std::ostream& out,
                std::ostream& err) {
    const bool timed = plan.ReductionPlan == 3;
    // SetPriorities changes plan before CheckPriorities reads it. The timed plan does not sort by
    // priority, so its priorities are not checked.
    SetPriorities(plan, numDebts);
    if (!timed) {
        const CalcResult check = CheckPriorities(plan, numDebts);
        if (!check.ok()) {
            return WriteError(out, err, check);
        }
    }
    // The schedule storage of this run, obtained once.
    const auto schedule = std::make_unique<PayoffSchedule>();
    ScheduleOptions options;
    options.timed = timed;
    options.varExtraInUse = CheckVariable(plan);
    // The locale shapes only the rate texts, which the output does not contain.
    const CalcResult result =
        CalcDebtValues(plan, numDebts, options, platform::LocaleInfo::englishUS(), *schedule);
    if (!result.ok()) {
        return WriteError(out, err, result);
    }
    CurrentPlan current;
    // The current plan is computed even for CSV, which does not print it, so a debt its current
    // payment never repays still fails CSV output.
    const CalcResult currentResult = CalcCurrentPlan(plan, *schedule, current);
    if (!currentResult.ok()) {
        return WriteError(out, err, currentResult);
    }
    if (format == ScheduleFormat::Csv) {
        WriteScheduleCsv(out, *schedule);
    } else {
        // Only the timed JSON output needs this figure; it is worked out from the starting
        // scheduled payments.
        const double extraNeeded =
            timed ? ExtraPaymentNeeded(plan, numDebts, schedule->StartSchedPay) : 0.0;
        WriteScheduleJson(out, plan, *schedule, current, timed, extraNeeded);
    }
    return kStatusOk;
}

int RunConsolidation(const plan::TClientRec& plan, int numDebts, ScheduleFormat format,
                     std::ostream& out, std::ostream& err) {
    // Damaged values first: the field check would take an infinite rate for a high one.
    CalcResult usable = CheckDebtInputs(plan, numDebts, false);
    // The loan inputs are checked only when the debt inputs pass, so the first problem found is
    // the one reported.
    if (usable.ok())
        usable = CheckLoanInputs(plan);
    if (!usable.ok()) {
        return WriteError(out, err, usable);
    }
    const ConsolidationCheck check =
        CheckConsolidationFields(plan, numDebts, ConsolidationFieldsOf(plan));
    if (!check.ok) {
        return WriteError(
            out, err, CalcResult::failure(CalcErrorKind::ConsolidationCheck, check.message.text));
    }
    const auto result = std::make_unique<ConsolidationResult>();
    // CalcLoanValues runs only after CalcValues succeeds; both fill the same result.
    CalcResult r = CalcValues(plan, numDebts, *result);
    if (r.ok()) {
        r = CalcLoanValues(plan, *result);
    }
    if (!r.ok()) {
        return WriteError(out, err, r);
    }
    if (format == ScheduleFormat::Csv) {
        WriteConsolidationCsv(out, *result);
    } else {
        WriteConsolidationJson(out, plan, *result);
    }
    return kStatusOk;
}

}  // namespace

int runScheduleCommand(const plan::TClientRec& plan, int numDebts, ScheduleFormat format,
                       std::ostream& out, std::ostream& err) {
    // An out-of-range count is reported on err only, with no JSON line on out, yet returns the
    // same status 3.
    if (numDebts < 0 || numDebts > plan::kMaxDebts) {
        err << "debtplan: the plan has " << numDebts << " debts; a plan holds 0 to "
            << plan::kMaxDebts << ".\n";
        return kStatusNoSchedule;
    }
    if (numDebts == 0) {
        return WriteError(
            out, err, CalcResult::failure(CalcErrorKind::NoDebts, "No debts have been entered yet."));
    }
    // SetPriorities rewrites the priorities of the plan in memory: work on a copy.
    auto work = std::make_unique<plan::TClientRec>(plan);
    switch (work->ReductionPlan) {
        case 1:
        case 3:
            return RunSchedule(*work, numDebts, format, out, err);
        case 2:
            return RunConsolidation(*work, numDebts, format, out, err);
        default:
            return WriteError(out, err, CalcResult::failure(CalcErrorKind::InvalidPlan,
                                                       "The reduction plan of this plan is " +
                                                           std::to_string(work->ReductionPlan) +
                                                           ", not 1, 2 or 3."));
    }
}

}  // namespace calc
