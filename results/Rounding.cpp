/*
 * Rounds by way of the floor, settling exact halves by parity.
 */
#include "results/Rounding.h"

#include <cmath>

int Nearest(double X) {
    const double Down = std::floor(X);
    const double Rest = X - Down;
    double Rounded = Rest < 0.5 ? Down : Down + 1;
    // 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    if (Rest == 0.5) Rounded = std::fmod(Down, 2.0) == 0 ? Down : Down + 1;
    return static_cast<int>(Rounded);
}
