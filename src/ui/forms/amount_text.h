#pragma once

// How the plan dialogs read what the user typed into an amount field or grid cell, which
// keys such a cell takes, and how a cell is tidied. No widgets.

#include <optional>
#include <string>

#include "platform/locale_info.h"

namespace ui {

// An amount as typed: trimmed, with the locale's thousands separators, its currency symbol
// (also "kr", "zł", ...) and no-break spaces removed, read with the locale's decimal
// separator; an empty text is 0. Nothing when it is not a number; `error` then receives
// the conversion's message ("'12x' is not a valid floating point value").
std::optional<double> readMoney(const std::string& text, const platform::LocaleInfo& locale,
                                std::string* error = nullptr);

// A payment: as readMoney, and nothing for a negative amount.
std::optional<double> readPayment(const std::string& text, const platform::LocaleInfo& locale);

// A whole number, trimmed; nothing when the text is anything else.
std::optional<int> ReadWholeNumber(const std::string& text);

// Which texts make the decimal separator refused in an amount cell: the separator itself
// (budget) or either "." or "," (extra payments).
enum class DecimalGuard { SameSeparator, AnySeparator };

// True when `key` (one typed character, UTF-8) may go into an amount cell holding
// `cellText`: control characters always; otherwise digits, ",", the locale's decimal
// separator (refused as `guard` says) and, when `currencyAllowed`, the first character of
// the locale's currency symbol.
bool amountKeyAllowed(const std::string& key, const std::string& cellText,
                      const platform::LocaleInfo& locale, bool currencyAllowed,
                      DecimalGuard guard);

// The tidied form of an amount cell: FormatAmount with 2 decimals (with the currency when
// `currency`). A text that is not a payment stays as typed: nothing is returned and the
// check on OK names it.
std::optional<std::string> tidyAmountText(const std::string& text,
                                          const platform::LocaleInfo& locale, bool currency);

}  // namespace ui
