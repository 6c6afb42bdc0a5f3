/*
 * Carries out the parts of the lesson contract that are not inline: the sign text and exact
 * solution of an example, and the draws that the generators share. Most draws repeat by rejection,
 * and each repeat passes through DrawAgain or DrawAgainIf, which builds with assertions can end in
 * RanAway. All draws take from one source in sequence, so an added, dropped or reordered draw
 * changes the values that come after it.
 */
#include "lessons/LessonContract.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

const std::string& SignTextOf(TOperation Operation) {
    static const std::string Plus = " + ", Minus = " - ", Times = " \u00b7 ", Divide = " : ";
    switch (Operation) {
    case TOperation::Subtract:
        return Minus;
    case TOperation::Multiply:
        return Times;
    case TOperation::Divide:
        return Divide;
    case TOperation::Add:
        break;
    }
    return Plus;
}

TMixedNumber ComputeSolution(const TExample& Example) {
    TMixedNumber Result;
    switch (Example.Operation) {
    case TOperation::Subtract:
        Result = SubtractMixed(Example.OperandA, Example.OperandB);
        break;
    case TOperation::Divide:
        Result = DivideMixed(Example.OperandA, Example.OperandB);
        break;
    case TOperation::Multiply:
        Result = MultiplyMixed(Example.OperandA, Example.OperandB);
        break;
    case TOperation::Add:
        Result = AddMixed(Example.OperandA, Example.OperandB);
        break;
    }
    NormalizeMixed(Result, Result);
    return Result;
}

void TGenerator::SwapOperands() {
    std::swap(Example.OperandA, Example.OperandB);
}

// BelowHalf needs Den >= 3 and AtMostDenMinus3 needs Den >= 4. One below that, Random(0) + 1 still
// gives 1, which lies outside the range.
void TGenerator::DrawFractionOver(TMixedNumber& X, std::int32_t Den, TNumeratorRange Range) {
    X.Den = Den;
    switch (Range) {
    case TNumeratorRange::Any:
        X.Num = Random(Den - 1) + 1;
        break;
    case TNumeratorRange::AtLeastTwo:
        X.Num = Random(Den - 2) + 2;
        break;
    case TNumeratorRange::BelowHalf:
        X.Num = Random((Den - 1) / 2) + 1;
        break;
    case TNumeratorRange::AtMostDenMinus3:
        X.Num = Random(Den - 3) + 1;
        break;
    }
    Norm(X);
}

// ProductBound / ADen must be at least 4, or no draw can pass. ADen = 15 gives 200 / 15 = 13, so
// 4..13 pass and the product is at most 195.
std::int32_t TGenerator::DrawSecondDenominator(std::int32_t ADen, std::int32_t ProductBound) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        const std::int32_t Den = Random(ProductBound / ADen) + 1;
        if (Den >= 4 && Den <= 21) return Den;
    }
}

TReducingFrame TGenerator::DrawReducingFrame() {
    DrawFraction(A, 10, 2);
    // Example: 3/5 allows m up to 4, and m = 4 returns D = 20, S = 12. The loop can end for any q,
    // since q <= 11 lets m = 2 pass.
    const std::int32_t p = A.Num, q = A.Den;
    std::int32_t m = 0;
    TRejectionLoop Loop;
    do {
        m = Random(6) + 2;
    } while (DrawAgainIf(Loop, m * q > 22));
    return {m * q, m * p};
}

void TGenerator::RanAway(const TRejectionLoop& Loop) const {
    // LessonNo is tested first because a recipe called outside a lesson has kind 0 as well.
    const char* Where = LessonNo == 0      ? " (a recipe called outside a lesson)"
                        : ExampleKind == 0 ? " (the lesson's preparation)"
                                           : "";
    // DrawAgain has already counted the attempt that will not be made, hence the - 1.
    std::fprintf(stderr,
                 "a rejection loop of LessonNo %d, ExampleKind %d%s still rejects after %lld attempts\n",
                 static_cast<int>(LessonNo), ExampleKind, Where, static_cast<long long>(Loop.Attempts - 1));
    std::abort();
}

void TGenerator::BuildExampleOrder() {
    for (int position = 1; position <= 8; ++position) {
        for (TRejectionLoop Loop;; DrawAgain(Loop)) {
            const auto kind = static_cast<std::uint8_t>(Random(8) + 1);
            bool placed = false;
            // Only positions already filled in this call are compared, so an order left from
            // before does no harm. The last position accepts one value in eight.
            for (int earlier = 1; earlier < position; ++earlier)
                placed = placed || Order[static_cast<std::size_t>(earlier)] == kind;
            if (!placed) {
                Order[static_cast<std::size_t>(position)] = kind;
                break;
            }
        }
    }
}
