// Fuzzed bytes as a data file of each older format: the records converted in memory, and
// a whole conversion into a new data file, which is then loaded.

#include <filesystem>

#include "fuzz_support.h"
#include "plan/old_data_files.h"
#include "plan/plan_file_store.h"
#include "plan/record_repair.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::bytesOf(data, size));
    for (const plan::OldFormat format : {plan::OldFormat::Oldest, plan::OldFormat::Debts3}) {
        for (const plan::TClientRec& rec : plan::convertOldRecords(format, bytes))
            (void)plan::loadedDebtCount(rec);
        const std::string newPath = fuzz::scratchFolder() + "/Converted.dat";
        std::error_code ec;
        std::filesystem::remove(newPath, ec);
        const plan::ConversionResult converted = plan::convertOldFile(
            format, "DEBTS.DAT", newPath, [&](const std::string&, std::string& out) {
                out = bytes;
                return std::string();
            });
        if (converted.ok && converted.records > 0) {
            plan::PlanState state;
            state.PlanIndex = converted.records - 1;
            (void)plan::PlanFileStore(newPath).GetTheClient(state.PlanIndex, state, fuzz::newPlanRecord());
        }
    }
    return 0;
}
