/*
 * Turns text typed into an edit into values: Trimmed is the first step of every reader. The amount
 * readers remove the locale's money formatting and convert with StrToFloat, turning its
 * ConversionError into an empty result. ReadWholeNumber checks each character itself before
 * handing the text to std::stoi.
 */
#include "app/common/typed_text.h"

#include <cmath>

#include "app/common/locale_numbers.h"

namespace app {

std::string Trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    // Every byte up to the space, compared as unsigned, counts as blank, so UTF-8 bytes above 0x7F
    // are kept; a text of blanks only gives an empty string.
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return text.substr(first, last - first);
}

std::optional<double> readSignedAmount(const std::string& text,
                                       const platform::LocaleInfo& locale) {
    const std::string t = Trimmed(text);
    // An empty edit reads as 0, not as nothing.
    if (t.empty())
        return 0.0;
    try {
        return StrToFloat(StripMoneyText(t, locale), locale);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

std::optional<double> readNonNegativeAmount(const std::string& text,
                                            const platform::LocaleInfo& locale,
                                            bool dropParentheses) {
    std::string s = StripMoneyText(Trimmed(text), locale);
    if (dropParentheses)
        s = StripParentheses(s);
    // Trimmed again because removing the symbols or parentheses can leave blanks at the ends, e.g.
    // "$ 5" becoming " 5".
    s = Trimmed(s);
    if (s.empty())
        return 0.0;
    try {
        const double value = StrToFloat(s, locale);
        if (!std::isfinite(value) || value < 0)
            return std::nullopt;
        return value;
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

std::optional<int> ReadWholeNumber(const std::string& text) {
    const std::string s = Trimmed(text);
    // At most nine characters keep std::stoi inside int: the largest texts accepted are
    // "999999999" and "-99999999".
    if (s.empty() || s.size() > 9)
        return std::nullopt;
    std::size_t i = 0;
    if (s[0] == '+' || s[0] == '-')
        i = 1;
    // A lone "+" or "-" is no number.
    if (i == s.size())
        return std::nullopt;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9')
            return std::nullopt;
    return std::stoi(s);
}

}  // namespace app
