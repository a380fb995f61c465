#include "ui/forms/amount_text.h"

#include <cmath>

#include "app/common/locale_numbers.h"
#include "calc/amount_format.h"
#include "platform/text_compare.h"

namespace ui {
namespace {

constexpr const char* kNoBreakSpace = "\xC2\xA0";        // U+00A0
constexpr const char* kNarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F

// No-break spaces read as blanks, so a separator written either way is found.
std::string plainBlanks(const std::string& text) {
    return platform::replaceAll(platform::replaceAll(text, kNoBreakSpace, " "),
                                kNarrowNoBreakSpace, " ");
}

// The first UTF-8 character of a text.
std::string firstCharacter(const std::string& text) {
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, n);
}

}  // namespace

std::optional<double> readMoney(const std::string& text, const platform::LocaleInfo& locale,
                                std::string* error) {
    std::string s = plainBlanks(text);
    const std::string currency = plainBlanks(locale.currencySymbol);
    if (!currency.empty())
        s = platform::replaceAll(s, currency, "");
    const std::string thousands = plainBlanks(locale.thousandsSeparator);
    if (!thousands.empty())
        s = platform::replaceAll(s, thousands, "");
    s = platform::trimBlanks(s);
    if (s.empty())
        return 0.0;
    try {
        const double value = app::StrToFloat(s, locale);
        if (std::isfinite(value))
            return value;
        if (error)
            *error = "'" + platform::trimBlanks(text) + "' is not a valid floating point value";
    } catch (const app::ConversionError& e) {
        if (error)
            *error = e.what();
    }
    return std::nullopt;
}

std::optional<double> readPayment(const std::string& text, const platform::LocaleInfo& locale) {
    const std::optional<double> value = readMoney(text, locale);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

std::optional<int> ReadWholeNumber(const std::string& text) {
    const std::string s = platform::trimBlanks(text);
    if (s.empty() || s.size() > 9)
        return std::nullopt;
    std::size_t i = 0;
    if (s[0] == '+' || s[0] == '-')
        i = 1;
    if (i == s.size())
        return std::nullopt;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9')
            return std::nullopt;
    return std::stoi(s);
}

bool amountKeyAllowed(const std::string& key, const std::string& cellText,
                      const platform::LocaleInfo& locale, bool currencyAllowed,
                      DecimalGuard guard) {
    if (key.empty())
        return true;
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 32)
        return true;
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        return true;
    if (key == locale.decimalSeparator) {
        if (guard == DecimalGuard::SameSeparator)
            return cellText.find(locale.decimalSeparator) == std::string::npos;
        return cellText.find('.') == std::string::npos && cellText.find(',') == std::string::npos;
    }
    if (key == ",")
        return true;
    return currencyAllowed && key == firstCharacter(locale.currencySymbol);
}

std::optional<std::string> tidyAmountText(const std::string& text,
                                          const platform::LocaleInfo& locale, bool currency) {
    const std::optional<double> value = readPayment(text, locale);
    if (!value)
        return std::nullopt;
    return calc::FormatAmount(*value, 2, currency, locale);
}

}  // namespace ui
