/*
 * Turns values into the text pieces of JSON and CSV output. Each function stands alone and keeps
 * no state; JsonErrorLine builds its line from JsonString.
 */
#include "calc/output_text.h"

#include <charconv>
#include <cmath>

#include "calc/amount_format.h"

namespace calc {

std::string ShortestNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buf[32];
    // Without a format argument to_chars writes the shortest exact round-trip form; 32 bytes hold
    // the longest, such as -2.2250738585072014e-308.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string JsonString(std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

std::string CsvField(std::string_view text) {
    // Text with no comma, quote or line break goes out as is, unquoted.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string out = "\"";
    for (const char ch : text) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (ch == '"') {
            out += '"';
        }
        out += ch;
    }
    out += '"';
    return out;
}

std::string CsvAmount(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    // A point and no thousands separator, so 1234.5 is written 1234.50 whatever the user's locale.
    platform::LocaleInfo plain;
    plain.decimalSeparator = ".";
    plain.thousandsSeparator.clear();
    return FormatAmount(value, 2, false, plain);
}

std::string JsonErrorLine(std::string_view kind, std::string_view message) {
    return "{\"error\": " + JsonString(kind) + ", \"message\": " + JsonString(message) + "}\n";
}

}  // namespace calc
