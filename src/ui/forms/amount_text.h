#pragma once

// Which keys an amount cell of the plan dialogs takes, and how a cell is tidied. No
// widgets; the amounts themselves are read by app/common/typed_text.h.

#include <optional>
#include <string>

#include "platform/locale_info.h"

namespace ui {

// Which texts make the decimal separator refused in an amount cell: the separator itself
// (budget) or either "." or "," (extra payments).
enum class DecimalGuard { SameSeparator, AnySeparator };

// True when `key` (one typed character, UTF-8) may go into an amount cell holding
// `cellText`: control characters always; otherwise digits, ",", the locale's decimal
// separator (refused as `guard` says) and, when `currencyAllowed`, the first character of
// the locale's currency symbol.
bool amountKeyAllowed(const std::string& key, const std::string& cellText,
                      const platform::LocaleInfo& locale, bool currencyAllowed, DecimalGuard guard);

// The tidied form of an amount cell: FormatAmount with 2 decimals (with the currency when
// `currency`). A text that is not an amount of 0 or more stays as typed: nothing is
// returned, and the check on OK names it.
std::optional<std::string> tidyAmountText(const std::string& text,
                                          const platform::LocaleInfo& locale, bool currency);

}  // namespace ui
