/*
 * Formats amounts as text. DecimalDigits writes the double to 15 significant digits and rounds
 * half away from zero on those digits, and Grouped inserts the thousands separators. FormatAmount
 * joins the parts with the locale's decimal separator. In currency style it then places the symbol
 * and sign by the locale's positive or negative layout code. PadLeft right-aligns a text by its
 * UTF-8 character count.
 */
#include "calc/amount_format.h"

#include <charconv>
#include <cmath>

#include "app/common/utf8_text.h"

namespace calc {

namespace {

// The digits of |value| rounded to `decimals` decimals: integer part and fraction part.
void DecimalDigits(double value, int decimals, std::string& integerPart, std::string& fraction) {
    // Zero, infinity and NaN leave these defaults: "0" and a fraction of `decimals` zeros.
    integerPart = "0";
    fraction.assign(static_cast<std::size_t>(decimals), '0');
    const double magnitude = std::fabs(value);
    if (magnitude == 0 || !std::isfinite(magnitude)) {
        return;
    }
    // 15 significant digits: d.dddddddddddddde[+-]x
    char buf[64];
    // Precision 14 after the point plus the leading digit makes 15 significant digits, so 2.345
    // prints as 2.34500000000000e+00.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    std::string digits;
    const char* p = buf;
    // Collects the mantissa digits without the decimal point and leaves p on the 'e'.
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits += *p;
        }
    }
    int exponent = 0;
    const char* expStart = p + 1;
    // to_chars writes a sign after the 'e', and from_chars does not accept a leading '+', so the
    // plus is skipped.
    if (expStart < res.ptr && *expStart == '+') {
        ++expStart;
    }
    std::from_chars(expStart, static_cast<const char*>(res.ptr), exponent);
    // digits[0] has the place value 10^exponent. Keep the digits down to 10^-decimals.
    const int keep = exponent + 1 + decimals;
    // A negative keep means the value is below a tenth of the last decimal place, so it rounds to
    // zero and the defaults stand.
    if (keep < 0) {
        return;
    }
    std::string kept = digits.substr(0, static_cast<std::size_t>(std::min<int>(keep, 15)));
    // Past 15 digits the text carries no more significant digits, so zeros fill the remaining
    // integer places, as for 1e20.
    if (static_cast<int>(kept.size()) < keep) {
        kept.append(static_cast<std::size_t>(keep) - kept.size(), '0');
    }
    // Only the first dropped digit decides. Because the sign is applied later, this rounds half
    // away from zero.
    const bool roundUp =
        keep < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(keep)] >= '5';
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            kept[static_cast<std::size_t>(i)] += 1;
        } else {
            // All nines carry into a new leading digit: 9.996 at 2 decimals becomes "1000", which
            // splits into "10" and "00".
            kept.insert(kept.begin(), '1');
        }
    }
    // Split: the last `decimals` digits are the fraction.
    if (static_cast<int>(kept.size()) < decimals + 1) {
        // Pads with leading zeros so the integer part keeps at least one digit, e.g. "5" at 2
        // decimals becomes "005".
        kept.insert(0, static_cast<std::size_t>(decimals + 1) - kept.size(), '0');
    }
    integerPart = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    fraction = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    // Strips the leading zeros left by padding, keeping a lone "0".
    const auto firstNonZero = integerPart.find_first_not_of('0');
    integerPart =
        firstNonZero == std::string::npos ? std::string("0") : integerPart.substr(firstNonZero);
}

std::string Grouped(const std::string& integerPart, const std::string& separator) {
    std::string out;
    const std::size_t n = integerPart.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes before each digit that has a multiple of three digits after it, so
        // "1234567" becomes "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) {
            out += separator;
        }
        out += integerPart[i];
    }
    return out;
}

// The Windows negative currency layouts 0..15, with n the number and s the symbol.
std::string NegativeCurrency(const std::string& n, const std::string& s, int layout) {
    switch (layout) {
        case 0:
            return "(" + s + n + ")";
        case 1:
            return "-" + s + n;
        case 2:
            return s + "-" + n;
        case 3:
            return s + n + "-";
        case 4:
            return "(" + n + s + ")";
        case 5:
            return "-" + n + s;
        case 6:
            return n + "-" + s;
        case 7:
            return n + s + "-";
        case 8:
            return "-" + n + " " + s;
        case 9:
            return "-" + s + " " + n;
        case 10:
            return n + " " + s + "-";
        case 11:
            return s + " " + n + "-";
        case 12:
            return s + " -" + n;
        case 13:
            return n + "- " + s;
        case 14:
            return "(" + s + " " + n + ")";
        case 15:
            return "(" + n + " " + s + ")";
        // An unknown layout code falls back to layout 1.
        default:
            return "-" + s + n;
    }
}

std::string PositiveCurrency(const std::string& n, const std::string& s, int layout) {
    switch (layout) {
        case 1:
            return n + s;
        case 2:
            return s + " " + n;
        case 3:
            return n + " " + s;
        // Layout 0 and any unknown code put the symbol directly before the number.
        default:
            return s + n;
    }
}

}  // namespace

std::string FormatAmount(double value, int decimals, bool currencyStyle,
                         const platform::LocaleInfo& locale) {
    // A negative decimal count is treated as 0.
    if (decimals < 0) {
        decimals = 0;
    }
    std::string integerPart;
    std::string fraction;
    DecimalDigits(value, decimals, integerPart, fraction);
    std::string number = Grouped(integerPart, locale.thousandsSeparator);
    if (decimals > 0) {
        number += locale.decimalSeparator;
        number += fraction;
    }
    // A value that rounds to zero prints without a minus sign, so -0.001 at 2 decimals gives
    // "0.00".
    const bool isZero = integerPart == "0" && fraction.find_first_not_of('0') == std::string::npos;
    const bool negative = value < 0 && !isZero;
    if (!currencyStyle) {
        return negative ? "-" + number : number;
    }
    return negative ? NegativeCurrency(number, locale.currencySymbol, locale.negativeCurrencyFormat)
                    : PositiveCurrency(number, locale.currencySymbol, locale.currencyFormat);
}

std::string PadLeft(std::string_view text, int width) {
    const std::size_t length = app::utf8Length(text);
    // A width of 0 or less, or a text already at least that long, is returned unchanged.
    if (width <= 0 || length >= static_cast<std::size_t>(width)) {
        return std::string(text);
    }
    return std::string(static_cast<std::size_t>(width) - length, ' ') + std::string(text);
}

}  // namespace calc
