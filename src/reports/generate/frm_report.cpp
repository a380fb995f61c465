/*
 * Builds the debt elimination report, both the ordinary and the timed kind. A static table gives
 * each of the ten sections its caption, its font group and the plan record flag that says whether
 * the user chose it. The constructor attaches one body object to each section number. calculate()
 * builds the payoff schedule, then the timed extra payment, and then the current plan with the
 * comparison figures, but these last only when a comparing section is chosen. The bodies read them
 * through schedule(), currentPlan() and figures(), and releaseStorage() frees all three.
 * printHeaderTail() adds the assumptions lines under the page header.
 */
#include "reports/generate/frm_report.h"

#include <array>

#include "calc/amount_format.h"
#include "calc/priorities.h"
#include "calc/schedule_engine.h"
#include "calc/timed_plan.h"
#include "reports/generate/comparison_bodies.h"
#include "reports/generate/schedule_bodies.h"
#include "reports/generate/section_table.h"

namespace reports {
namespace {

const SectionTable<TfrmReport::kSections>& sectionTable() {
    // The table is a function-local static, so it is built once, on first use. Its entries are
    // listed in section-number order, from kOverview (1) to kPrincInt (10).
    static const SectionTable<TfrmReport::kSections> table({{
        {"Debt && Budget Overview", "FontElimOverview", &plan::TClientRec::RptOverview},
        {"Monthly Payment Only Schedule", "FontElimMonthPayOnly",
         &plan::TClientRec::RptMonthPayOnly},
        {"Monthly Payment && Balance Schedule", "FontElimMonthPayBal",
         &plan::TClientRec::RptMonthPayBal},
        {"Daily Payment Only Schedule", "FontElimDailyPayOnly", &plan::TClientRec::RptDailyPayOnly},
        {"Daily Payment && Balance Schedule", "FontElimDailyPayBal",
         &plan::TClientRec::RptDailyPayBal},
        {"Calendar", "FontElimCalendar", &plan::TClientRec::RptCalendar},
        {"Summary ", "FontElimSummary", &plan::TClientRec::RptSummary},
        {"Money Savings Graph", "FontElimMoneySave", &plan::TClientRec::RptMoneySave},
        {"Time Savings Graph", "FontElimTimeSave", &plan::TClientRec::RptTimeSave},
        {"Principal && Interest Graph", "FontElimPrincInt", &plan::TClientRec::RptPrincInt},
    }});
    return table;
}

}  // namespace

std::string debtReportSectionCaption(int section) {
    return sectionTable().caption(section);
}

TfrmReport::TfrmReport(ReportInputs inputs) : ReportFrame(std::move(inputs)) {
    // A ReductionPlan value of 3 selects the timed plan. This flag then changes calculate(), the
    // header assumptions and the report name prefix.
    TimedReport = plan().ReductionPlan == 3;
    setBody(section::kOverview, std::make_unique<OverviewBody>(*this));
    setBody(section::kMonthPayOnly, std::make_unique<MonthPayOnlyBody>(*this));
    setBody(section::kMonthPayBal, std::make_unique<MonthPayBalBody>(*this));
    // The two daily schedules share one body class. The flag is false for the payment-only section
    // and true for the section that also shows balances.
    setBody(section::kDailyPayOnly, std::make_unique<DailyPayBody>(*this, false));
    setBody(section::kDailyPayBal, std::make_unique<DailyPayBody>(*this, true));
    setBody(section::kCalendar, std::make_unique<CalendarBody>(*this));
    setBody(section::kSummary, std::make_unique<SummaryBody>(*this));
    // The three graph sections share SavingsGraphBody, and GraphKind selects which chart it draws.
    setBody(section::kMoneySave, std::make_unique<SavingsGraphBody>(*this, GraphKind::Money));
    setBody(section::kTimeSave, std::make_unique<SavingsGraphBody>(*this, GraphKind::Time));
    setBody(section::kPrincInt,
            std::make_unique<SavingsGraphBody>(*this, GraphKind::PrincipalAndInterest));
}

TfrmReport::~TfrmReport() = default;

bool TfrmReport::sectionChosen(int section) const {
    return sectionTable().chosen(plan(), section);
}

std::string TfrmReport::sectionCaption(int section) const {
    return debtReportSectionCaption(section);
}

std::string TfrmReport::fontGroup(int section) const {
    return sectionTable().fontGroup(section);
}

void TfrmReport::CalcHeader() {
    const ReportSettings& s = settings();
    // Only the first permanent header line is checked here, so HeaderLines is either 0 or 1.
    // TfrmReport2 instead counts every non-empty line.
    HeaderLines = s.usePermanentHeader && !s.permanentHeaderLine[0].empty() ? 1 : 0;
}

calc::CalcResult TfrmReport::calculate() {
    // Each run starts with a fresh schedule, which replaces whatever an earlier run left.
    schedule_ = std::make_unique<calc::PayoffSchedule>();
    calc::ScheduleOptions options;
    options.timed = TimedReport;
    options.varExtraInUse = calc::CheckVariable(plan());
    calc::CalcResult result =
        calc::CalcDebtValues(plan(), numDebts(), options, locale(), *schedule_);
    // The timed pass runs only when the schedule succeeded. TimedExtra is set only when
    // CalcTimedValues also succeeds; otherwise it keeps its earlier value.
    if (result.ok() && TimedReport) {
        std::array<double, calc::kMaxPositions> schedPay{};
        result = calc::CalcTimedValues(plan(), numDebts(), schedPay);
        if (result.ok())
            TimedExtra = calc::ExtraPaymentNeeded(plan(), numDebts(), schedPay);
    }
    // A current payment that never repays its debt leaves nothing to compare with; the
    // schedules alone do not need the current plan.
    if (result.ok() && comparesPlans()) {
        // current_ and figures_ stay null when no comparing section is chosen. figures_ also stays
        // null when the current-plan calculation fails.
        current_ = std::make_unique<calc::CurrentPlan>();
        result = calc::CalcCurrentPlan(plan(), *schedule_, *current_);
        if (result.ok()) {
            figures_ = std::make_unique<calc::ComparisonFigures>(
                calc::CalcComparisonFigures(*schedule_, *current_));
        }
    }
    // Each step runs only when the one before it succeeded, so the result returned is the first
    // failure, or the last success.
    return result;
}

void TfrmReport::releaseStorage() {
    schedule_.reset();
    current_.reset();
    figures_.reset();
}

bool TfrmReport::comparesPlans() const {
    // This loop relies on the summary and the three graphs having the consecutive numbers 7 to 10.
    for (int n = section::kSummary; n <= section::kPrincInt; ++n) {
        if (sectionChosen(n))
            return true;
    }
    return false;
}

void TfrmReport::printHeaderTail(ReportEngine& e) {
    const double middle = e.pageWidth() / 2;
    e.restoreFont(slot::kPersHeader);
    if (TimedReport) {
        e.printCenter("Assumptions: Pay all debts off within " +
                          calc::FormatAmount(plan().TimedMonths, 0, false, locale()) +
                          " months.   Extra Payment Needed: " + totalsMoney(TimedExtra),
                      middle);
        e.newLine();
        return;
    }
    // PriorityMethod values 1 to 11 map to names at indexes 0 to 10. Any other value adds no
    // method name to the line.
    const int method = plan().PriorityMethod;
    std::string line = "Assumptions: ";
    if (method >= 1 && method <= 11)
        line += calc::kPriorityMethodNames[static_cast<std::size_t>(method - 1)];
    // Variable extra payments take precedence over a fixed extra payment, so at most one of the
    // two appears on the line.
    if (calc::CheckVariable(plan())) {
        line += "    Variable Extra Payments";
    } else if (plan().ExtraPayment > 0) {
        line += "    Extra Payment: " + totalsMoney(plan().ExtraPayment);
    }
    if (plan().UseMinimumPayment != 0)
        line += "    Use Minimum Payment";
    e.printCenter(line, middle);
    e.newLine();
    // Only sections 4 to 6 (the two daily schedules and the calendar) get this line. A DaysBefore
    // of 1 reads "1 day", and a DaysBefore of 3 reads "3 days".
    if (CurrentReport >= section::kDailyPayOnly && CurrentReport <= section::kCalendar) {
        const int days = plan().DaysBefore;
        e.printCenter("Payment dates shown are " + std::to_string(days) + " " +
                          (days == 1 ? "day" : "days") + " before actual payment is due.",
                      middle);
        e.newLine();
    }
}

std::string TfrmReport::reportNamePrefix() const {
    return TimedReport ? "Timed Debt Elimination Report: " : "Debt Elimination Report: ";
}

int TfrmReport::extraPageAllowance() const {
    // The allowance is 360 when the calendar section is chosen, and 0 otherwise.
    return sectionChosen(section::kCalendar) ? 360 : 0;
}

}  // namespace reports
