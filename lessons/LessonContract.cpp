#include "lessons/LessonContract.h"

TReducedFraction DrawReducedFraction() {
    TMixedNumber& A = OperandA;
    A.Den = Random(10) + 2;
    A.Num = Random(A.Den - 1) + 1;
    Norm(A);
    const std::int32_t p = A.Num, q = A.Den;
    std::int32_t m = 0;
    do {
        m = Random(6) + 2;
    } while (m * q > 22);
    return {m * q, m * p};
}

void BuildExampleOrder() {
    for (int position = 1; position <= 8; ++position) {
        for (;;) {
            const auto kind = static_cast<std::uint8_t>(Random(8) + 1);
            bool placed = false;
            for (int earlier = 1; earlier < position; ++earlier)
                placed = placed || ExampleOrder[earlier] == kind;
            if (!placed) {
                ExampleOrder[position] = kind;
                break;
            }
        }
    }
}
