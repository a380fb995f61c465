/*
 * Runs the compare command. It checks the debt count, calls CompareMethods and writes the rows as
 * JSON or CSV through the shared text helpers. It returns 0 when the rows are written and 3 when
 * no comparison is made. Rows whose own calculation failed are still written, with their error
 * kind in place of figures.
 */
#include "calc/comparison_output.h"

#include <ostream>
#include <string>

#include "calc/method_comparison.h"
#include "calc/output_text.h"

namespace calc {

namespace {

// The process status values that runCompareCommand returns.
constexpr int kStatusOk = 0;
constexpr int kStatusNoComparison = 3;

// "2028-04".
std::string YearMonth(const CalendarMonth& c) {
    std::string text = std::to_string(c.year) + "-";
    // Pads the month to two digits, so month 4 of 2028 gives "2028-04".
    if (c.month < 10) {
        text += '0';
    }
    return text + std::to_string(c.month);
}

// The unknown text is "null" for JSON and empty for CSV.
std::string SavedText(const MethodOutcome& row, const char* unknown) {
    return row.hasInterestSaved ? ShortestNumber(row.interestSaved) : std::string(unknown);
}

void WriteJson(std::ostream& out, const MethodComparison& c) {
    std::string j = "[";
    for (const MethodOutcome& row : c.rows) {
        // The comma is chosen by method number, so row 0 must be the first row written for the
        // array to stay valid.
        j += row.method == 0 ? "\n" : ",\n";
        j += "  {\"method\": " + std::to_string(row.method);
        j += ", \"name\": " + JsonString(ComparisonRowName(row.method));
        if (!row.result.ok()) {
            j += ", \"error\": " + JsonString(errorKindName(row.result.kind));
            j += ", \"message\": " + JsonString(row.result.message) + "}";
            // An error row ends here, without the months, date or interest fields.
            continue;
        }
        j += ", \"months\": " + std::to_string(row.months);
        j += ", \"debt_free\": " + JsonString(YearMonth(row.debtFree));
        j += ", \"total_interest\": " + ShortestNumber(row.totalInterest);
        j += ", \"interest_saved\": " + SavedText(row, "null") + "}";
    }
    j += "\n]\n";
    out << j;
}

void WriteCsv(std::ostream& out, const MethodComparison& c) {
    std::string t = "method,name,months,debt_free,total_interest,interest_saved,error\n";
    for (const MethodOutcome& row : c.rows) {
        t += std::to_string(row.method) + "," + CsvField(ComparisonRowName(row.method)) + ",";
        if (row.result.ok()) {
            t += std::to_string(row.months) + "," + YearMonth(row.debtFree) + "," +
                 ShortestNumber(row.totalInterest) + "," + SavedText(row, "") + ",\n";
        } else {
            // Four empty fields cover months through interest_saved; the error kind then fills the
            // last column.
            t += ",,,," + std::string(errorKindName(row.result.kind)) + "\n";
        }
    }
    out << t;
}

}  // namespace

int runCompareCommand(const plan::TClientRec& plan, int numDebts, ScheduleFormat format,
                      std::ostream& out, std::ostream& err) {
    // Checked before CompareMethods, so an out-of-range count never reaches it.
    if (numDebts < 0 || numDebts > plan::kMaxDebts) {
        err << "debtplan: the plan has " << numDebts << " debts; a plan holds 0 to "
            << plan::kMaxDebts << ".\n";
        return kStatusNoComparison;
    }
    const MethodComparison c = CompareMethods(plan, numDebts);
    if (!c.result.ok()) {
        // As for a schedule: the error line for scripts, the message as every other problem.
        out << JsonErrorLine(errorKindName(c.result.kind), c.result.message);
        err << "debtplan: " << c.result.message << '\n';
        return kStatusNoComparison;
    }
    if (format == ScheduleFormat::Csv) {
        WriteCsv(out, c);
    } else {
        WriteJson(out, c);
    }
    return kStatusOk;
}

}  // namespace calc
