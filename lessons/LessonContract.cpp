#include "lessons/LessonContract.h"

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
