#pragma once

// Reading what the user typed into an edit: the trimmed text and amounts, under names that
// say which amounts each reader accepts.

#include <optional>
#include <string>

#include "platform/locale_info.h"

namespace app {

// Blanks and control characters removed at both ends.
std::string Trimmed(const std::string& text);

// A whole number, trimmed; nothing when the text is anything else.
std::optional<int> ReadWholeNumber(const std::string& text);

// An amount of either sign: 0 for an empty edit; otherwise the trimmed text without the
// locale's thousands separators and currency symbol, read with the locale's decimal
// separator. Nothing when that is not a number.
std::optional<double> readSignedAmount(const std::string& text, const platform::LocaleInfo& locale);

// An amount of 0 or more: trimmed, thousands separators and the currency symbol removed
// (and "(" ")" when `dropParentheses`), an empty text as 0. Nothing when the text is not a
// finite number of 0 or more.
std::optional<double> readNonNegativeAmount(const std::string& text,
                                            const platform::LocaleInfo& locale,
                                            bool dropParentheses = false);

}  // namespace app
