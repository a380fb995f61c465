// Speed of the data file store on a large file: listing 10,000 plans (what the Open
// dialog does), loading one, and saving one (which rewrites the whole file safely).

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "plan/new_plan.h"
#include "plan/plan_file_io.h"
#include "plan/plan_file_store.h"

namespace {

// Number of plan records written to the shared data file; the list benchmark checks that exactly
// this many come back.
constexpr int kPlans = 10'000;

// A data file of 10,000 plans in a temporary folder, made once for all benchmarks.
class LargeDataFile {
  public:
    // Builds the file in a fresh temporary folder under TMPDIR, or under /tmp when TMPDIR is unset
    // or empty, then writes the records back to back.
    LargeDataFile() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/debt-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern.data());
        path_ = (folder_ / "Debts4.dat").string();
        std::ofstream out(path_, std::ios::binary);
        for (int k = 0; k < kPlans; ++k) {
            // Every record starts as the same new plan; only the plan name differs, numbered from
            // 0.
            plan::TClientRec rec = plan::newPlan({}, {2027, 1, 15}, "");
            rec.PlanName.setText("Household plan number " + std::to_string(k));
            // Exactly kClientRecSize bytes per record, so the file is kPlans times that size.
            out.write(plan::recordBytes(rec).data(), plan::kClientRecSize);
        }
    }
    // Removes the whole folder; a failure is ignored through the error code.
    ~LargeDataFile() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    const std::string& path() const { return path_; }

  private:
    std::filesystem::path folder_;
    std::string path_;
};

const LargeDataFile& dataFile() {
    // Function-local static: it is built during the first benchmark's setup, before any timed
    // loop, and shared by all later benchmarks.
    static const LargeDataFile file;
    return file;
}

void BM_ListPlans(benchmark::State& state) {
    const plan::PlanFileStore store(dataFile().path());
    for (auto _ : state) {
        auto list = store.LoadInClients().value;
        benchmark::DoNotOptimize(list.data());
        if (list.size() != kPlans)
            state.SkipWithError("wrong number of plans");
    }
    state.SetItemsProcessed(state.iterations() * kPlans);
}
BENCHMARK(BM_ListPlans)->Unit(benchmark::kMillisecond);

void BM_LoadOnePlan(benchmark::State& state) {
    const plan::PlanFileStore store(dataFile().path());
    plan::PlanState plans;
    for (auto _ : state) {
        // Asks for plan kPlans - 1, at the far end of the numbering, and loads the same plan in
        // every iteration.
        if (store.GetTheClient(kPlans - 1, plans) != plan::LoadResult::Loaded) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(plans.ActivePlan.Version.length);
    }
}
BENCHMARK(BM_LoadOnePlan)->Unit(benchmark::kMicrosecond);

void BM_SavePlanInPlace(benchmark::State& state) {
    const plan::PlanFileStore store(dataFile().path());
    plan::PlanState plans;
    // Loads plan 5000 once, outside the timed loop; each iteration then saves it back at the same
    // index.
    store.GetTheClient(5000, plans);
    plans.PlanIndex = 5000;
    for (auto _ : state) {
        if (!store.SaveAClient(plans, false, "Zelvane").ok()) {
            state.SkipWithError("save failed");
        }
    }
    // Counts the whole file for each save, because a save rewrites all of it.
    state.SetBytesProcessed(state.iterations() * kPlans *
                            static_cast<long long>(plan::kClientRecSize));
}
// Fixed at five iterations because each one rewrites the full file.
BENCHMARK(BM_SavePlanInPlace)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
