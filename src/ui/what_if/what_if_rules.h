#pragma once

// The rules of the "Debt Manipulation" form that need no window: the texts of its columns,
// how the payment edit is read and the lengths of the chart bars.

#include <array>
#include <optional>
#include <string>

#include "plan/client_rec.h"
#include "platform/locale_info.h"

namespace ui {

// An amount of a column: 2 decimals, in currency style when `currencyStyle` ("Currency
// String Totals"); empty when there is no value.
std::string WhatIfAmountText(const std::optional<double>& amount, bool currencyStyle,
                             const platform::LocaleInfo& locale);

// A month count as a whole number with thousands separators ("1,303"); empty without one.
std::string WhatIfMonthsText(const std::optional<double>& months,
                             const platform::LocaleInfo& locale);

// The debt's rate with 4 decimals and its kind: "12.0000 APR", " Eff", " Mth", " Dly".
std::string WhatIfRateText(const plan::TDebtRec& debt, const platform::LocaleInfo& locale);

// The payment edit's value: its text without thousands separators and currency symbol; an
// empty text or one that is no amount of 0 or more counts as 0, which the calculation
// refuses as a payment that never repays.
double ReadWhatIfPayment(const std::string& text, const platform::LocaleInfo& locale);

// The bar lengths of one chart in whole pixels: the usable length is 90 % of the chart's
// width, and each value is drawn in proportion to the largest of the three. A missing
// value, or a chart whose values are all 0, draws no bar.
std::array<int, 3> WhatIfBarLengths(const std::array<std::optional<double>, 3>& values,
                                    int chartWidth);

}  // namespace ui
