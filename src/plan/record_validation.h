#pragma once

// The check of a record read from a file (a stored plan, an imported one): every amount and
// rate a finite number, every numbered choice within its list, days, months and counts
// within their ranges, every text's length byte within its field. A field that fails is
// reset to its value in a new plan; the repairs are listed so the user can be told.
// Pure functions: nothing here reads a file or a setting.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/client_rec.h"
#include "platform/box_message.h"

namespace plan {

// One field the check had to reset: the name the user knows it by and what was wrong.
struct FieldRepair {
    std::string field;    // "Extra Payment", "Debt 3 Balance", ...
    std::string problem;  // "not a number", "0 (1 to 3)", ...

    friend bool operator==(const FieldRepair&, const FieldRepair&) = default;
};

struct RecordValidation {
    TClientRec record;                 // the record with every failing field reset
    std::vector<FieldRepair> repairs;  // in record order; empty when the record was sound

    bool sound() const { return repairs.empty(); }
};

// Checks `loaded` and resets each failing field to its value in `newPlan` (a record built by
// plan::newPlan; a debt field to that of the same slot there, the empty-slot value). A debt
// count above 50 becomes 50, keeping the debts. Debts above the count are not checked: no
// one reads them.
RecordValidation validateRecord(const TClientRec& loaded, const TClientRec& newPlan);

// The repairs `loaded` would need, without a new plan to take values from.
std::vector<FieldRepair> recordDamage(const TClientRec& loaded);

// The rules, one copy for the check above and for the payoff engines, which refuse what
// fails them. Each gives what is wrong with the value, or nothing when it is usable.
std::optional<std::string> amountProblem(double value);       // NaN or infinite
std::optional<std::string> wholeMonthsProblem(double months);  // a whole number, 0 or more
std::optional<std::string> monthCountProblem(double months);   // a whole number 0..360
std::optional<std::string> rangeProblem(long long value, long long low, long long high);

// "Debt 3 Balance": the name of a debt's field in the repairs (debt numbers from 1).
std::string debtFieldName(int debt, std::string_view field);

// The repairs as lines "Extra Payment: not a number", at most `maxLines` of them and then
// "and N more fields", joined by "\r\n".
std::string repairLines(const std::vector<FieldRepair>& repairs, std::size_t maxLines = 12);

// The box shown when a plan had to be repaired on loading: it lists the fields, says that
// the plan counts as changed and that the data file stays as it is until the plan is saved.
// Caption `displayName` + " Error", warning icon.
platform::BoxMessage repairedPlanMessage(std::string_view planName,
                                         const std::vector<FieldRepair>& repairs,
                                         std::string_view displayName);

}  // namespace plan
