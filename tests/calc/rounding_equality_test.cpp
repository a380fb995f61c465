// RoundToCents works on the double's binary value; it must give exactly the double that the
// 12-decimal text algorithm gives, for every amount. Checked here on more than ten million
// amounts: random ones and the families where a digit-based rounding goes wrong.
// DEBT_ROUNDING_ROUNDS=<n> in the environment runs n rounds instead (about 15 amounts each).

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>

#include "calc/rounding.h"
#include "text_rounding.h"

namespace {

class Comparer {
  public:
    void operator()(double amount) {
        ++checked_;
        const double fast = calc::RoundToCents(amount);
        const double text = calc_test::TextRoundToCents(amount);
        const bool same = std::bit_cast<std::uint64_t>(fast) == std::bit_cast<std::uint64_t>(text) ||
                          (std::isnan(fast) && std::isnan(text));
        if (!same && ++mismatches_ <= 10) {
            ADD_FAILURE() << std::hexfloat << "amount " << amount << " (" << std::defaultfloat
                          << std::setprecision(17) << amount << "): " << fast << " instead of "
                          << text;
        }
    }
    std::uint64_t checked() const { return checked_; }
    std::uint64_t mismatches() const { return mismatches_; }

  private:
    std::uint64_t checked_ = 0;
    std::uint64_t mismatches_ = 0;
};

// The amount and its neighbours one unit in the last place below and above.
void WithNeighbours(Comparer& check, double amount) {
    check(amount);
    check(std::nextafter(amount, -std::numeric_limits<double>::infinity()));
    check(std::nextafter(amount, std::numeric_limits<double>::infinity()));
}

std::uint64_t Rounds() {
    if (const char* text = std::getenv("DEBT_ROUNDING_ROUNDS")) {
        return std::strtoull(text, nullptr, 10);
    }
    return 700'000;
}

TEST(RoundToCentsEquality, MatchesTheTextRoundingBitForBit) {
    Comparer check;
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> everyday(-1e6, 1e6);
    std::uniform_real_distribution<double> decade(-15.0, 12.0);
    // Up to 10^12 as amounts: cents below 10^14, thousandths below 10^15.
    std::uniform_int_distribution<std::uint64_t> cents(0, 100'000'000'000'000ull);
    std::uniform_int_distribution<std::uint64_t> thousandths(0, 1'000'000'000'000'000ull);
    const auto sign = [&] { return (random() & 1) != 0 ? -1.0 : 1.0; };

    const std::uint64_t rounds = Rounds();
    for (std::uint64_t i = 0; i < rounds; ++i) {
        check(everyday(random));
        check(sign() * std::pow(10.0, decade(random)));
        // Whole cents, where the cut must not lose a cent to representation error.
        WithNeighbours(check, sign() * static_cast<double>(cents(random)) / 100.0);
        // n.xx5: the tenths-of-a-cent digit decides the step.
        WithNeighbours(check, sign() * static_cast<double>(10 * (cents(random) / 10) + 5) /
                                  1000.0);
        // Half a unit of the 12th decimal below a thousandth: the 12-decimal rounding
        // carries into the digits that are kept.
        WithNeighbours(check,
                       sign() * (static_cast<double>(thousandths(random)) / 1000.0 - 5e-13));
        // Exact ties at the 13th decimal: odd multiples of 2^-13.
        check(sign() * std::ldexp(static_cast<double>((random() >> 11) | 1), -13));
        check(sign() * std::ldexp(static_cast<double>((random() >> 40) | 1), -13));
        // Any finite double at all.
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any)) {
            check(any);
        }
        // 2^46 to 2^53, where the amount in cents no longer fits the double's mantissa.
        const auto mantissa = static_cast<double>((random() >> 11) | (std::uint64_t{1} << 52));
        check(sign() * std::ldexp(mantissa, -static_cast<int>(random() % 7)));
    }

    const double edges[] = {0.0,
                            -0.0,
                            1e-13,
                            -1e-13,
                            0.005,
                            -0.005,
                            0.0049999999999999,
                            0.004999999999,
                            0.115,
                            0.125,
                            2.345,
                            -1.236,
                            1e12,
                            -1e12,
                            999999999999.995,
                            9007199254740991.0,
                            9007199254740992.0,
                            std::ldexp(1.0, 46) + 0.015625,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double edge : edges) {
        WithNeighbours(check, edge);
    }
    EXPECT_EQ(check.mismatches(), 0u);
    RecordProperty("amounts", std::to_string(check.checked()));
}

}  // namespace
