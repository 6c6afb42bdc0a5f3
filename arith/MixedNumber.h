#pragma once
// Exact arithmetic on mixed numbers, and the three number slots of the current example.

#include <cstdint>

// Value is Whole + Num / Den.
struct TMixedNumber {
    std::int32_t Whole = 0;
    std::int32_t Num = 0;
    std::int32_t Den = 1;

    friend bool operator==(const TMixedNumber&, const TMixedNumber&) = default;
};

// The left and right operand of the current example and its exact result. Generators fill the operands;
// the runner overwrites Solution after the generator has returned, so a generator may use it as scratch.
inline TMixedNumber OperandA;
inline TMixedNumber OperandB;
inline TMixedNumber Solution;

// Whole * Den + Num.
std::int32_t ImproperNumerator(const TMixedNumber& X);

// Greatest common divisor by repeated subtraction. Both arguments must be at least 1.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// The four operations on improper fractions. The results are not reduced and have Whole = 0; the
// denominator of a sum or difference is the plain product of the two denominators.
TMixedNumber AddMixed(const TMixedNumber& X, const TMixedNumber& Y);
TMixedNumber SubtractMixed(const TMixedNumber& X, const TMixedNumber& Y);
TMixedNumber MultiplyMixed(const TMixedNumber& X, const TMixedNumber& Y);
TMixedNumber DivideMixed(const TMixedNumber& X, const TMixedNumber& Y);

// Writes the normal form of Source into Destination (the same record is allowed). Source.Den must not be 0.
void NormalizeMixed(const TMixedNumber& Source, TMixedNumber& Destination);

// Exchanges OperandA and OperandB.
void SwapOperands();
