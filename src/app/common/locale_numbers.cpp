/*
 * Converts numbers to and from texts. The formatters build on snprintf's "%.*f" and add comma
 * grouping or padding. StrToFloat checks a locale-written number character by character while
 * rewriting it into the form strtod reads. ParseLocaleFloat first swaps "." and "," to match the
 * locale. FloatToStr builds the general format from the 15 significant digits that "%.14e"
 * produces. A parse failure throws ConversionError carrying the user's own text.
 */
#include "app/common/locale_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text_compare.h"

namespace app {
namespace {

std::string fixed(double number, int decimals) {
    if (decimals < 0)
        decimals = 0;
    // The first call only measures the length. The second call's buffer size counts the terminator
    // that std::string keeps after its characters.
    const int n = std::snprintf(nullptr, 0, "%.*f", decimals, number);
    std::string out(static_cast<std::size_t>(n), '\0');
    std::snprintf(out.data(), out.size() + 1, "%.*f", decimals, number);
    return out;
}

std::string padLeft(std::string text, int width) {
    // A text already as wide as `width` or wider is returned whole, never cut.
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

[[noreturn]] void notANumber(const std::string& text) {
    throw ConversionError("'" + text + "' is not a valid floating point value");
}

}  // namespace

std::string FormatCount(double number, int width, int decimals) {
    std::string text = fixed(number, decimals);
    const std::size_t signLength = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t point = text.find('.');
    if (point == std::string::npos)
        point = text.size();
    // Commas go in from the decimal point leftwards, stopping before the sign. For "-1234567.50",
    // signLength is 1 and point is 8. A comma is inserted at 5, giving "-1234,567.50", then at 2,
    // giving "-1,234,567.50".
    for (std::size_t pos = point; pos > signLength + 3; pos -= 3) {
        text.insert(pos - 3, ",");
    }
    return padLeft(text, width);
}

std::string FormatFixed(double number, int width, int decimals) {
    return padLeft(fixed(number, decimals), width);
}

std::string StripMoneyText(const std::string& text, const platform::LocaleInfo& locale) {
    std::string out = platform::replaceAll(text, locale.thousandsSeparator, "");
    return platform::replaceAll(out, locale.currencySymbol, "");
}

std::string StripParentheses(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '(' && c != ')')
            out += c;
    }
    return out;
}

double StrToFloat(const std::string& text, const platform::LocaleInfo& locale) {
    const std::string t = platform::trimBlanks(text);
    // An empty separator would match at zero length at every position, so "." is used instead.
    const std::string& sep =
        locale.decimalSeparator.empty() ? std::string(".") : locale.decimalSeparator;
    // Rewrite into the C form that strtod reads, checking the shape on the way.
    std::string c;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        c += t[i++];
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        c += t[i++];
        digits = true;
    }
    // The locale separator becomes "." in the C form, e.g. "1,5" becomes "1.5" under ",". Digits
    // on one side are enough ("5," or ",5"), but a lone sign or separator has none and throws.
    if (t.compare(i, sep.size(), sep) == 0) {
        c += '.';
        i += sep.size();
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            c += t[i++];
            digits = true;
        }
    }
    if (!digits)
        notANumber(text);
    // An exponent must have at least one digit, so "1e" and "1e+" throw.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            c += t[i++];
        bool expDigits = false;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            c += t[i++];
            expDigits = true;
        }
        if (!expDigits)
            notANumber(text);
    }
    // Anything left over, such as grouping, a currency symbol or a second separator, makes the
    // text invalid.
    if (i != t.size())
        notANumber(text);
    const double value = std::strtod(c.c_str(), nullptr);
    // Overflow such as "1e999" gives infinity and is rejected.
    if (!std::isfinite(value))
        notANumber(text);
    return value;
}

double ParseLocaleFloat(const std::string& text, const platform::LocaleInfo& locale) {
    std::string t = text;
    // Under a "." locale, "1,5" reads as 1.5, but "1,234.5" becomes "1.234.5" and throws. Locales
    // with other separators are left as typed.
    if (locale.decimalSeparator == ".") {
        t = platform::replaceAll(t, ",", ".");
    } else if (locale.decimalSeparator == ",") {
        t = platform::replaceAll(t, ".", ",");
    }
    return StrToFloat(t, locale);
}

std::string FloatToStr(double value, const platform::LocaleInfo& locale) {
    // Both 0 and -0 give "0" before any formatting.
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    char buf[64];
    // The digits keep the leading digit and the 14 after the point, with trailing zeros dropped.
    // 1234.56 gives "1.23456000000000e+03", so the digits are "123456" and the exponent is 3.
    std::snprintf(buf, sizeof buf, "%.14e", value);  // d.dddddddddddddde+XX
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const std::size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const std::string& sep = locale.decimalSeparator;

    std::string out = negative ? "-" : "";
    // Exponents from -5 to 14 are written without an exponent. 1234.56 has whole=4, giving "1234"
    // + sep + "56"; 0.5 has exponent -1, giving "0" + sep + "5". 1e20 and 1e-6 take the "1E20" and
    // "1E-6" form.
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out += "0" + sep + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const auto whole = static_cast<std::size_t>(exponent + 1);
            // When all digits are whole, zeros fill the rest, e.g. 1200 has digits "12" and whole
            // 4, giving "1200".
            if (digits.size() <= whole) {
                out += digits + std::string(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole) + sep + digits.substr(whole);
            }
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1)
        out += sep + digits.substr(1);
    return out + "E" + std::to_string(exponent);
}

}  // namespace app
