#pragma once

// The texts of the plan's numbered choices, in the order of their codes (code 1 first):
// ReductionPlan, PriorityMethod and ConMethod.

#include <array>

namespace plan {

inline constexpr std::array<const char*, 3> kReductionPlanNames = {
    "Debt Reduction Schedule", "Loan Consolidation", "Timed Debt Elimination"};

inline constexpr std::array<const char*, 11> kPriorityMethodNames = {
    "Highest Rate First",
    "Smallest Debt First",
    "Largest Debt First",
    "Smallest Minimum Payment First",
    "Largest Minimum Payment First",
    "Smallest Current Payment First",
    "Largest Current Payment First",
    "Shortest Term Debt First",
    "Largest Term Debt First",
    "User Specified",
    "Disperse Extra Funds Equally"};

inline constexpr std::array<const char*, 3> kConMethodNames = {"Automatic", "Specify Payment",
                                                               "Specify Term"};

}  // namespace plan
