#pragma once

// Reading the texts of the main window's edits the way its checks do.

#include <optional>
#include <string>

namespace ui {

// A whole number 0..360 (optionally signed, as typed); nullopt when the trimmed text is
// not a whole number or lies outside that range.
std::optional<int> ReadMonths(const std::string& text);

// The start year: the trimmed text as a whole number; a text that is not a number
// gives 0, a number outside 0..65535 is kept to that range.
int ReadStartYear(const std::string& text);

}  // namespace ui
