#pragma once
// Lets test failures show a mixed number as (Whole, Num, Den).

#include "arith/MixedNumber.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& Out, const TMixedNumber& X) {
    return Out << '(' << X.Whole << ", " << X.Num << ", " << X.Den << ')';
}
