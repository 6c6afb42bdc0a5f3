#include "results/Mark.h"

#include <limits>

TMark MarkOf(std::int32_t Errors, std::int32_t Whole, std::int32_t Reduction) {
    const double Points = 8.0 - static_cast<double>(Errors) - 0.5 * static_cast<double>(Reduction) -
                          0.5 * static_cast<double>(Whole);
    // Only counters near their 32-bit limits could take the points below the score's range.
    const double Lowest = std::numeric_limits<std::int32_t>::min();
    const auto Truncated = static_cast<std::int32_t>(Points < Lowest ? Lowest : Points);
    std::int32_t Mark = 4;
    // The order matters: the points are tested for a 2 before the misses are counted for a 3.
    // Three errors leave 5 points and a count of 3, so 3; one more shortcoming gives 4.5, cut to
    // 4, so 2.
    if (Truncated == 8)
        Mark = 5;
    else if (Truncated <= 4)
        Mark = 2;
    else if (static_cast<std::int64_t>(Errors) + Reduction + Whole > 2)
        Mark = 3;
    return {Truncated, Mark};
}
