#pragma once

// The rounding to the cent done the slow, obvious way: on the amount's 12-decimal text.
// The engine rounds on the double's binary value; the tests hold it to this reference.

namespace calc_test {

// Writes the amount with 12 decimals, keeps the digit of tenths of a cent, cuts after the
// second decimal, reads the text back ("-0.00" as 0) and moves one cent away from zero when
// the kept digit is 5 or more. Infinities and NaN come back unchanged.
double TextRoundToCents(double amount);

}  // namespace calc_test
