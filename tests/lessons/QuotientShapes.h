/*
 * Describes division examples as data and checks operands against such a description. Each builder
 * returns a TShape holding the two forms, the kind of quotient, its side of 1 and a closure for
 * the special case, and ExpectShape tests a dividend and divisor against all of them. The forms
 * are checked first, because the later arithmetic relies on positive denominators and a non-zero
 * divisor. The quotient is then computed once and handed to the closure. The header keeps no
 * state, so shapes can be built and checked in any order.
 */
#pragma once
// What a division example looks like to the pupil: the form of dividend and divisor, whether the quotient
// comes out whole, on which side of 1 it lies, and the particular case a recipe is there to exercise.
// The recipe tests and the lesson tests describe their expectations with the same shapes.

#include "arith/MixedNumber.h"
#include "support/MixedNumberPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace QuotientShapes {

// No builder asks for Other, so a malformed operand fails the form check whatever the shape.
enum class TForm { Whole, Proper, Mixed, Other };

// Accepts only one way of writing each number: {4, 0, 1} is whole, but {4, 0, 3}, an unreduced
// 2/4, an improper 5/3 and zero are all Other.
inline TForm FormOf(const TMixedNumber& X) {
    if (X.Num == 0) return X.Whole >= 1 && X.Den == 1 ? TForm::Whole : TForm::Other;
    if (X.Num < 0 || X.Num >= X.Den || X.Den < 2 || Gcd(X.Num, X.Den) != 1) return TForm::Other;
    if (X.Whole == 0) return TForm::Proper;
    return X.Whole >= 1 ? TForm::Mixed : TForm::Other;
}

// Any switches the corresponding check in ExpectShape off.
enum class TWholeness { Any, Whole, NotWhole };
// Both sides are strict, so a quotient of exactly 1 is on neither.
enum class TSide { Any, BelowOne, AboveOne };

// The checks take Q.Num == 0 to mean a whole quotient and Q.Whole to be its integer part, so the
// result is normalised in place before anyone reads it.
inline TMixedNumber QuotientOf(const TMixedNumber& A, const TMixedNumber& B) {
    TMixedNumber Q = DivideMixed(A, B);
    NormalizeMixed(Q, Q);
    return Q;
}

inline std::int32_t I(const TMixedNumber& X) {
    return ImproperNumerator(X);
}

// The quotient as the pupil writes it before cancelling: IA * B.d / (A.d * IB) is in lowest terms.
inline bool NeedsNoReduction(const TMixedNumber& A, const TMixedNumber& B) {
    // For 2/3 : 5/7 this compares 14 with 15 and holds; for 2/3 : 4/5 it compares 10 with 12,
    // which share 2, and fails.
    return Gcd(I(A) * B.Den, A.Den * I(B)) == 1;
}

using TFeature = std::function<bool(const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber& Q)>;

// The builders fill this by position, so the order of the members matters. Avoided comes last and
// has an initialiser, which lets shapes without whole numbers leave it out.
struct TShape {
    std::string Name;
    TForm Dividend = TForm::Proper, Divisor = TForm::Proper;
    TWholeness Quotient = TWholeness::Any;
    TSide Side = TSide::Any;
    TFeature Feature;                    // the case the example exercises; empty means nothing further
    std::vector<std::int32_t> Avoided{}; // the example's whole numbers must not be among these
};

inline TSide SideOf(bool BelowOne) {
    return BelowOne ? TSide::BelowOne : TSide::AboveOne;
}

// Every check a division example of the given shape must pass, the lesson contract included.
inline void ExpectShape(const TShape& Shape, const TMixedNumber& A, const TMixedNumber& B) {
    // Adds the shape's name and both operands to every failure reported below, including those
    // without a message of their own.
    SCOPED_TRACE(testing::Message() << Shape.Name << ": " << A << " : " << B);
    // The ASSERT checks leave this function at once, so nothing is computed from malformed
    // operands. They end only this function; a caller's loop goes on with its next example.
    ASSERT_EQ(FormOf(A), Shape.Dividend) << "dividend form";
    ASSERT_EQ(FormOf(B), Shape.Divisor) << "divisor form";
    // Must come before QuotientOf, which divides by B.
    ASSERT_GT(I(B), 0) << "zero divisor";
    const TMixedNumber Q = QuotientOf(A, B);
    for (std::int32_t Field : {Q.Whole, Q.Num, Q.Den}) {
        EXPECT_GE(Field, 0);
        EXPECT_LE(Field, 999) << "the answer does not fit the fields";
    }
    if (Shape.Quotient == TWholeness::Whole) {
        EXPECT_EQ(Q.Num, 0) << "quotient not whole: " << Q;
    }
    if (Shape.Quotient == TWholeness::NotWhole) {
        EXPECT_NE(Q.Num, 0) << "whole quotient: " << Q;
    }
    // Compares the quotient with 1 in whole numbers, by cross-multiplying. For 2/3 : 3/4 it is 8
    // against 9, so the quotient is below 1.
    const std::int32_t Left = I(A) * B.Den, Right = A.Den * I(B);
    if (Shape.Side == TSide::BelowOne) {
        EXPECT_LT(Left, Right) << "quotient not below 1";
    }
    if (Shape.Side == TSide::AboveOne) {
        EXPECT_GT(Left, Right) << "quotient not above 1";
    }
    // Calling an empty std::function would throw, and FractionsToWhole leaves its feature empty.
    if (Shape.Feature) {
        EXPECT_TRUE(Shape.Feature(A, B, Q)) << "quotient " << Q;
    }
    for (const TMixedNumber* X : {&A, &B}) {
        // After the form checks a zero numerator means a whole number. The whole part of a mixed
        // number is not compared with the avoided ones.
        if (X->Num != 0) continue;
        EXPECT_EQ(std::count(Shape.Avoided.begin(), Shape.Avoided.end(), X->Whole), 0)
            << "avoided whole number " << X->Whole;
    }
}

// The shapes of the recipes, by what each one is there to show.

inline TShape Wholes(bool DividendGreater, int Rule /* 0 none, 1 common, 2 coprime */,
                     std::vector<std::int32_t> Avoided = {}) {
    // The closure outlives this call, so it captures the parameters by value. Asking for a
    // quotient that is not whole also rules out pairs such as 6 : 3.
    return {"whole by whole",
            TForm::Whole,
            TForm::Whole,
            TWholeness::NotWhole,
            TSide::Any,
            [=](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                const std::int32_t g = Gcd(A.Whole, B.Whole);
                const bool Ordered = DividendGreater ? A.Whole > B.Whole : A.Whole < B.Whole;
                // Each rule counts only when it is selected; with 0 both conditions pass. 4 : 6
                // has g = 2, so it satisfies rule 1 and fails rule 2. Equal numbers fail in either
                // order.
                return Ordered && B.Whole <= 6 && (Rule != 1 || g > 1) && (Rule != 2 || g == 1);
            },
            Avoided};
}

inline TShape NoCancel(bool BelowOne) {
    return {"no cancellation",
            TForm::Proper,
            TForm::Proper,
            TWholeness::NotWhole,
            SideOf(BelowOne),
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                return NeedsNoReduction(A, B);
            }};
}

// Turning the divisor over puts the two equal numbers into the denominator together, so they do
// not cancel: 2/5 : 5/7 is 14/25.
inline TShape DenominatorIsNumerator(bool BelowOne) {
    return {"dividend's denominator is the divisor's numerator",
            TForm::Proper,
            TForm::Proper,
            TWholeness::NotWhole,
            SideOf(BelowOne),
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                return A.Den == B.Num && NeedsNoReduction(A, B);
            }};
}

// Here the equal numbers meet in the numerator and again do not cancel: 3/5 : 2/3 is 9/10.
inline TShape NumeratorIsDenominator(bool BelowOne) {
    return {"dividend's numerator is the divisor's denominator",
            TForm::Proper,
            TForm::Proper,
            TWholeness::NotWhole,
            SideOf(BelowOne),
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                return A.Num == B.Den && NeedsNoReduction(A, B);
            }};
}

// Equal denominators cancel, which leaves the quotient of the numerators: 2/7 : 3/7 is 2/3.
inline TShape SameDenominators(bool BelowOne) {
    return {"equal denominators",
            TForm::Proper,
            TForm::Proper,
            TWholeness::NotWhole,
            SideOf(BelowOne),
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) { return A.Den == B.Den; }};
}

// Equal numerators cancel and leave the denominators in reverse order: 3/5 : 3/7 is 7/5.
inline TShape SameNumerators(bool BelowOne) {
    return {"equal numerators",
            TForm::Proper,
            TForm::Proper,
            TWholeness::NotWhole,
            SideOf(BelowOne),
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) { return A.Num == B.Num; }};
}

inline TShape DenominatorsShareFactor(bool BelowOne) {
    return {"denominators share a factor",
            TForm::Proper,
            TForm::Proper,
            TWholeness::NotWhole,
            SideOf(BelowOne),
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                // Equal denominators are a shape of their own and are excluded, but one may divide
                // the other, as in thirds by sixths.
                return A.Den != B.Den && Gcd(A.Den, B.Den) > 1;
            }};
}

// The quotient may come out whole here: 4/5 : 2/5 shares 2 between the numerators and gives 2.
inline TShape NumeratorsShareFactor(bool BelowOne) {
    return {"numerators share a factor",
            TForm::Proper,
            TForm::Proper,
            TWholeness::Any,
            SideOf(BelowOne),
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                return A.Num != B.Num && Gcd(A.Num, B.Num) > 1;
            }};
}

// In a division the numerators cancel with each other and so do the denominators, unlike the cross
// pairs of a product. 4/9 : 2/3 has gcds 2 and 3. It reads Num directly, so it is meant for proper
// fractions only.
inline bool BothPairsCancel(const TMixedNumber& A, const TMixedNumber& B) {
    return Gcd(A.Num, B.Num) > 1 && Gcd(A.Den, B.Den) > 1;
}

// Takes the side itself instead of a bool, so a caller can also leave it open with Any.
inline TShape TwoCancels(TSide Side) {
    return {"two cancellations",
            TForm::Proper,
            TForm::Proper,
            TWholeness::NotWhole,
            Side,
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                return BothPairsCancel(A, B);
            }};
}

inline TShape TwoCancelsToWhole() {
    return {"two cancellations to a whole quotient",
            TForm::Proper,
            TForm::Proper,
            TWholeness::Whole,
            TSide::AboveOne,
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                return BothPairsCancel(A, B);
            }};
}

inline TShape FractionByWhole(bool Share, std::vector<std::int32_t> Avoided = {}) {
    return {"fraction by whole",
            TForm::Proper,
            TForm::Whole,
            TWholeness::NotWhole,
            TSide::BelowOne,
            [=](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                // Comparing with Share checks both directions: 4/5 : 2 fits only when Share is
                // true, 3/5 : 2 only when it is false.
                return B.Whole >= 2 && B.Whole <= 6 && (Gcd(B.Whole, A.Num) > 1) == Share;
            },
            Avoided};
}

inline TShape MixedByWhole(bool MixedDividend, int Order /* 0 none, -1 smaller, 1 larger */, bool Share,
                           std::vector<std::int32_t> Avoided = {}) {
    return {"fraction or mixed number by whole",
            MixedDividend ? TForm::Mixed : TForm::Proper,
            TForm::Whole,
            TWholeness::NotWhole,
            TSide::Any,
            [=](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                // Order compares whole parts, and equal ones fail both non-zero orders. A proper
                // dividend has whole part 0, so it can never satisfy Order 1.
                const bool Ordered = Order == 0 || (Order < 0 ? A.Whole < B.Whole : A.Whole > B.Whole);
                return B.Whole >= 2 && B.Whole <= 6 && A.Whole <= 6 && Ordered &&
                       (Gcd(B.Whole, I(A)) > 1) == Share;
            },
            Avoided};
}

// With a fraction in lowest terms the quotient is whole exactly when the numerator divides the
// dividend: 4 : 2/3 is 6.
inline TShape WholeByFractionToWhole(std::vector<std::int32_t> Avoided = {}) {
    return {"whole by fraction, whole quotient",
            TForm::Whole,
            TForm::Proper,
            TWholeness::Whole,
            TSide::AboveOne,
            [](const TMixedNumber& A, const TMixedNumber&, const TMixedNumber&) { return A.Whole <= 6; },
            Avoided};
}

inline TShape WholeByFraction(std::vector<std::int32_t> Avoided = {}) {
    return {"whole by fraction",
            TForm::Whole,
            TForm::Proper,
            TWholeness::NotWhole,
            TSide::AboveOne,
            [](const TMixedNumber& A, const TMixedNumber&, const TMixedNumber&) { return A.Whole <= 6; },
            Avoided};
}

// The only four examples of a whole number by a mixed number with a whole quotient.
inline bool IsOneOfTheFourWholeByMixed(const TMixedNumber& A, const TMixedNumber& B) {
    // Each row holds the dividend, then the divisor. The quotients are 3, 4, 3 and 5; the first
    // row is 4 : 4/3 = 3.
    const TMixedNumber Four[4][2] = {
        {{4, 0, 1}, {1, 1, 3}}, {{5, 0, 1}, {1, 1, 4}}, {{5, 0, 1}, {1, 2, 3}}, {{6, 0, 1}, {1, 1, 5}}};
    for (const auto& Pair : Four)
        if (A == Pair[0] && B == Pair[1]) return true;
    return false;
}

// ExpectShape still checks that the quotient is whole, independently of the table, so a mistyped
// row would not pass unnoticed.
inline TShape WholeByMixedToWhole(std::vector<std::int32_t> Avoided = {}) {
    return {"whole by mixed, whole quotient",
            TForm::Whole,
            TForm::Mixed,
            TWholeness::Whole,
            TSide::AboveOne,
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                return IsOneOfTheFourWholeByMixed(A, B);
            },
            Avoided};
}

inline TShape WholeByMixed(TSide Side, std::vector<std::int32_t> Avoided = {}) {
    return {"whole by mixed",
            TForm::Whole,
            TForm::Mixed,
            TWholeness::NotWhole,
            Side,
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                // The limit applies to the divisor's improper numerator, not its whole part: 3 2/3
                // counts as 11.
                return A.Whole <= 6 && I(B) <= 22;
            },
            Avoided};
}

// The forms, the whole quotient and the side say everything here, as in 3/4 : 3/8 = 2.
inline TShape FractionsToWhole() {
    return {"two fractions, whole quotient",
            TForm::Proper,
            TForm::Proper,
            TWholeness::Whole,
            TSide::AboveOne,
            nullptr};
}

// Greater refers to the dividend, and a greater dividend means a quotient above 1, hence the
// negation.
inline TShape FractionsByQuotient(bool Greater) {
    return {"two fractions, fractional quotient",
            TForm::Proper,
            TForm::Proper,
            TWholeness::NotWhole,
            SideOf(!Greater),
            [](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                const bool TwoUnits = A.Num == 1 && B.Num == 1;
                // Rules out examples such as 1/7 : 3/7, where one numerator is 1 and the
                // denominators are equal. Two unit fractions are excluded whatever their
                // denominators.
                const bool UnitOverSameDenominator = (A.Num == 1 || B.Num == 1) && A.Den == B.Den;
                return !TwoUnits && !UnitOverSameDenominator;
            }};
}

inline TShape FractionByMixed(bool Cancel) {
    return {"fraction by mixed",
            TForm::Proper,
            TForm::Mixed,
            TWholeness::NotWhole,
            TSide::BelowOne,
            [=](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber&) {
                // Checks both places where a factor can cancel, using the divisor's improper
                // numerator. 3/4 : 1 1/2 cancels twice: 4 with 2, and 3 with 3.
                const bool Cancels = Gcd(A.Den, B.Den) > 1 || Gcd(A.Num, I(B)) > 1;
                return A.Den != B.Den && Cancels == Cancel;
            }};
}

// For example 2 1/2 : 5/6, which is 5/2 * 6/5 = 3.
inline TShape MixedByFractionToWhole() {
    return {"mixed by fraction, whole quotient",
            TForm::Mixed,
            TForm::Proper,
            TWholeness::Whole,
            TSide::AboveOne,
            [](const TMixedNumber& A, const TMixedNumber&, const TMixedNumber&) { return A.Whole <= 5; }};
}

inline TShape MixedByFraction() {
    return {"mixed by fraction",
            TForm::Mixed,
            TForm::Proper,
            TWholeness::NotWhole,
            TSide::AboveOne,
            [](const TMixedNumber& A, const TMixedNumber&, const TMixedNumber&) { return A.Whole <= 5; }};
}

inline TShape MixedPair(bool CoprimeFirst, int Rule /* 0 none, 2 at least two, -1 below one */, bool Cancel) {
    return {"two mixed numbers",
            TForm::Mixed,
            TForm::Mixed,
            TWholeness::NotWhole,
            Rule < 0 ? TSide::BelowOne : (Rule == 2 ? TSide::AboveOne : TSide::Any),
            [=](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber& Q) {
                const bool Cancels = Gcd(A.Den, B.Den) > 1 || Gcd(I(A), I(B)) > 1;
                // Rule 2 asks for more than the side does: a quotient of 1 1/4 is above 1 but
                // fails here.
                const bool RuleHolds = Rule == 0 || (Rule < 0 ? Q.Whole == 0 : Q.Whole >= 2);
                // With CoprimeFirst and Cancel both set, the common factor has to come from the
                // improper numerators. 2 1/4 : 1 1/5 is such a pair: 4 and 5 are coprime, 9 and 6
                // share 3.
                return RuleHolds && Cancels == Cancel && (!CoprimeFirst || Gcd(A.Den, B.Den) == 1) &&
                       A.Whole <= 5 && B.Whole <= 5;
            }};
}

inline TShape MixedToWhole(bool EvenRun) {
    return {"two mixed numbers, whole quotient",
            TForm::Mixed,
            TForm::Mixed,
            TWholeness::Whole,
            TSide::AboveOne,
            [=](const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber& Q) {
                // Detects a quotient that can be read off the whole parts or the denominators
                // alone; both divisions truncate. For 5 1/2 : 2 3/4 = 2, 5 / 2 already gives 2, so
                // EvenRun rejects it. For 4 1/2 : 1 1/2 = 3 they give 4 and 1, so it passes. The
                // form check keeps both divisors above zero.
                const bool ByParts = A.Whole / B.Whole == Q.Whole || B.Den / A.Den == Q.Whole;
                return Q.Whole >= 2 && !(EvenRun && ByParts) && A.Whole <= 5 && B.Whole <= 5;
            }};
}

} // namespace QuotientShapes
