#include "arith/MixedNumber.h"

#include "arith/Wrap32.h"

#include <cassert>
#include <utility>

std::int32_t ImproperNumerator(const TMixedNumber& X) {
    return WrapAdd(WrapMul(X.Whole, X.Den), X.Num);
}

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
    assert(a >= 1 && b >= 1 && "Gcd of a number below 1 never ends");
    while (a != b) {
        if (b < a)
            a -= b;
        else
            b -= a;
    }
    return a;
}

TMixedNumber AddMixed(const TMixedNumber& X, const TMixedNumber& Y) {
    const std::int32_t IX = ImproperNumerator(X), IY = ImproperNumerator(Y);
    return {0, WrapAdd(WrapMul(IX, Y.Den), WrapMul(IY, X.Den)), WrapMul(X.Den, Y.Den)};
}

TMixedNumber SubtractMixed(const TMixedNumber& X, const TMixedNumber& Y) {
    const std::int32_t IX = ImproperNumerator(X), IY = ImproperNumerator(Y);
    return {0, WrapSub(WrapMul(IX, Y.Den), WrapMul(IY, X.Den)), WrapMul(X.Den, Y.Den)};
}

TMixedNumber MultiplyMixed(const TMixedNumber& X, const TMixedNumber& Y) {
    return {0, WrapMul(ImproperNumerator(X), ImproperNumerator(Y)), WrapMul(X.Den, Y.Den)};
}

TMixedNumber DivideMixed(const TMixedNumber& X, const TMixedNumber& Y) {
    return {0, WrapMul(ImproperNumerator(X), Y.Den), WrapMul(X.Den, ImproperNumerator(Y))};
}

void NormalizeMixed(const TMixedNumber& Source, TMixedNumber& Destination) {
    assert(Source.Den != 0 && "NormalizeMixed divides by the denominator");
    const std::int32_t d = Source.Den;
    const std::int32_t p = ImproperNumerator(Source);
    const std::int32_t W = WrapDiv(p, d);
    std::int32_t N = WrapMod(p, d);
    std::int32_t D = d;
    if (D >= 2) {
        // Trial division; the budget of d - 1 failed trials lets the divisor run up to d at most, and the
        // stop at i > D ends early once the denominator has shrunk. The budget is spent before the divisor
        // moves on, so the last trial's divisor is d itself and never d + 1, which for d = 2^31 - 1 would
        // leave the range.
        std::int32_t i = 2;
        std::int32_t budget = d - 1;
        for (;;) {
            if (N % i == 0 && D % i == 0) {
                N /= i;
                D /= i;
                continue;
            }
            if (i > D) break;
            if (--budget == 0) break;
            ++i;
        }
    }
    Destination = {W, N, D};
}
