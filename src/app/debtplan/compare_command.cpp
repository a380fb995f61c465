// `debtplan compare` hands the loaded plan to the payoff engines' comparison output.

#include "compare_command.h"

#include "calc/comparison_output.h"

namespace debtplan {

int runCompareCommand(const plan::TClientRec& plan, int numDebts, ScheduleFormat format,
                      std::ostream& out, std::ostream& err) {
    const calc::ScheduleFormat calcFormat =
        format == ScheduleFormat::Csv ? calc::ScheduleFormat::Csv : calc::ScheduleFormat::Json;
    return calc::runCompareCommand(plan, numDebts, calcFormat, out, err);
}

}  // namespace debtplan
