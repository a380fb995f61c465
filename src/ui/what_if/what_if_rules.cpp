/*
 * Window-free helpers behind the form's labels and charts. They format the optional column values
 * with the calc formatting routines, giving an empty text when a value is absent, read the payment
 * text, and scale the three bar values against the largest of them.
 */
#include "ui/what_if/what_if_rules.h"

#include <algorithm>
#include <cmath>

#include "app/common/typed_text.h"
#include "calc/amount_format.h"
#include "calc/rate_text.h"

namespace ui {

std::string WhatIfAmountText(const std::optional<double>& amount, bool currencyStyle,
                             const platform::LocaleInfo& locale) {
    return amount ? calc::FormatAmount(*amount, 2, currencyStyle, locale) : std::string();
}

std::string WhatIfMonthsText(const std::optional<double>& months,
                             const platform::LocaleInfo& locale) {
    return months ? calc::FormatAmount(*months, 0, false, locale) : std::string();
}

std::string WhatIfRateText(const plan::TDebtRec& debt, const platform::LocaleInfo& locale) {
    return calc::FormatAmount(debt.Rate, 4, false, locale) + " " +
           calc::RateAbbreviation(debt.RateKind);
}

double ReadWhatIfPayment(const std::string& text, const platform::LocaleInfo& locale) {
    // A text the reader rejects yields no value, and that no-value case becomes 0.
    return app::readNonNegativeAmount(text, locale).value_or(0.0);
}

std::array<int, 3> WhatIfBarLengths(const std::array<std::optional<double>, 3>& values,
                                    int chartWidth) {
    double largest = 0;
    for (const auto& v : values) {
        if (v && *v > largest)
            largest = *v;
    }
    std::array<int, 3> lengths{0, 0, 0};
    // When every value is missing or at most 0, or the chart has no width, every bar keeps length
    // 0.
    if (!(largest > 0) || chartWidth <= 0)
        return lengths;
    const double usable = chartWidth * 0.9;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] && *values[i] > 0)
            lengths[i] = static_cast<int>(std::lround(*values[i] / largest * usable));
    }
    return lengths;
}

}  // namespace ui
