#pragma once
// Terms the addition and subtraction lessons share: how two fractional parts compare, how two
// denominators relate, and the numerator of a sum or difference over the least common denominator.
// Only the fractional parts (Num / Den) take part; whole parts never count here.

#include "arith/MixedNumber.h"

#include <cstdint>

// The cases a sum or difference of two fractions shows, as the recipes that take more than one of them are
// asked for. Each recipe says what exactly it demands (for instance what a sum of exactly 1 counts as).
enum class TNumerators {
    Equal,     // B's numerator is A's
    Different, // B's numerator is drawn
};

enum class TCarry {
    Without, // the fractions add up to less than 1
    With,    // the fractions add up to more than 1
};

enum class TBorrow {
    Without, // A's fraction is the larger: A - B needs no unit of A's whole part
    With,    // A's fraction is the smaller
};

enum class TReduction {
    Any,      // the result may reduce or not
    Required, // the result must reduce
};

enum class TDenominatorRelation {
    Equal,
    Coprime,       // gcd 1
    Multiple,      // one divides the other
    CommonDivisor, // gcd above 1 and neither divides the other: the lcm lies strictly between max(a, b) and a
                   // * b
};

inline TDenominatorRelation DenominatorRelation(std::int32_t a, std::int32_t b) {
    if (a == b) return TDenominatorRelation::Equal;
    const std::int32_t g = Gcd(a, b);
    if (g == 1) return TDenominatorRelation::Coprime;
    if (g == a || g == b) return TDenominatorRelation::Multiple;
    return TDenominatorRelation::CommonDivisor;
}

inline std::int32_t Lcm(std::int32_t a, std::int32_t b) {
    return a * b / Gcd(a, b);
}

// Sign of (A's fraction + B's fraction) - 1: negative when they add up to less than 1.
inline int CompareFractionSumWithOne(const TMixedNumber& A, const TMixedNumber& B) {
    const std::int32_t Sum = A.Num * B.Den + B.Num * A.Den, One = A.Den * B.Den;
    return Sum < One ? -1 : (Sum > One ? 1 : 0);
}

// A's fraction exceeds B's; when it does not, the subtraction A - B needs a borrow.
inline bool FractionExceeds(const TMixedNumber& A, const TMixedNumber& B) {
    return A.Num * B.Den > B.Num * A.Den;
}

// N of the sum's fractional part N / lcm(A.Den, B.Den), before reduction.
inline std::int32_t LcdNumeratorOfSum(const TMixedNumber& A, const TMixedNumber& B) {
    const std::int32_t C = Lcm(A.Den, B.Den);
    return C / A.Den * A.Num + C / B.Den * B.Num;
}

// The sum reduces when its numerator over the least common denominator shares a divisor with that
// denominator, as 1/6 + 2/15 = 9/30 does.
inline bool SumReduces(const TMixedNumber& A, const TMixedNumber& B) {
    return Gcd(LcdNumeratorOfSum(A, B), Lcm(A.Den, B.Den)) > 1;
}

// The sum's fraction in lowest terms has a denominator below both of the operands'.
inline bool SumReducesBelowBothDenominators(const TMixedNumber& A, const TMixedNumber& B) {
    const std::int32_t g = Gcd(A.Num * B.Den + B.Num * A.Den, A.Den * B.Den);
    return g > A.Den && g > B.Den;
}

// N of the difference's fractional part N / lcm(A.Den, B.Den), before reduction; with a borrow one unit of
// A's whole part joins A's fraction first.
inline std::int32_t LcdNumeratorOfDifference(const TMixedNumber& A, const TMixedNumber& B, bool Borrow) {
    const std::int32_t C = Lcm(A.Den, B.Den);
    return C / A.Den * (A.Num + (Borrow ? A.Den : 0)) - C / B.Den * B.Num;
}

// The difference A - B reduces when its numerator over the least common denominator shares a divisor with
// that denominator. Borrow must say whether A's fraction is the smaller one, and the two fractions must
// differ, so that the numerator is positive (the subtractive Gcd never ends on 0).
inline bool DifferenceReduces(const TMixedNumber& A, const TMixedNumber& B, bool Borrow) {
    return Gcd(LcdNumeratorOfDifference(A, B, Borrow), Lcm(A.Den, B.Den)) > 1;
}
