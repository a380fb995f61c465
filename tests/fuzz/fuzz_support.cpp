/*
 * Gives the fuzz targets one scratch folder per process, made on first use and removed at normal
 * exit, into which writeScratchFile puts each input so the code under test reads it as a real
 * file. loadPlan stores the bytes as Debts4.dat, loads plan 0 as the program does with
 * newPlanRecord supplying repaired fields, and aborts when the repaired record still fails
 * recordDamage, so the fuzzer reports it. runAllSchedules runs a loaded plan through each
 * reduction plan and output format into a stream that discards everything. NoToEverything answers
 * message boxes with No and counts them.
 */
#include "fuzz_support.h"

#include "plan/new_plan.h"
#include "plan/record_validation.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>

#include "calc/schedule_output.h"
#include "plan/plan_file_store.h"

namespace fuzz {
namespace {

// A stream that drops everything written to it.
class NullBuffer final : public std::streambuf {
  protected:
    // Returning c, not EOF, reports success, so the stream never sets badbit and output keeps
    // flowing.
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A static reachable from removeScratchFolder, which atexit calls without arguments.
std::string& scratchPath() {
    static std::string path;
    return path;
}

// Removes the scratch folder when the process ends normally.
void removeScratchFolder() {
    std::error_code ec;
    // The error_code overload keeps a failure at exit from throwing.
    std::filesystem::remove_all(scratchPath(), ec);
}

}  // namespace

const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::error_code ec;
        // /dev/shm keeps the scratch files in memory where it exists; with ec, a missing path
        // gives false instead of throwing.
        const std::string base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::string("/dev/shm")
                                     : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/debt-fuzz-XXXXXX";
        // mkdtemp rewrites the six X characters in place, hence the writable pattern buffer.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("debt fuzz: cannot make a scratch folder");
            std::abort();
        }
        // Set before atexit registration so the cleanup always sees the path.
        scratchPath() = pattern;
        std::atexit(removeScratchFolder);
        return pattern;
    }();
    return folder;
}

std::string writeScratchFile(const std::string& name, std::string_view bytes) {
    const std::string path = scratchFolder() + "/" + name;
    // Truncated, so a shorter input leaves nothing of the previous one behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close so failed writes and failed flushes both abort instead of fuzzing the
    // wrong file.
    if (!out) {
        std::perror("debt fuzz: cannot write a scratch file");
        std::abort();
    }
    return path;
}

bool loadPlan(std::string_view dataFileBytes, plan::PlanState& state) {
    const std::string path = writeScratchFile("Debts4.dat", dataFileBytes);
    const plan::PlanFileStore store(path);
    (void)store.LoadInClients();
    state.PlanIndex = 0;
    const plan::LoadResult loaded = store.GetTheClient(0, state, newPlanRecord());
    // Both load results mean a plan is in state; any other result gives false.
    if (loaded != plan::LoadResult::Loaded && loaded != plan::LoadResult::LoadedRecordZero)
        return false;
    // The load repaired every damaged field: what it shows must pass the check itself.
    if (!plan::recordDamage(state.ActivePlan).empty()) {
        std::fputs("debt fuzz: a repaired record still fails the record check\n", stderr);
        std::abort();
    }
    return true;
}

const plan::TClientRec& newPlanRecord() {
    // A fixed date keeps every load of the same bytes reproducible.
    static const plan::TClientRec fresh = plan::newPlan({}, plan::Date{2027, 1, 15}, "");
    return fresh;
}

void runAllSchedules(const plan::TClientRec& rec, int numDebts) {
    NullBuffer buffer;
    std::ostream nowhere(&buffer);
    for (const std::uint16_t reductionPlan : {1, 2, 3}) {
        // A copy per reduction plan, so the caller's record is never changed.
        plan::TClientRec work = rec;
        work.ReductionPlan = reductionPlan;
        for (const calc::ScheduleFormat format :
             {calc::ScheduleFormat::Json, calc::ScheduleFormat::Csv})
            (void)calc::runScheduleCommand(work, numDebts, format, nowhere, nowhere);
    }
}

platform::MsgAnswer NoToEverything::show(const platform::MessageBoxRequest& request) {
    (void)request;
    ++shown;
    return platform::MsgAnswer::No;
}

}  // namespace fuzz
