/*
 * Draws operand pairs for multiplication examples, each recipe holding the pair to one pattern of
 * cancellation. A recipe repeats an attempt in Gen.A and Gen.B until its own tests pass, asks the
 * caller's ExtraTest last and returns with the accepted pair in place. Operands are normalised, so
 * a factor can cancel only crosswise, between one numerator and the other denominator; the Gcd
 * tests measure just that, with the improper numerator for mixed numbers. Norm may shrink a
 * numerator or denominator that was chosen for its factors, which is why tests made before it are
 * repeated afterwards. Norm also moves whole units into Whole, so a recipe that can draw an
 * improper fraction must clear Whole before each attempt.
 */
#include "lessons/MultiplicationRecipes.h"

#include "lessons/LessonContract.h"

#include <cstdint>

namespace MultiplicationRecipes {

namespace {

// One attempt of MulNoCancel and MulProperPair: B's denominator range shrinks with A's so that the
// denominators' product rarely exceeds 150.
void DrawProperPair(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    Gen.DrawFraction(A, 20, 2);
    // The bound is only approximate: A.Den = 10 gives B.Den 2..16, and 10 * 16 = 160 is left for
    // ProperPairTooLarge to refuse. A small A.Den opens a wide range, up to 76 for A.Den = 2,
    // hence the separate limit on B.Den there.
    Gen.DrawFraction(B, 150 / A.Den, 2);
}

bool ProperPairTooLarge(const TGenerator& Gen) {
    const TMixedNumber& A = Gen.A;
    const TMixedNumber& B = Gen.B;
    return B.Den >= 22 || A.Den * B.Den > 150 || A.Num * B.Num > 150;
}

// The draws of both TwoCancels recipes, up to their first test after CompleteCrossPair.
void DrawTwoCancels(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Num = Gen.Random(18) + 4;
        B.Den = Gen.Random(16) + 6;
        // Tested before the other two values are drawn, so a hopeless pair costs no further draws.
        if (Gcd(B.Den, A.Num) <= 1) continue;
        CompleteCrossPair(Gen);
        // Both cross pairs must share a factor after the norm. Numerator 8 and denominator 12
        // share 4, but if A is completed to 8/16 it becomes 1/2 and the factor is lost.
        if (Gcd(B.Den, A.Num) <= 1 || Gcd(A.Den, B.Num) <= 1) continue;
        return;
    }
}

bool SomeCancellationIsDivisible(const TGenerator& Gen) {
    const TMixedNumber& A = Gen.A;
    const TMixedNumber& B = Gen.B;
    // True when in at least one cross pair one number divides the other. In 4/5 · 5/12 the Gcd of
    // 12 and 4 is 4 itself, so it is true; in 8/15 · 9/20 the divisors are 4 and 3, and neither
    // equals a member of its pair.
    const std::int32_t g1 = Gcd(B.Den, A.Num), g2 = Gcd(A.Den, B.Num);
    return g1 == B.Den || g1 == A.Num || g2 == A.Den || g2 == B.Num;
}

// One attempt of MulByWholeShared and MulByWholeCoprime; MulMixedByWhole makes it on a mixed number whose
// whole part is already drawn. Returns the common divisor of A.Den and the whole number.
std::int32_t DrawFractionAndWhole(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    // DrawFraction keeps A.Whole, which is what lets MulMixedByWhole share this attempt.
    Gen.DrawFraction(A, 20, 2);
    B.Whole = Gen.Random(5) + 2;
    // The whole number can cancel only against A.Den. This holds for a mixed A too, because its
    // improper numerator shares no divisor with A.Den once the fraction is in lowest terms.
    return Gcd(A.Den, B.Whole);
}

// Neither may divide the other, or the product would be whole or the whole number would cancel away.
bool SharedAttemptRejected(const TGenerator& Gen, std::int32_t g, bool MustShare) {
    const TMixedNumber& A = Gen.A;
    const TMixedNumber& B = Gen.B;
    // 3/4 · 6 has g = 2 and passes. 3/4 · 2 has g = 2 = B.Whole and 2/3 · 6 has g = 3 = A.Den, so
    // both are refused. Without MustShare a pair with g = 1 passes as well.
    return g == B.Whole || g == A.Den || (MustShare && g <= 1);
}

// The draws of MulMixedByFractionToWhole and MulMixedByFractionPartial: B's numerator a multiple of A's
// denominator and A's numerator a multiple of B's denominator before both are normalised.
void DrawMixedByFractionMultiples(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    // Example: A.Den = 4, B = 12/15 = 4/5, then A.Num = 3 * 5 gives 15/4 = 3 3/4, and the product
    // is 3.
    A.Den = Gen.Random(20) + 2;
    TRejectionLoop Inner;
    do {
        B.Num = (Gen.Random(10) + 1) * A.Den;
        // B.Den is drawn above B.Num, so B stays a proper fraction and its Whole stays 0 through
        // the repeats.
        B.Den = Gen.Random(20) + B.Num + 1;
        Norm(B);
    } while (Gen.DrawAgainIf(Inner, B.Den >= 22));
    // Uses B.Den as the norm left it, so this must follow the inner loop. A can come out whole or
    // below 1 here; the callers refuse that with MixedOperandOutOfRange.
    A.Num = (Gen.Random(10) + 1) * B.Den;
    Norm(A);
}

// A is a mixed number with whole part 1..5; the tests come in this order so that no Gcd sees a zero.
bool MixedOperandOutOfRange(const TMixedNumber& X) {
    return X.Num <= 0 || X.Den <= 1 || X.Whole <= 0 || X.Whole >= 6;
}

// The shared draws of MulMixedNoCancel and MulMixedCancel: a mixed B with whole part 1..5, then a mixed A
// whose ranges keep the improper numerators' product small.
void DrawMixedPair(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        // A rejected A has left units in Whole, and Norm would add the next ones to them.
        A.Whole = 0;
        TRejectionLoop Inner;
        do {
            B.Whole = 0;
            B.Den = Gen.Random(20) + 2;
            B.Num = Gen.Random(20) + 1;
            Norm(B);
        } while (Gen.DrawAgainIf(Inner, B.Whole <= 0 || B.Num <= 0 || B.Whole >= 6));
        // For B = 2 1/3 this gives A.Den 2..44 and A.Num 1..130. B.Num is the numerator of the
        // fractional part only, so the ranges do not bound the improper product; both callers test
        // it against 200.
        A.Den = Gen.Random(130 / B.Den) + 2;
        A.Num = Gen.Random(130 / B.Num) + 1;
        Norm(A);
        if (MixedOperandOutOfRange(A)) continue;
        return;
    }
}

} // namespace

void MulNoCancel(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    // Clearing the whole parts once is enough: DrawProperPair draws proper fractions, and their
    // norm adds nothing to Whole.
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        DrawProperPair(Gen);
        // With both cross divisors equal to 1 the product of numerators over the product of
        // denominators is already in lowest terms, as in 3/8 · 5/7 = 15/56.
        if (ProperPairTooLarge(Gen) || B.Den == A.Den || A.Num == B.Num || Gcd(B.Den, A.Num) != 1 ||
            Gcd(A.Den, B.Num) != 1)
            continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulProperPair(TGenerator& Gen, bool MustCancel, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        DrawProperPair(Gen);
        if (ProperPairTooLarge(Gen)) continue;
        // One cancelling cross pair is enough. Without MustCancel any pair within the size limits
        // goes on to the caller's test.
        if (MustCancel && Gcd(B.Den, A.Num) <= 1 && Gcd(A.Den, B.Num) <= 1) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulSameNumerators(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        // B takes A's numerator over a denominator that may be smaller, so a rejected attempt can
        // leave a whole part in B.
        B.Whole = 0;
        TRejectionLoop Inner;
        do {
            A.Whole = 0;
            Gen.DrawFraction(A, 20, 3, TNumeratorRange::AtLeastTwo);
        } while (Gen.DrawAgainIf(Inner, A.Num <= 1));
        B.Den = Gen.Random(150 / A.Den) + 2;
        B.Num = A.Num;
        Norm(B);
        // B.Num no longer equal to A.Num means that B.Den shared a divisor with A.Num or was not above it.
        if (B.Den >= 22 || A.Den * B.Den > 150 || A.Num * B.Num > 150 || B.Den == A.Den || B.Num != A.Num)
            continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulSameDenominators(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        B.Whole = 0;
        TRejectionLoop Inner;
        do {
            A.Whole = 0;
            Gen.DrawFraction(A, 18, 3, TNumeratorRange::AtLeastTwo);
        } while (Gen.DrawAgainIf(Inner, A.Den <= 2));
        Gen.DrawFractionOver(B, A.Den);
        // A changed B.Den means that B was reduced: next to A = 5/9, a draw of 6/9 becomes 2/3 and
        // is refused, while 4/9 passes.
        if (A.Num * B.Num > 150 || B.Den != A.Den || B.Num == A.Num) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulSquare(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        TRejectionLoop Inner;
        do {
            A.Whole = 0;
            Gen.DrawFraction(A, 20, 3, TNumeratorRange::AtLeastTwo);
        } while (Gen.DrawAgainIf(Inner, A.Den <= 2 || A.Num <= 1));
        // B is copied from the normalised A and needs no norm of its own. There is no limit on the
        // product here; the largest square is that of 21/22, 441/484.
        B.Den = A.Den;
        B.Num = A.Num;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulNumeratorIsDenominator(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        Gen.DrawFraction(A, 17, 5, TNumeratorRange::AtLeastTwo);
        // A.Num becomes B's denominator, so it must still be at least 2 after the norm.
        if (A.Den <= 4 || A.Num <= 1) continue;
        B.Whole = 0;
        Gen.DrawFractionOver(B, A.Num);
        // B must not have been reduced, or its denominator would no longer equal A.Num. With the
        // other cross pair coprime, the product is simply B.Num over A.Den: 5/9 · 2/5 = 2/9.
        if (B.Den != A.Num || Gcd(A.Den, B.Num) != 1) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void CompleteCrossPair(TGenerator& Gen) {
    // The caller must have set A.Num to at most 21 and B.Den to at least 2. The steps here add
    // A.Den and B.Num so that both fractions are proper, then normalise them; A.Num and B.Den may
    // be smaller on return, so divisibility has to be tested again.
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    // Random(0) is 0, so A.Num = 21 gives A.Den = 22.
    A.Den = Gen.Random(21 - A.Num) + A.Num + 1;
    Norm(A);
    B.Whole = 0;
    B.Num = Gen.Random(B.Den - 1) + 1;
    Norm(B);
}

void MulCommonFactor(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Num = Gen.Random(17) + 4;
        B.Den = Gen.Random(16) + 6;
        // B.Den above A.Num rules out a divisor equal to B.Den, and the last test one equal to
        // A.Num. What remains is a true common factor, as in 8/15 · 7/12, where 8 and 12 share 4
        // and the product is 14/45.
        if (B.Den <= A.Num || Gcd(B.Den, A.Num) <= 1 || Gcd(B.Den, A.Num) == A.Num) continue;
        CompleteCrossPair(Gen);
        if (Gcd(B.Den, A.Num) <= 1 || A.Num >= B.Den || Gcd(B.Den, A.Num) == A.Num || Gcd(A.Den, B.Num) != 1)
            continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulNumeratorMultiple(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Num = Gen.Random(20) + 2;
        B.Den = Gen.Random(20) + 2;
        // B.Den must divide the larger A.Num, so that it cancels completely: 12/17 · 3/4 = 9/17.
        if (B.Den >= A.Num || Gcd(B.Den, A.Num) != B.Den) continue;
        CompleteCrossPair(Gen);
        // The norm can undo the multiple: 12/18 becomes 2/3, and 2 is no longer a multiple of 4.
        if (B.Den >= A.Num || B.Den <= 1 || Gcd(B.Den, A.Num) != B.Den || Gcd(A.Den, B.Num) != 1) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulDenominatorMultiple(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Num = Gen.Random(19) + 2;
        B.Den = Gen.Random(18) + 4;
        // The reverse of MulNumeratorMultiple: here A.Num divides the larger B.Den and disappears,
        // as in 5/7 · 4/15 = 4/21.
        if (B.Den <= A.Num || Gcd(B.Den, A.Num) != A.Num) continue;
        CompleteCrossPair(Gen);
        // A.Num <= 1 needs its own test. After 5/10 has become 1/2, the numerator 1 divides every
        // denominator and would pass the divisor test though nothing cancels.
        if (B.Den <= A.Num || A.Num <= 1 || Gcd(B.Den, A.Num) != A.Num || Gcd(A.Den, B.Num) != 1) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulTwoCancelsDivisible(TGenerator& Gen, TExtraTest ExtraTest) {
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        DrawTwoCancels(Gen);
        // DrawTwoCancels has already made sure that both cross pairs cancel; this test only
        // divides its results between this recipe and MulTwoCancelsCommon.
        if (!SomeCancellationIsDivisible(Gen)) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulTwoCancelsCommon(TGenerator& Gen, TExtraTest ExtraTest) {
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        DrawTwoCancels(Gen);
        if (SomeCancellationIsDivisible(Gen)) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulByWholeToWhole(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    // B is a whole number written as (B.Whole, 0, 1); the attempts below change only B.Whole.
    B.Num = 0;
    B.Den = 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 5, 2);
        // The multiple is taken of the normalised A.Den, so the denominator cancels completely:
        // 2/3 · 6 = 4. A.Den is at most 6, so the multiplier 1 can pass for each denominator.
        B.Whole = (Gen.Random(6) + 1) * A.Den;
        if (B.Whole >= 7) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulByWholeShared(TGenerator& Gen, bool MustShare, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Num = 0;
    B.Den = 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        if (SharedAttemptRejected(Gen, DrawFractionAndWhole(Gen), MustShare)) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulByWholeCoprime(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Num = 0;
    B.Den = 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        // A divisor of 1 means that nothing cancels: 5/7 · 3 = 15/7.
        if (DrawFractionAndWhole(Gen) != 1) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulMixedByWholeToWhole(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    // Drawn once and kept through all attempts, since the proper fractions drawn below add nothing
    // to it. Example: 2 1/3 · 3 = 7.
    A.Whole = Gen.Random(5) + 1;
    B.Num = 0;
    B.Den = 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 5, 2);
        B.Whole = (Gen.Random(5) + 1) * A.Den;
        if (B.Whole >= 7) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulMixedByWhole(TGenerator& Gen, bool MustShare, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    // The whole part is not redrawn after a rejection. An ExtraTest that refuses a pair for its
    // A.Whole alone would therefore refuse every further attempt.
    A.Whole = Gen.Random(5) + 1;
    B.Num = 0;
    B.Den = 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        if (SharedAttemptRejected(Gen, DrawFractionAndWhole(Gen), MustShare)) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulMixedByFractionToWhole(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        DrawMixedByFractionMultiples(Gen);
        // The range test comes first, then both denominators must cancel completely. The norm of A
        // can spoil this: with A.Den = 6, B = 12/15 = 4/5 and A = 20/6 = 3 1/3, the denominator 3
        // does not divide 4, and the pair is refused.
        if (MixedOperandOutOfRange(A) || Gcd(B.Num, A.Den) != A.Den ||
            Gcd(ImproperNumerator(A), B.Den) != B.Den)
            continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulMixedByFractionPartial(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        DrawMixedByFractionMultiples(Gen);
        if (MixedOperandOutOfRange(A) || A.Den >= 22) continue;
        // Whole only when both cross pairs cancel completely.
        if (Gcd(B.Num, A.Den) == A.Den && Gcd(ImproperNumerator(A), B.Den) == B.Den) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulMixedByFractionNoCancel(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        // Must be redrawn in each attempt, because A.Num = A.Den makes the norm add a unit to it.
        A.Whole = Gen.Random(5) + 1;
        B.Whole = 0;
        Gen.DrawFraction(B, 20, 2);
        // A.Num = A.Den makes A whole, which the first test rejects.
        A.Den = Gen.Random(20) + 2;
        A.Num = Gen.Random(A.Den) + 1;
        Norm(A);
        if (A.Num <= 0 || A.Den <= 1 || A.Whole >= 6 || Gcd(B.Num, A.Den) != 1) continue;
        const std::int32_t IA = ImproperNumerator(A);
        // Limits the numerator of the product as well: 2 3/4 · 5/7 has 11 * 5 = 55 and passes.
        if (IA * B.Num >= 130 || Gcd(IA, B.Den) != 1) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulMixedToWhole(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        TRejectionLoop Inner;
        do {
            B.Whole = 0;
            A.Den = Gen.Random(5) + 2;
            // Prepares the cancellation on improper numerators. With A.Den = 4, B = 12/5 = 2 2/5
            // and A.Num = 3 * 5, A is 15/4 = 3 3/4 and the product is 9.
            B.Num = (Gen.Random(5) + 1) * A.Den;
            B.Den = Gen.Random(20) + 2;
            Norm(B);
        } while (Gen.DrawAgainIf(Inner, B.Whole <= 0 || B.Num <= 0 || B.Whole >= 6));
        A.Num = (Gen.Random(5) + 1) * B.Den;
        Norm(A);
        // Repeated on the normalised operands, whose improper numerators may have lost the factor
        // put into them.
        if (MixedOperandOutOfRange(A) || Gcd(ImproperNumerator(B), A.Den) != A.Den ||
            Gcd(ImproperNumerator(A), B.Den) != B.Den)
            continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulMixedNoCancel(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        DrawMixedPair(Gen);
        const std::int32_t IA = ImproperNumerator(A), IB = ImproperNumerator(B);
        // Example: 3 1/2 · 1 2/5 is 7/2 · 7/5; neither 7 shares a divisor with the opposite
        // denominator, and 49 is below 200.
        if (Gcd(IB, A.Den) != 1 || IB * IA >= 200 || Gcd(IA, B.Den) != 1) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

void MulMixedCancel(TGenerator& Gen, TExtraTest ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        DrawMixedPair(Gen);
        const std::int32_t IA = ImproperNumerator(A), IB = ImproperNumerator(B);
        if (IB * IA >= 200) continue;
        const std::int32_t g1 = Gcd(IB, A.Den), g2 = Gcd(IA, B.Den);
        if (g1 == A.Den && g2 == B.Den) continue; // a whole product
        // One cancelling pair is enough: 2 1/4 · 1 1/6 is 9/4 · 7/6 with g1 = 1 and g2 = 3, and
        // gives 21/8.
        if (g1 <= 1 && g2 <= 1) continue;
        if (!RejectedByCaller(ExtraTest)) return;
    }
}

} // namespace MultiplicationRecipes
