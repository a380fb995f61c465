#pragma once

// What the fuzz targets share: a scratch folder of the process for the files they read
// back, the plan loaded from fuzzed bytes as the program loads a stored plan, and message
// boxes that answer No.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plan/plan_state.h"
#include "platform/message_boxes.h"

namespace fuzz {

// A folder of this process (in /dev/shm when there is one), made on first use.
const std::string& scratchFolder();

// Replaces the scratch file `name` with `bytes`; its path.
std::string writeScratchFile(const std::string& name, std::string_view bytes);

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stores the bytes as a data file and loads its first plan into `state` as the program
// does (repair of older records and of damaged fields, the debt count limited to the
// record's slots); aborts when the repaired record still fails the record check. False
// when no plan could be loaded.
bool loadPlan(std::string_view dataFileBytes, plan::PlanState& state);

// The new plan a damaged field of a loaded record takes its value from.
const plan::TClientRec& newPlanRecord();

// Runs the schedules of the loaded plan as each of the three reduction plans, with both
// outputs, into nothing.
void runAllSchedules(const plan::TClientRec& rec, int numDebts);

// Answers every question No (the page-limit question ends the report) and counts them.
class NoToEverything final : public platform::MessageBoxes {
  public:
    platform::MsgAnswer show(const platform::MessageBoxRequest& request) override;
    int shown = 0;
};

}  // namespace fuzz
