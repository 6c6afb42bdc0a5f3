#pragma once
// Exact arithmetic on mixed numbers.
//
// Normal form. A number is in normal form when Num and Den have no common divisor above 1, |Num| < Den,
// and Den = 1 whenever Num = 0. A non-negative value then has 0 <= Num < Den: the whole number n is
// (n, 0, 1) and zero is (0, 0, 1). A negative value carries its sign in both Whole and Num, since the
// whole part is the quotient truncated toward zero: -1/6 is (0, -1, 6), -7/6 is (-1, -1, 6).
//
// Range. The fields are signed 32-bit and nothing here checks for overflow: a product or sum that leaves
// the 32-bit range wraps modulo 2^32 (two's complement), so the result is wrong but never undefined. The
// four operations are exact whenever both operands have improper numerators (Whole * Den + Num) and
// denominators below 2^15 = 32768 in magnitude, for then every product is below 2^30 and every sum of two
// below 2^31. The lessons stay far inside that. NormalizeMixed is exact for every Den >= 1 whose record's
// improper numerator fits.

#include <cstdint>

// Value is Whole + Num / Den.
struct TMixedNumber {
    std::int32_t Whole = 0;
    std::int32_t Num = 0;
    std::int32_t Den = 1;

    friend bool operator==(const TMixedNumber&, const TMixedNumber&) = default;
};

// Whole * Den + Num, wrapping as above.
std::int32_t ImproperNumerator(const TMixedNumber& X);

// Greatest common divisor by repeated subtraction. Both arguments must be at least 1: with a 0 the
// subtraction never ends, with a negative one it runs off the range. Its cost grows with the quotient of
// the arguments (Gcd(1, n) takes n - 1 steps), which the lessons' small numbers keep short.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// The four operations on improper fractions; each reads both operands before it writes, so the result
// may go into either operand's record. The results are not reduced and have Whole = 0; the denominator of
// a sum or difference is the plain product of the two denominators. A quotient by a zero operand comes
// out with Den = 0, which NormalizeMixed does not take.
TMixedNumber AddMixed(const TMixedNumber& X, const TMixedNumber& Y);
TMixedNumber SubtractMixed(const TMixedNumber& X, const TMixedNumber& Y);
TMixedNumber MultiplyMixed(const TMixedNumber& X, const TMixedNumber& Y);
TMixedNumber DivideMixed(const TMixedNumber& X, const TMixedNumber& Y);

// Writes the normal form of Source into Destination; the same record is allowed. Source.Den must not be 0
// (it is divided by). A Den of 1 or less is not reduced: 1 gives (n, 0, 1) at once, and a negative one
// only splits off the whole part, so the result is in normal form only for Den >= 1. The reduction is by
// trial division, up to Source.Den trials, so a large prime denominator costs that many divisions.
void NormalizeMixed(const TMixedNumber& Source, TMixedNumber& Destination);
