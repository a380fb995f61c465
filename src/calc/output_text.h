#pragma once

// Text pieces of the machine-readable outputs: numbers in their shortest exact round-trip
// form, JSON strings, CSV fields and CSV amounts.

#include <string>
#include <string_view>

namespace calc {

// The shortest text that reads back as exactly this double ("100", "2.3499999999999996");
// "null" for an infinity or NaN, which JSON cannot hold.
std::string ShortestNumber(double value);

// A JSON string literal with quotes; the text is UTF-8.
std::string JsonString(std::string_view text);

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// An amount as people read it in a spreadsheet: two decimals after a point, no thousands
// separators, rounded as the reports round ("8552.55" for 8552.550000000001, never "-0.00");
// empty for an infinity or NaN.
std::string CsvAmount(double value);

// The line a command writes when a calculation ends without a result:
// {"error": "<kind>", "message": "<text>"} and a line break.
std::string JsonErrorLine(std::string_view kind, std::string_view message);

}  // namespace calc
