/*
 * Draws the dividend Gen.A and the divisor Gen.B of division examples by rejection, until the pair
 * has the form, size and cancelling pattern the recipe stands for. Most recipes judge the quotient
 * through gcds and cross products of the operands; those that need its whole part or fraction go
 * through ComputeQuotient, which leaves it in Gen.Example.Solution. Many tests run both on the
 * drawn numbers and again after Norm, because reducing can destroy a property that held before.
 * Inner loops redraw only part of an attempt and have a TRejectionLoop of their own. The two
 * LeastClashes functions draw nothing: they enumerate the same ranges as their recipes and must
 * change along with them.
 */
#include "lessons/DivisionRecipes.h"

#include "lessons/LessonContract.h"

#include <algorithm>
#include <limits>

namespace DivisionRecipes {

namespace {

// Overwrites the example's solution with A : B in normalised form, so Q.Num is 0 exactly when the
// quotient is whole. A and B must already hold the final values of the attempt; when a recipe
// accepts, the solution belongs to the accepted pair.
void ComputeQuotient(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    TMixedNumber& Q = Gen.Example.Solution;
    Q = DivideMixed(A, B);
    Norm(Q);
}

// The direction test of the fraction-by-fraction recipes, on the fractional parts of A and B.
bool DirectionFails(const TGenerator& Gen, TQuotientDirection Direction) {
    const TMixedNumber& A = Gen.A;
    const TMixedNumber& B = Gen.B;
    switch (Direction) {
    case TQuotientDirection::BelowOne:
        // A : B is compared with 1 by cross products, without dividing. For 3/4 : 2/3 they are 9
        // and 8, so the quotient is above 1 and BelowOne fails. Equal products, a quotient of
        // exactly 1, fail both BelowOne and Greater; None lets them through.
        return A.Num * B.Den >= A.Den * B.Num;
    case TQuotientDirection::Greater:
        return A.Num * B.Den <= A.Den * B.Num;
    case TQuotientDirection::None:
        break;
    }
    return false;
}

bool AvoidedWholeShown(const TAvoidedWholes& Avoided, std::int32_t Whole) {
    // Slots are counted, not distinct numbers: a number held in two slots counts twice and is
    // refused when Tolerated is 1, while one held in a single slot still passes.
    return Clashes(Avoided, Whole) > Avoided.Tolerated;
}

// DivWholes draws its pair and then puts it in order: this says whether the drawn dividend a and divisor b
// change places.
bool DivWholesSwaps(std::int32_t a, std::int32_t b, bool DividendGreater) {
    return DividendGreater ? a < b : a > b;
}

// The tests of DivWholes on the ordered pair, apart from the avoided numbers: the divisor must not divide
// the dividend (which also rules out equal numbers), and the rule must hold.
bool DivWholesAdmits(std::int32_t Dividend, std::int32_t Divisor, TWholesRule Rule) {
    // 6 : 4 has g = 2 and meets Common, 5 : 4 has g = 1 and meets Coprime, 6 : 3 is refused
    // because g equals the divisor. A divisor of 1, which a swap can produce, is refused the same
    // way.
    const std::int32_t g = Gcd(Dividend, Divisor);
    if (g == Divisor) return false;
    switch (Rule) {
    case TWholesRule::Common:
        return g > 1;
    case TWholesRule::Coprime:
        return g == 1;
    case TWholesRule::None:
        break;
    }
    return true;
}

// The test of DivWholeByMixedToWhole on its normalised divisor: a mixed number (not whole) whose fraction is
// not a half.
bool WholeByMixedToWholeAdmits(const TMixedNumber& Divisor) {
    // Relies on Norm having split off the whole part: 6/3 becomes 2 with Num 0, and 6/4 becomes 1
    // 1/2, so both are refused, while 5/3 becomes 1 2/3 and passes.
    return Divisor.Num > 0 && Divisor.Den > 2;
}

} // namespace

std::int32_t Clashes(const TAvoidedWholes& Avoided, std::int32_t Whole) {
    return static_cast<std::int32_t>(std::count(Avoided.Slots.begin(), Avoided.Slots.end(), Whole));
}

// Draws one number from 1..6 and one from 2..6, then orders them, so that A is the larger or the
// smaller as DividendGreater asks. Equal numbers are not swapped; DivWholesAdmits refuses them.
// The loop can only end if Avoided.Tolerated is at least what DivWholesLeastClashes returns for
// the same arguments.
void DivWholes(TGenerator& Gen, bool DividendGreater, const TAvoidedWholes& Avoided, TWholesRule Rule) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A = {Gen.Random(6) + 1, 0, 1};
        B = {Gen.Random(5) + 2, 0, 1};
        if (DivWholesSwaps(A.Whole, B.Whole, DividendGreater)) Gen.SwapOperands();
        if (!DivWholesAdmits(A.Whole, B.Whole, Rule)) continue;
        // The clashes of both numbers are added, so with Tolerated 1 a pair whose two numbers each
        // fill one slot is refused, though either would pass alone.
        if (Clashes(Avoided, A.Whole) + Clashes(Avoided, B.Whole) > Avoided.Tolerated) continue;
        break;
    }
}

// Runs through the pairs DivWholes can draw, with the same swap and the same admission test, and
// returns the smallest clash total among the admitted ones. A caller can compare it with Tolerated
// before starting the loop.
std::int32_t DivWholesLeastClashes(bool DividendGreater, const TAvoidedWholes& Avoided, TWholesRule Rule) {
    std::int32_t Least = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t a = 1; a <= 6; ++a) {
        for (std::int32_t b = 2; b <= 6; ++b) {
            const bool Swap = DivWholesSwaps(a, b, DividendGreater);
            const std::int32_t Dividend = Swap ? b : a, Divisor = Swap ? a : b;
            if (!DivWholesAdmits(Dividend, Divisor, Rule)) continue;
            Least = std::min(Least, Clashes(Avoided, Dividend) + Clashes(Avoided, Divisor));
        }
    }
    return Least;
}

// Here neither cancellation is possible in A.Num * B.Den over A.Den * B.Num, so the cross products
// are already in lowest terms: 3/5 : 2/7 gives 21/10. Both products are held to 130.
void DivNoCancel(TGenerator& Gen, TQuotientDirection Direction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        // A.Num is at least 1, so the division is defined. The bound limits B.Den before B.Num is
        // known: for A.Num 20 it gives 2..7. For a small A.Num it allows far more, hence the
        // separate limit of 21 below.
        Gen.DrawFraction(B, 130 / A.Num, 2);
        if (B.Den >= 22 || A.Den * B.Num > 130 || A.Num * B.Den > 130) continue;
        // These are the factors that would cancel if the fractions were multiplied instead of
        // divided; the pairs that matter for the division itself are tested after the direction.
        if (Gcd(A.Den, B.Num) != 1 || Gcd(A.Num, B.Den) != 1) continue;
        if (DirectionFails(Gen, Direction)) continue;
        if (Gcd(B.Den, A.Den) != 1 || Gcd(A.Num, B.Num) != 1) continue;
        break;
    }
}

void DivDenominatorIsNumerator(TGenerator& Gen, TQuotientDirection Direction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 15, 2);
        // The divisor's numerator copies the dividend's denominator, as in 3/4 : 4/7 = 21/16. Only
        // B.Den is redrawn in the inner loop until it exceeds B.Num, which keeps B a proper
        // fraction. A.Den is at most 16, so a fitting value up to 21 exists.
        B.Num = A.Den;
        TRejectionLoop Inner;
        do {
            B.Den = Gen.Random(20) + 2;
        } while (Gen.DrawAgainIf(Inner, B.Den <= A.Den));
        Norm(B);
        if (A.Den * B.Num > 130 || A.Num * B.Den > 130) continue;
        // Norm may have broken the copied number: 4/10 turns into 2/5, whose numerator is no
        // longer A.Den.
        if (B.Num != A.Den || Gcd(A.Num, B.Den) != 1) continue;
        if (DirectionFails(Gen, Direction)) continue;
        if (Gcd(B.Den, A.Den) != 1 || Gcd(A.Num, B.Num) != 1) continue;
        break;
    }
}

void DivNumeratorIsDenominator(TGenerator& Gen, TQuotientDirection Direction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 15, 2);
        // A.Num becomes B's denominator, as in 5/8 : 3/5 = 25/24. Over 1 there is no proper
        // fraction and over 2 only 1/2, so such numerators are refused before B is drawn.
        if (A.Den <= 3 || A.Num <= 2) continue;
        Gen.DrawFractionOver(B, A.Num);
        if (A.Den * B.Num > 130 || A.Num * B.Den > 130) continue;
        if (B.Den != A.Num || Gcd(A.Den, B.Num) != 1) continue;
        if (DirectionFails(Gen, Direction)) continue;
        if (Gcd(B.Den, A.Den) != 1 || Gcd(A.Num, B.Num) != 1) continue;
        break;
    }
}

void DivSameDenominators(TGenerator& Gen, TQuotientDirection Direction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 16, 5);
        if (A.Den <= 5) continue;
        // B can reduce away from the shared denominator, as 3/9 to 1/3, and must then be refused.
        // For a pair that stays, the quotient is just that of the numerators: 5/9 : 2/9 = 5/2.
        Gen.DrawFractionOver(B, A.Den);
        // Also refused: a numerator quotient A.Num / B.Num that would be whole.
        if (B.Den != A.Den || Gcd(A.Num, B.Num) == B.Num) continue;
        if (DirectionFails(Gen, Direction)) continue;
        break;
    }
}

void DivSameNumerators(TGenerator& Gen, TQuotientDirection Direction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 17, 5, TNumeratorRange::AtLeastTwo);
        if (A.Den <= 5 || A.Num <= 1) continue;
        B.Num = A.Num;
        // Gives B.Num + 1..21, so B is proper; A.Num is at most 20, which keeps the argument of
        // Random at 1 or more. With equal numerators the quotient is B.Den / A.Den: 3/7 : 3/10 =
        // 10/7.
        B.Den = Gen.Random(21 - B.Num) + B.Num + 1;
        Norm(B);
        // Also refused: a denominator quotient B.Den / A.Den that would be whole.
        if (B.Num != A.Num || Gcd(A.Den, B.Den) == A.Den) continue;
        if (DirectionFails(Gen, Direction)) continue;
        break;
    }
}

void DivDenominatorsShareFactor(TGenerator& Gen, TQuotientDirection Direction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Den = Gen.Random(19) + 3;
        B.Den = Gen.Random(19) + 3;
        if (Gcd(A.Den, B.Den) <= 1 || A.Den == B.Den) continue;
        A.Num = Gen.Random(A.Den - 1) + 1;
        Norm(A);
        B.Num = Gen.Random(B.Den - 1) + 1;
        Norm(B);
        // The denominators are tested again because Norm can remove their common factor: 6 and 9
        // share 3, but 3/6 becomes 1/2 and 2 and 9 share nothing. The last test refuses a B.Num
        // that divides A.Num, which includes every B.Num of 1.
        if (Gcd(A.Den, B.Den) <= 1 || A.Den == B.Den || Gcd(A.Num, B.Num) == B.Num) continue;
        if (DirectionFails(Gen, Direction)) continue;
        break;
    }
}

void DivNumeratorsShareFactor(TGenerator& Gen, TQuotientDirection Direction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Num = Gen.Random(19) + 2;
        B.Num = Gen.Random(19) + 2;
        if (Gcd(A.Num, B.Num) <= 1 || B.Num == A.Num) continue;
        // The denominators are drawn only for a suitable pair of numerators, each above its own
        // numerator and up to 21. Reducing can still undo the choice: 6 and 4 share 2, but 6/8
        // becomes 3/4 and 3 and 4 do not, hence the second test.
        A.Den = Gen.Random(21 - A.Num) + A.Num + 1;
        B.Den = Gen.Random(21 - B.Num) + B.Num + 1;
        Norm(A);
        Norm(B);
        if (Gcd(A.Num, B.Num) <= 1 || B.Num == A.Num) continue;
        if (DirectionFails(Gen, Direction)) continue;
        break;
    }
}

// Asks for a common factor both in the numerators and in the denominators, as in 4/9 : 10/21,
// where 2 and 3 cancel and 14/15 remains. Numerators are drawn from 2 up to one below the
// denominator, since a 1 could share nothing; the smallest denominator of 3 keeps that range from
// being empty.
void DivTwoCancels(TGenerator& Gen, TQuotientDirection Direction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Den = Gen.Random(19) + 3;
        B.Den = Gen.Random(19) + 3;
        if (Gcd(B.Den, A.Den) <= 1) continue;
        A.Num = Gen.Random(A.Den - 2) + 2;
        Norm(A);
        B.Num = Gen.Random(B.Den - 2) + 2;
        Norm(B);
        if (Gcd(B.Num, A.Num) <= 1 || Gcd(A.Den, B.Den) <= 1) continue;
        // Both cancellations complete would make the quotient whole.
        if (Gcd(B.Den, A.Den) == A.Den && Gcd(B.Num, A.Num) == B.Num) continue;
        if (DirectionFails(Gen, Direction)) continue;
        break;
    }
}

// The counterpart of DivTwoCancels: A.Den must divide B.Den and B.Num must divide A.Num, so the
// quotient is (A.Num / B.Num) * (B.Den / A.Den). For 4/5 : 2/15 that is 2 * 3 = 6.
void DivTwoCancelsToWhole(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Den = Gen.Random(19) + 3;
        B.Den = Gen.Random(19) + 3;
        if (Gcd(B.Den, A.Den) != A.Den) continue;
        A.Num = Gen.Random(A.Den - 2) + 2;
        Norm(A);
        B.Num = Gen.Random(B.Den - 2) + 2;
        Norm(B);
        // Needed beside the divisibility tests, which a B.Num reduced to 1 would meet without
        // anything to cancel in the numerators.
        if (Gcd(B.Num, A.Num) <= 1 || Gcd(A.Den, B.Den) <= 1) continue;
        if (Gcd(B.Den, A.Den) != A.Den || Gcd(B.Num, A.Num) != B.Num) continue;
        if (B.Num == A.Num && B.Den == A.Den) continue; // quotient 1
        break;
    }
}

void DivFractionByWhole(TGenerator& Gen, bool Share, const TAvoidedWholes& Avoided) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        B = {Gen.Random(5) + 2, 0, 1};
        A.Whole = 0;
        Gen.DrawFraction(A, 19, 3, TNumeratorRange::AtLeastTwo);
        if (AvoidedWholeShown(Avoided, B.Whole) || A.Den <= 2) continue;
        // Share decides whether the divisor can cancel against the numerator: 4/9 : 6 shares 2,
        // 5/9 : 6 shares nothing.
        const std::int32_t g = Gcd(B.Whole, A.Num);
        if (Share ? g > 1 : g == 1) break;
    }
}

// Order compares the whole part of A with the divisor. Larger needs a mixed dividend: with
// ProperFraction A.Whole is 0, no attempt could pass, and the loop would find no pair.
void DivMixedByWhole(TGenerator& Gen, TDividendForm Form, TWholePartOrder Order, bool Share,
                     const TAvoidedWholes& Avoided) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        B = {Gen.Random(5) + 2, 0, 1};
        A.Whole = Form == TDividendForm::ProperFraction ? 0 : Gen.Random(6) + 1;
        // The larger the divisor, the smaller the denominators: 3..12 for a divisor of 2, but 3..5
        // for 6. That holds B.Whole * A.Den to 30 at most.
        Gen.DrawFraction(A, 20 / B.Whole, 3, TNumeratorRange::AtLeastTwo);
        if (AvoidedWholeShown(Avoided, B.Whole) || A.Den <= 2) continue;
        if (Order == TWholePartOrder::Smaller && A.Whole >= B.Whole) continue;
        if (Order == TWholePartOrder::Larger && A.Whole <= B.Whole) continue;
        // A common factor is sought in the improper numerator, not in A.Num: 2 2/3 : 4 is 8/3 : 4,
        // and 8 and 4 share 4 although the numerator 2 shares only 2.
        const std::int32_t g = Gcd(B.Whole, ImproperNumerator(A));
        if (Share ? g > 1 : g == 1) break;
    }
}

void DivWholeByFractionToWhole(TGenerator& Gen, const TAvoidedWholes& Avoided) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Num = 0;
    A.Den = 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        B.Whole = 0;
        B.Num = Gen.Random(6) + 1;
        // A multiple of the divisor's numerator, which still divides it after the norm: the quotient is
        // whole.
        A.Whole = (Gen.Random(6 / B.Num) + 1) * B.Num;
        // Gives B.Num + 1..22, a proper fraction before the norm. With B.Num 2 and A.Whole 6,
        // B.Den 5 gives 6 : 2/5 = 15, and B.Den 8 gives 6 : 1/4 = 24.
        B.Den = Gen.Random(22 - B.Num) + B.Num + 1;
        Norm(B);
        if (B.Den <= 2 || AvoidedWholeShown(Avoided, A.Whole)) continue;
        break;
    }
}

void DivWholeByFraction(TGenerator& Gen, const TAvoidedWholes& Avoided) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Num = 0;
    A.Den = 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        B.Whole = 0;
        A.Whole = Gen.Random(6) + 1;
        Gen.DrawFraction(B, 20, 2);
        if (B.Den <= 2 || AvoidedWholeShown(Avoided, A.Whole)) continue;
        // B is in lowest terms, so the quotient is whole exactly when B.Num divides A.Whole: 4 :
        // 2/5 = 10 is refused, 4 : 3/5 = 20/3 stays. A numerator of 1 is refused for each A.Whole.
        if (Gcd(A.Whole, B.Num) == B.Num) continue; // a whole quotient
        break;
    }
}

// Starts from an improper fraction whose numerator divides A.Whole, so the quotient is whole. Few
// draws survive: the divisors left are 1 1/3, 1 1/4, 1 2/3 and 1 1/5, with A.Whole 4, 5, 5 and 6.
// Numerator 3 allows only 3/2, a half, and is refused. B.Whole is cleared in each attempt because
// Norm moves the whole part there.
void DivWholeByMixedToWhole(TGenerator& Gen, const TAvoidedWholes& Avoided) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Num = 0;
    A.Den = 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        B.Whole = 0;
        B.Num = Gen.Random(4) + 3;
        A.Whole = (Gen.Random(6 / B.Num) + 1) * B.Num;
        B.Den = Gen.Random(B.Num - 2) + 2;
        Norm(B);
        if (!WholeByMixedToWholeAdmits(B) || AvoidedWholeShown(Avoided, A.Whole)) continue;
        break;
    }
}

// Only A.Whole is checked against the avoided numbers, so the result is the smallest clash count
// among 4, 5 and 6. The recipe can end only if Avoided.Tolerated reaches it.
std::int32_t DivWholeByMixedToWholeLeastClashes(const TAvoidedWholes& Avoided) {
    std::int32_t Least = std::numeric_limits<std::int32_t>::max();
    // The ranges of the recipe's three draws: B.Num, the multiple of it that makes A.Whole, and B.Den.
    for (std::int32_t n = 3; n <= 6; ++n) {
        for (std::int32_t Multiple = 1; Multiple <= 6 / n; ++Multiple) {
            for (std::int32_t d = 2; d <= n - 1; ++d) {
                TMixedNumber Divisor{0, n, d};
                Norm(Divisor);
                if (!WholeByMixedToWholeAdmits(Divisor)) continue;
                Least = std::min(Least, Clashes(Avoided, Multiple * n));
            }
        }
    }
    return Least;
}

void DivWholeByMixed(TGenerator& Gen, TQuotientDirection Direction, const TAvoidedWholes& Avoided) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Num = 0;
    A.Den = 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        B.Whole = 0;
        A.Whole = Gen.Random(6) + 1;
        B.Den = Gen.Random(20) + 2;
        B.Num = Gen.Random(22 - B.Den) + B.Den + 1;
        Norm(B);
        if (B.Num <= 0 || B.Den <= 2 || AvoidedWholeShown(Avoided, A.Whole)) continue;
        // The divisor as IB / B.Den lets the direction be tested in integers: for 3 : 1 3/4, 12
        // against 7 means a quotient above 1. The quotient is whole when IB divides A.Whole, as in
        // 5 : 1 2/3 = 3, and such pairs are refused.
        const std::int32_t IB = ImproperNumerator(B);
        if (Direction == TQuotientDirection::Greater && A.Whole * B.Den <= IB) continue;
        if (Direction == TQuotientDirection::BelowOne && A.Whole * B.Den >= IB) continue;
        if (Gcd(A.Whole, IB) == IB) continue;
        break;
    }
}

void DivFractionsToWhole(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        B.Whole = 0;
        B.Num = Gen.Random(9) + 1;
        TRejectionLoop Inner;
        do {
            A.Num = (Gen.Random(19 / B.Num) + 1) * B.Num;
            A.Den = Gen.Random(22 - A.Num) + A.Num + 1;
            Norm(A);
        } while (Gen.DrawAgainIf(Inner, A.Den <= 2 || A.Den >= 22 || Gcd(A.Num, B.Num) != B.Num));
        B.Den = (Gen.Random(22 / A.Den) + 1) * A.Den;
        Norm(B);
        if (B.Num <= 0 || B.Whole != 0 || B.Den <= 2 || B.Den >= 22) continue;
        if (A.Num == B.Num && A.Den == B.Den) continue;
        if ((A.Num / B.Num) * (B.Den / A.Den) >= 150) continue;
        // Pairs with little to work out are refused: two numerators of 1, or one of them 1 over
        // equal denominators.
        if (A.Num == 1 && B.Num == 1) continue;
        if ((A.Num == 1 || B.Num == 1) && A.Den == B.Den) continue;
        if (Gcd(B.Den, A.Den) != A.Den) continue;
        break;
    }
}

void DivFractionsByQuotient(TGenerator& Gen, bool Greater) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    TMixedNumber& Q = Gen.Example.Solution;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        TRejectionLoop Inner;
        do {
            B.Whole = 0;
            A.Den = Gen.Random(20) + 2;
            Gen.DrawFraction(B, 20, 2);
        } while (Gen.DrawAgainIf(Inner, B.Den <= 2 || B.Num * A.Den >= 150));
        A.Num = Gen.Random(A.Den - 1) + 1;
        Norm(A);
        ComputeQuotient(Gen);
        if (A.Den <= 2 || Q.Num <= 0) continue;
        if (A.Num == 1 && B.Num == 1) continue;
        if (A.Num * B.Den >= 150) continue;
        // Q.Num is above 0 here, so Q is not whole and Q.Whole 0 means a quotient below 1. For 3/4
        // : 2/5 it is 1 7/8, which only Greater accepts.
        if (Greater ? Q.Whole == 0 : Q.Whole != 0) continue;
        if ((A.Num == 1 || B.Num == 1) && A.Den == B.Den) continue;
        break;
    }
}

void DivFractionByMixed(TGenerator& Gen, bool Cancel) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        for (TRejectionLoop Inner;; Gen.DrawAgain(Inner)) {
            B.Whole = 0;
            A.Den = Gen.Random(20) + 2;
            B.Den = Gen.Random(20 / A.Den) + 2;
            // Drawn above B.Den, so B is greater than 1 and the quotient of the proper fraction A
            // by B is below 1.
            B.Num = Gen.Random(20) + B.Den + 1;
            Norm(B);
            if (B.Num <= 0 || B.Whole >= 6 || B.Whole * B.Den >= 130) continue;
            if (ImproperNumerator(B) * A.Den >= 130) continue;
            if (!Cancel && Gcd(A.Den, B.Den) != 1) continue;
            break;
        }
        A.Num = Gen.Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 2 || A.Den == B.Den || A.Num * B.Den >= 130) continue;
        const std::int32_t IB = ImproperNumerator(B);
        if (Cancel) {
            // One common factor is enough with Cancel: 5/6 : 1 1/4 has both 2 and 5. Without it
            // the numerators must be coprime too, as in 2/3 : 1 1/4 = 8/15; the denominators were
            // tested in the inner loop, and reducing A cannot give them a new common factor.
            if (Gcd(A.Den, B.Den) > 1 || Gcd(A.Num, IB) > 1) break;
        } else if (Gcd(A.Num, IB) == 1) {
            break;
        }
    }
}

// B.Den is a multiple of A.Den and A's improper numerator a multiple of B.Num, which makes the
// quotient whole. With A.Den 4 and B = 3/8, five times 3 gives A = 15/4 = 3 3/4 and the quotient
// 10.
void DivMixedByFractionToWhole(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        TRejectionLoop Inner;
        do {
            B.Whole = 0;
            A.Den = Gen.Random(20) + 2;
            Gen.DrawFractionOver(B, (Gen.Random(22 / A.Den) + 1) * A.Den);
        } while (Gen.DrawAgainIf(Inner, Gcd(B.Den, A.Den) != A.Den));
        A.Num = (Gen.Random(130 / B.Num) + 1) * B.Num;
        Norm(A);
        if (A.Num <= 0 || A.Whole <= 0 || A.Den <= 2 || A.Whole >= 6 || A.Whole * A.Den >= 130) continue;
        if (Gcd(ImproperNumerator(A), B.Num) != B.Num) continue;
        break;
    }
}

void DivMixedByFraction(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    TMixedNumber& Q = Gen.Example.Solution;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        TRejectionLoop Inner;
        do {
            B.Whole = 0;
            A.Den = Gen.Random(20) + 2;
            Gen.DrawFraction(B, 20, 2);
        } while (Gen.DrawAgainIf(Inner, B.Num * A.Den >= 130));
        // Gives a value of A above 1 and up to 6: for A.Den 4 the numerators are 5..24. Numbers
        // that come out whole, including 6, are refused below.
        A.Num = Gen.Random(5 * A.Den) + A.Den + 1;
        Norm(A);
        ComputeQuotient(Gen);
        if (A.Num <= 0 || A.Whole >= 6 || A.Den <= 2 || Q.Num <= 0) continue;
        if (A.Whole * A.Den >= 130 || ImproperNumerator(A) * B.Den >= 130) continue;
        break;
    }
}

// Draws two mixed numbers, B with A.Den first and A.Num last, so B is settled before A is tried.
// Rule looks at Q.Whole, and Q.Num above 0 refuses whole quotients.
void DivMixedPair(TGenerator& Gen, TDenominatorPair Denominators, TQuotientWholePartRule Rule,
                  TCancellation Cancellation) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    TMixedNumber& Q = Gen.Example.Solution;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        for (TRejectionLoop Inner;; Gen.DrawAgain(Inner)) {
            B.Whole = 0;
            A.Den = Gen.Random(20) + 2;
            B.Den = Gen.Random(20 / A.Den) + 2;
            B.Num = Gen.Random(20) + B.Den + 1;
            Norm(B);
            if (B.Num <= 0 || B.Whole >= 6 || B.Whole * B.Den >= 130) continue;
            if (ImproperNumerator(B) * A.Den >= 130) continue;
            if (Denominators == TDenominatorPair::Coprime && Gcd(A.Den, B.Den) != 1) continue;
            break;
        }
        A.Num = Gen.Random(20) + A.Den + 1;
        Norm(A);
        ComputeQuotient(Gen);
        if (A.Num <= 0 || A.Whole >= 6 || Q.Num <= 0 || A.Whole * A.Den >= 130) continue;
        if (A.Den == 2 && B.Den == 2) continue;
        if (Rule == TQuotientWholePartRule::AtLeastTwo && Q.Whole <= 1) continue;
        if (Rule == TQuotientWholePartRule::BelowOne && Q.Whole >= 1) continue;
        const std::int32_t IA = ImproperNumerator(A), IB = ImproperNumerator(B);
        if (IA * B.Den >= 130) continue;
        if (Cancellation == TCancellation::Required) {
            if (Gcd(A.Den, B.Den) > 1 || Gcd(IB, IA) > 1) break;
        } else if (Gcd(IB, IA) == 1) {
            break;
        }
    }
}

// B is drawn first with a denominator divisible by A.Den, then A.Num as a multiple of B's improper
// numerator, so the quotient is whole. A quotient of 1 is refused.
void DivMixedToWhole(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    TMixedNumber& Q = Gen.Example.Solution;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        for (TRejectionLoop Inner;; Gen.DrawAgain(Inner)) {
            B.Whole = 0;
            A.Den = Gen.Random(20) + 2;
            B.Den = (Gen.Random(20 / A.Den) + 1) * A.Den;
            B.Num = Gen.Random(5 * B.Den) + B.Den + 1;
            Norm(B);
            if (B.Num <= 0 || B.Whole >= 6 || B.Whole * B.Den >= 130) continue;
            if (Gcd(B.Den, A.Den) != A.Den) continue;
            break;
        }
        const std::int32_t IB = ImproperNumerator(B);
        A.Num = (Gen.Random(130 / IB) + 1) * IB;
        Norm(A);
        ComputeQuotient(Gen);
        if (A.Num <= 0 || A.Whole <= 0 || A.Whole >= 6 || A.Whole * A.Den >= 130) continue;
        if (Q.Whole <= 1 || (A.Den == 2 && B.Den == 2)) continue;
        // In even runs the quotient must not come out of dividing the whole parts or the denominators.
        if (!Gen.OddRun() && (A.Whole / B.Whole == Q.Whole || B.Den / A.Den == Q.Whole)) continue;
        if (Gcd(ImproperNumerator(A), IB) != IB) continue;
        break;
    }
}

} // namespace DivisionRecipes
