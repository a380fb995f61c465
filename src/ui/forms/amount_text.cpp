/*
 * Decides which typed keys an amount cell accepts and how a cell's text is tidied; both are plain
 * functions over strings and the locale's separators and currency symbol.
 */
#include "ui/forms/amount_text.h"

#include "app/common/typed_text.h"
#include "app/common/utf8_text.h"
#include "calc/amount_format.h"

namespace ui {
bool amountKeyAllowed(const std::string& key, const std::string& cellText,
                      const platform::LocaleInfo& locale, bool currencyAllowed,
                      DecimalGuard guard) {
    if (key.empty())
        return true;
    // Control characters such as Backspace always pass.
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 32)
        return true;
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        return true;
    if (key == locale.decimalSeparator) {
        if (guard == DecimalGuard::SameSeparator)
            return cellText.find(locale.decimalSeparator) == std::string::npos;
        return cellText.find('.') == std::string::npos && cellText.find(',') == std::string::npos;
    }
    // Reached only when "," is not the decimal separator, so it is always let through.
    if (key == ",")
        return true;
    // Only the first UTF-8 character of the currency symbol is compared.
    return currencyAllowed && key == app::utf8Left(locale.currencySymbol, 1);
}

std::optional<std::string> tidyAmountText(const std::string& text,
                                          const platform::LocaleInfo& locale, bool currency) {
    const std::optional<double> value = app::readNonNegativeAmount(text, locale);
    if (!value)
        return std::nullopt;
    return calc::FormatAmount(*value, 2, currency, locale);
}

}  // namespace ui
