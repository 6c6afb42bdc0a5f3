#pragma once
// What a product example looks like to the pupil: the form of each factor and whether the product comes
// out whole, cancels or is already irreducible.

#include "arith/MixedNumber.h"

#include <cstdint>

enum class TFactorForm { Proper, Mixed, Whole, Other };

inline TFactorForm FactorForm(const TMixedNumber& X) {
    if (X.Num == 0) return X.Whole >= 1 && X.Den == 1 ? TFactorForm::Whole : TFactorForm::Other;
    if (X.Num < 0 || X.Num >= X.Den || Gcd(X.Num, X.Den) != 1) return TFactorForm::Other;
    if (X.Whole == 0) return TFactorForm::Proper;
    return X.Whole >= 1 ? TFactorForm::Mixed : TFactorForm::Other;
}

enum class TProduct {
    Whole,       // the product is a whole number
    Cancels,     // not whole, and the unreduced product has a common divisor
    Irreducible, // the unreduced product is already in lowest terms
    NotWhole,    // Cancels or Irreducible
};

// The unreduced product IA * IB / (A.d * B.d) as the pupil would write it before cancelling.
inline TProduct ProductOf(const TMixedNumber& A, const TMixedNumber& B) {
    const std::int32_t Top = ImproperNumerator(A) * ImproperNumerator(B), Bottom = A.Den * B.Den;
    if (Top % Bottom == 0) return TProduct::Whole;
    return Gcd(Top, Bottom) > 1 ? TProduct::Cancels : TProduct::Irreducible;
}

inline bool ProductIs(TProduct Expected, const TMixedNumber& A, const TMixedNumber& B) {
    const TProduct Actual = ProductOf(A, B);
    if (Expected == TProduct::NotWhole) return Actual != TProduct::Whole;
    return Actual == Expected;
}

// The cross pairs of A * B: (IA, B.d) and (A.d, IB), the only places a product of two numbers in lowest
// terms can cancel.
inline std::int32_t FirstCrossGcd(const TMixedNumber& A, const TMixedNumber& B) {
    return Gcd(ImproperNumerator(A), B.Den);
}
inline std::int32_t SecondCrossGcd(const TMixedNumber& A, const TMixedNumber& B) {
    return Gcd(A.Den, ImproperNumerator(B));
}
