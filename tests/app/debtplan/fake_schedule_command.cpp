/*
 * Replaces the three debtplan command entry points for in-process tests. Each call stores its
 * plan, debt count and format or request in a global in debtplan_testing, overwriting the previous
 * call. It then writes one word naming the command to the output stream and returns a status.
 * Schedule and compare return whatever a test puts in scheduleStatus or compareStatus. The error
 * stream is ignored.
 */
#include "fake_schedule_command.h"

namespace debtplan_testing {

std::optional<ScheduleCall> lastScheduleCall;
int scheduleStatus = 0;

}  // namespace debtplan_testing

namespace debtplan {

int runScheduleCommand(const plan::TClientRec& plan, int numDebts, ScheduleFormat format,
                       std::ostream& out, std::ostream&) {
    debtplan_testing::lastScheduleCall = debtplan_testing::ScheduleCall{plan, numDebts, format};
    out << "schedule\n";
    return debtplan_testing::scheduleStatus;
}

}  // namespace debtplan

namespace debtplan_testing {

std::optional<ScheduleCall> lastCompareCall;
int compareStatus = 0;

}  // namespace debtplan_testing

namespace debtplan {

int runCompareCommand(const plan::TClientRec& plan, int numDebts, ScheduleFormat format,
                      std::ostream& out, std::ostream&) {
    debtplan_testing::lastCompareCall = debtplan_testing::ScheduleCall{plan, numDebts, format};
    out << "compare\n";
    return debtplan_testing::compareStatus;
}

}  // namespace debtplan

namespace debtplan_testing {

std::optional<ReportCall> lastReportCall;

}  // namespace debtplan_testing

namespace debtplan {

int runReportCommand(const plan::TClientRec& plan, int numDebts, const ReportRequest& request,
                     std::ostream& out, std::ostream&) {
    debtplan_testing::lastReportCall = debtplan_testing::ReportCall{plan, numDebts, request};
    out << "report\n";
    // Unlike schedule and compare, the report status cannot be set by a test.
    return 0;
}

}  // namespace debtplan
