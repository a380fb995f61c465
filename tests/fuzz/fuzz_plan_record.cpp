// A data file of fuzzed bytes: the list of its plans, the load of its first plan, and the
// schedules of that plan as each of the three reduction plans.

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plan::PlanState state;
    if (!fuzz::loadPlan(fuzz::bytesOf(data, size), state))
        return 0;
    fuzz::runAllSchedules(state.ActivePlan, state.NumDebts);
    return 0;
}
