#include "calc/rounding.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace calc {

namespace {

constexpr std::uint64_t kTwoTo53 = std::uint64_t{1} << 53;

// The double nearest to hundredths / 100 (ties to even), as reading the text "I.ff" back
// gives it. Below 2^53 both operands of the division are exact and the quotient is rounded
// once; above, the mantissa is found by integer division.
double HundredthsToDouble(std::uint64_t hundredths) {
    if (hundredths < kTwoTo53) {
        return static_cast<double>(hundredths) / 100.0;
    }
    // 2^k <= hundredths / 100 < 2^(k+1), with 46 <= k <= 52 for amounts below 2^53; the
    // mantissa is hundredths x 2^(52-k) / 100, rounded to nearest even.
    const std::uint64_t whole = hundredths / 100;
    const std::uint64_t cents = hundredths % 100;
    const int k = 63 - std::countl_zero(whole);
    const int up = 52 - k;
    std::uint64_t mantissa = (whole << up) + (cents << up) / 100;
    const std::uint64_t rest = (cents << up) % 100;
    if (rest > 50 || (rest == 50 && (mantissa & 1) != 0)) {
        ++mantissa;
    }
    return std::ldexp(static_cast<double>(mantissa), k - 52);
}

// Per shift s (0..63), the smallest fraction f of 2^s at which the 12-decimal rounding of
// f / 2^s carries: 2^s - floor(2^s / 2e9), the whole numbers L = 2^s - f with L x 2e9 <= 2^s.
// (For s below 31 it is 2^s itself, which no fraction reaches.)
constexpr std::array<std::uint64_t, 64> kCarryFrom = [] {
    std::array<std::uint64_t, 64> t{};
    for (std::size_t s = 0; s < t.size(); ++s) {
        const std::uint64_t one = std::uint64_t{1} << s;
        t[s] = one - one / 2'000'000'000u;
    }
    return t;
}();

// The magnitude of the amount in whole thousandths (the text's three decimals), after it
// was first rounded to 12 decimals: floor(round12(|amount|) x 1000). `amount` is finite
// and |amount| below 2^53, i.e. mantissa x 2^-shift with shift >= 0.
std::uint64_t Thousandths(std::uint64_t mantissa, int shift) {
    if (shift >= 64) {
        // |amount| < 2^53 x 2^-64 = 2^-11, well below a thousandth even after rounding.
        return 0;
    }
    // |amount| x 1000 = scaled / 2^shift exactly; scaled < 2^53 x 1000 < 2^63.
    const std::uint64_t scaled = mantissa * 1000;
    std::uint64_t whole = scaled >> shift;
    const std::uint64_t one = std::uint64_t{1} << shift;
    const std::uint64_t fraction = scaled & (one - 1);  // the fraction is fraction / one
    // Rounding to 12 decimals rounds the remaining nine digits to the nearest whole; it
    // carries into the next thousandth when fraction / one >= 1 - 0.5e-9, that is when
    // (one - fraction) x 2e9 <= one. (Whether a tie carries does not matter: a double that
    // lies exactly halfway at the 13th decimal is an odd multiple of 2^-13, and none lies
    // half a unit below a thousandth.)
    if (fraction >= kCarryFrom[static_cast<std::size_t>(shift)]) {
        ++whole;
    }
    return whole;
}

}  // namespace

double RoundToCents(double amount) {
    // The text algorithm (write with 12 decimals, keep the digit of tenths of a cent, cut
    // after the second decimal, read back, step a cent away from zero on 5 or more), done
    // on the double's exact binary value with integers.
    const auto bits = std::bit_cast<std::uint64_t>(amount);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0x7FF) {
        return amount;  // infinity or NaN
    }
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // subnormal
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (exponent > 0) {
        return amount;  // 2^53 or more: a whole number, its text reads back as itself
    }
    const std::uint64_t thousandths = Thousandths(mantissa, -exponent);
    const std::uint64_t hundredths = thousandths / 10;
    const auto tenthOfCent = static_cast<unsigned>(thousandths % 10);

    const double magnitude = HundredthsToDouble(hundredths);
    // "-0.00" reads back as zero, not negative zero: 0 - 0 is +0.
    const double value = negative ? 0.0 - magnitude : magnitude;
    // One cent away from zero when the dropped digit is 5 or more. Chosen from a table, as
    // the digit is as good as random and a branch on it would be mispredicted half the time;
    // adding 0 leaves the value as it is, and subtracting 0.01 is adding -0.01.
    static constexpr double kStep[2][2] = {{0.0, 0.01}, {0.0, -0.01}};
    return value + kStep[amount < 0 ? 1 : 0][tenthOfCent >= 5 ? 1 : 0];
}

double Power(double x, double y) {
    if (y == 0) {
        return 1.0;
    }
    if (x == 0) {
        return 0.0;
    }
    if (y == 1) {
        return x;
    }
    return std::exp(y * std::log(x));
}

double RoundHalfEven(double value) {
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(value);
}

}  // namespace calc
