/*
 * Rounds an amount to cents through its decimal text, giving a reference for the engine's binary
 * rounding. Values that cannot be formatted, or that lack three decimals, come back as given.
 */
#include "text_rounding.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace calc_test {

double TextRoundToCents(double amount) {
    if (!std::isfinite(amount)) {
        return amount;
    }
    // A double needs at most 309 integer digits.
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed, 12);
    const char* end = written.ptr;
    const char* point = static_cast<const char*>(std::memchr(text, '.', end - text));
    if (written.ec != std::errc() || point == nullptr || end - point < 4) {
        return amount;
    }
    const char tenthOfCent = point[3];
    const char* cut = point + 3;
    // If only zeros come before the cut, value stays 0.0, so -0.004 gives 0 and not the -0 that
    // reading "-0.00" would give.
    bool onlyZeros = true;
    for (const char* c = text + (text[0] == '-' ? 1 : 0); c < cut; ++c) {
        if (*c != '0' && *c != '.') {
            onlyZeros = false;
            break;
        }
    }
    double value = 0.0;
    if (!onlyZeros) {
        std::from_chars(text, cut, value);
    }
    if (tenthOfCent >= '5') {
        value = amount >= 0 ? value + 0.01 : value - 0.01;
    }
    return value;
}

}  // namespace calc_test
