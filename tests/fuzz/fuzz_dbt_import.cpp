// A fuzzed ".dbt" file imported into a data file, then loaded as the program opens the
// imported plan.

#include <filesystem>

#include "fuzz_support.h"
#include "plan/plan_file_store.h"
#include "plan/plan_transfer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string importPath = fuzz::writeScratchFile("import.dbt", fuzz::bytesOf(data, size));
    plan::TClientRec rec = plan::zeroClientRec();
    if (!plan::readImportFile(importPath, rec).empty())
        return 0;
    const std::string dataFile = fuzz::writeScratchFile("Debts4.dat", {});
    int number = -1;
    if (!plan::appendImportedPlan(dataFile, rec, number).empty())
        return 0;
    plan::PlanState state;
    state.PlanIndex = number;
    (void)plan::PlanFileStore(dataFile).GetTheClient(number, state, fuzz::newPlanRecord());
    return 0;
}
