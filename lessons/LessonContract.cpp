/*
 * Makes the random draws that lesson recipes share: a numerator over a given denominator, a second
 * denominator, the frame of a result that must reduce, and the order of the example kinds. Results
 * go to the caller, into the operand passed in, or into the globals OperandA and ExampleOrder.
 * Draws that can fail a test repeat under a TRejectionLoop, whose overrun handler here ends the
 * program.
 */
#include "lessons/LessonContract.h"

#include <cstdio>
#include <cstdlib>

void DrawFractionOver(TMixedNumber& X, std::int32_t Den, TNumeratorRange Range) {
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

std::int32_t DrawSecondDenominator(std::int32_t ADen, std::int32_t ProductBound) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        // With ADen 10 and the bound 200 this draws 1..20. The quotient must be at least 4, or no
        // draw can pass the test below.
        const std::int32_t Den = Random(ProductBound / ADen) + 1;
        if (Den >= 4 && Den <= 21) return Den;
    }
}

TReducingFrame DrawReducingFrame() {
    TMixedNumber& A = OperandA;
    DrawFraction(A, 10, 2);
    const std::int32_t p = A.Num, q = A.Den;
    std::int32_t m = 0;
    TRejectionLoop Loop;
    do {
        // A passing m exists for each q drawn: even q = 11 admits m = 2, which gives D = 22.
        m = Random(6) + 2;
    } while (DrawAgainIf(Loop, m * q > 22));
    return {m * q, m * p};
}

void RejectionLoopRanAway(const TRejectionLoop& Loop) {
    const char* Where = GeneratorAtWork.LessonNo == 0      ? " (a recipe called outside a lesson)"
                        : GeneratorAtWork.ExampleKind == 0 ? " (the lesson's preparation)"
                                                           : "";
    // DrawAgain counts the coming attempt before it calls here, so one is taken off.
    std::fprintf(stderr,
                 "a rejection loop of LessonNo %d, ExampleKind %d%s still rejects after %lld attempts\n",
                 static_cast<int>(GeneratorAtWork.LessonNo), GeneratorAtWork.ExampleKind, Where,
                 static_cast<long long>(Loop.Attempts - 1));
    std::abort();
}

void BuildExampleOrder() {
    for (int position = 1; position <= 8; ++position) {
        for (TRejectionLoop Loop;; DrawAgain(Loop)) {
            const auto kind = static_cast<std::uint8_t>(Random(8) + 1);
            bool placed = false;
            // Only slots before position are compared, so values left from an earlier order don't
            // count.
            for (int earlier = 1; earlier < position; ++earlier)
                placed = placed || ExampleOrder[earlier] == kind;
            if (!placed) {
                ExampleOrder[position] = kind;
                break;
            }
        }
    }
}
