/*
 * Checks the arithmetic on mixed numbers against values worked out by hand. Tables of cases feed
 * two parameterised tests: one normalises a number in place and into another record, the other
 * applies an operation, compares the unreduced result and then normalises it. Separate tests cover
 * what does not fit a table: writing a result over an operand, wrap-around beyond 32 bits, the
 * largest denominator and the asserted preconditions. Operations and normalisation are compared
 * separately, so a failure shows which of the two went wrong.
 */
#include "arith/MixedNumber.h"

#include "support/MixedNumberPrinting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Works on its own copy, so the caller's number stays as it was. Source and destination are the
// same object here, which relies on NormalizeMixed allowing that.
TMixedNumber Normal(TMixedNumber X) {
    NormalizeMixed(X, X);
    return X;
}

// By subtraction 12 and 18 become 12 and 6, then 6 and 6, which gives 6. Both arguments must be
// positive: taking away zero would never bring the two together.
TEST(Gcd, BySubtraction) {
    EXPECT_EQ(Gcd(12, 18), 6);
    EXPECT_EQ(Gcd(7, 7), 7);
    EXPECT_EQ(Gcd(1, 9), 1);
    EXPECT_EQ(Gcd(9, 1), 1);
    EXPECT_EQ(Gcd(210, 462), 42);
}

struct TNormalCase {
    const char* Name;
    TMixedNumber Source, Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TNormalCase; without it a failing row would be printed as raw bytes.
void PrintTo(const TNormalCase& Case, std::ostream* Out) {
    *Out << Case.Name << ": " << Case.Source << " -> " << Case.Expected;
}

// The row's name becomes part of the test's name, so it must be unique within its table and made
// of letters, digits and underscores.
template <typename TCase> std::string RowName(const testing::TestParamInfo<TCase>& Info) {
    return Info.param.Name;
}

class NormalizeMixedTest : public testing::TestWithParam<TNormalCase> {};

TEST_P(NormalizeMixedTest, GivesNormalFormInPlaceAndIsIdempotent) {
    const TNormalCase& Case = GetParam();
    TMixedNumber X = Case.Source;
    NormalizeMixed(X, X);
    EXPECT_EQ(X, Case.Expected) << "from " << Case.Source;
    EXPECT_EQ(Normal(X), X) << "normalising twice changed it";

    // The 99s are values no row expects, so a field that NormalizeMixed left unwritten would show
    // up.
    TMixedNumber Other{99, 99, 99};
    NormalizeMixed(Case.Source, Other);
    EXPECT_EQ(Other, Case.Expected);
}

// Zero and whole results end with denominator 1. Below zero the division truncates and both parts
// keep the sign: -7/6 gives -1 and -1/6. In SeveralPrimes 210/396 loses its common factor 6 and
// leaves 35/66.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, NormalizeMixedTest,
    testing::Values(TNormalCase{"SixFourths", {0, 6, 4}, {1, 1, 2}},
                    TNormalCase{"EighteenTwelfths", {0, 18, 12}, {1, 1, 2}},
                    TNormalCase{"WholeOverTwelve", {2, 0, 12}, {2, 0, 1}},
                    TNormalCase{"FourHalves", {0, 4, 2}, {2, 0, 1}},
                    TNormalCase{"DenominatorOne", {1, 2, 1}, {3, 0, 1}},
                    TNormalCase{"ZeroOverFive", {0, 0, 5}, {0, 0, 1}},
                    TNormalCase{"SquareOfSeven", {0, 35, 49}, {0, 5, 7}},
                    TNormalCase{"NegativeFraction", {0, -4, 6}, {0, -2, 3}},
                    TNormalCase{"RepeatedFactors", {0, 64, 96}, {0, 2, 3}},
                    TNormalCase{"SixSixths", {0, 6, 6}, {1, 0, 1}},
                    TNormalCase{"NegativeImproper", {0, -7, 6}, {-1, -1, 6}},
                    TNormalCase{"PrimeOverItself", {0, 97, 97}, {1, 0, 1}},
                    TNormalCase{"SeveralPrimes", {0, 2 * 3 * 5 * 7, 2 * 2 * 3 * 3 * 11}, {0, 35, 66}},
                    TNormalCase{"LargePrimeDenominator", {0, 1, 997}, {0, 1, 997}},
                    TNormalCase{"MixedReduces", {4, 3, 9}, {4, 1, 3}}),
    RowName<TNormalCase>);

enum class TOp { Add, Subtract, Multiply, Divide };

// Raw is what the operation itself returns, with everything in the numerator and whole part 0;
// Normal is that result after normalising.
struct TOperationCase {
    const char* Name;
    TOp Op;
    TMixedNumber X, Y, Raw, Normal;
};

void PrintTo(const TOperationCase& Case, std::ostream* Out) {
    // Indexed by the value of TOp, so the signs must stay in the order of its enumerators.
    static constexpr const char* Signs[] = {" + ", " - ", " * ", " : "};
    *Out << Case.Name << ": " << Case.X << Signs[static_cast<int>(Case.Op)] << Case.Y << " = " << Case.Raw
         << " -> " << Case.Normal;
}

class OperationTest : public testing::TestWithParam<TOperationCase> {};

TMixedNumber Apply(TOp Op, const TMixedNumber& X, const TMixedNumber& Y) {
    switch (Op) {
    case TOp::Add:
        return AddMixed(X, Y);
    case TOp::Subtract:
        return SubtractMixed(X, Y);
    case TOp::Multiply:
        return MultiplyMixed(X, Y);
    case TOp::Divide:
        return DivideMixed(X, Y);
    }
    // Reached only with a value that is none of the four enumerators; it keeps the function from
    // running off its end.
    return {};
}

// Raw pins the denominator to the plain product, not the least common one: 2 1/4 - 1 1/2 is 9/4 -
// 3/2 = (18 - 12)/8 = 6/8, and normalising then gives 3/4.
TEST_P(OperationTest, GivesUnreducedImproperResultThenNormalForm) {
    const TOperationCase& Case = GetParam();
    const TMixedNumber Raw = Apply(Case.Op, Case.X, Case.Y);
    EXPECT_EQ(Raw, Case.Raw);
    EXPECT_EQ(Normal(Raw), Case.Normal);
}

// Below 2^15 in magnitude, improper numerators and denominators give exact results.
constexpr std::int32_t Edge = 32767;

// The largest sum has the numerator 2 * 32767 * 32767 = 2147352578, just under 2^31 - 1; with
// 32768 it would be 2^31 and no longer fit. In WholeOverTwoPlusHalf 3 over 2 becomes 6/2, so the
// sum is (12 + 2)/4 = 14/4.
INSTANTIATE_TEST_SUITE_P(
    WorkedOperations, OperationTest,
    testing::Values(
        TOperationCase{"Sum", TOp::Add, {1, 1, 2}, {0, 1, 3}, {0, 11, 6}, {1, 5, 6}},
        TOperationCase{"Difference", TOp::Subtract, {2, 1, 4}, {1, 1, 2}, {0, 6, 8}, {0, 3, 4}},
        TOperationCase{"Product", TOp::Multiply, {1, 1, 2}, {0, 2, 3}, {0, 6, 6}, {1, 0, 1}},
        TOperationCase{"Quotient", TOp::Divide, {0, 3, 4}, {1, 1, 2}, {0, 6, 12}, {0, 1, 2}},
        // Below zero the sign sits in whole part and numerator.
        TOperationCase{"DifferenceBelowZero", TOp::Subtract, {0, 1, 3}, {0, 1, 2}, {0, -1, 6}, {0, -1, 6}},
        // Not symmetric: the right operand is subtracted from / divides the left.
        TOperationCase{"DifferenceTheOtherWay", TOp::Subtract, {0, 1, 2}, {0, 1, 3}, {0, 1, 6}, {0, 1, 6}},
        TOperationCase{"QuotientTheOtherWay", TOp::Divide, {1, 1, 2}, {0, 3, 4}, {0, 12, 6}, {2, 0, 1}},
        // Whole numbers stored over 2 still give a plain whole result.
        TOperationCase{"WholeOverTwoPlusHalf", TOp::Add, {3, 0, 2}, {0, 1, 2}, {0, 14, 4}, {3, 1, 2}},
        TOperationCase{"EqualOperandsGiveZero", TOp::Subtract, {1, 1, 2}, {1, 1, 2}, {0, 0, 4}, {0, 0, 1}},
        TOperationCase{"LargestExactSum",
                       TOp::Add,
                       {0, Edge, Edge},
                       {0, Edge, Edge},
                       {0, 2 * Edge* Edge, Edge* Edge},
                       {2, 0, 1}},
        TOperationCase{"LargestExactDifference",
                       TOp::Subtract,
                       {0, -Edge, Edge},
                       {0, Edge, Edge},
                       {0, -2 * Edge* Edge, Edge* Edge},
                       {-2, 0, 1}},
        TOperationCase{"LargestExactProduct",
                       TOp::Multiply,
                       {0, -Edge, 1},
                       {0, Edge, Edge},
                       {0, -Edge* Edge, Edge},
                       {-Edge, 0, 1}}),
    RowName<TOperationCase>);

TEST(Operations, ResultMayBeWrittenIntoAnOperand) {
    TMixedNumber OperandA{1, 1, 2};
    const TMixedNumber OperandB{0, 1, 3};
    OperandA = AddMixed(OperandA, OperandB);
    EXPECT_EQ(OperandA, (TMixedNumber{0, 11, 6}));
}

TEST(Operations, WrapOnOverflowInsteadOfTrapping) {
    // Large enough that products leave the 32-bit range; the sanitizer build checks there is no UB.
    const TMixedNumber Big{0, 1 << 20, (1 << 20) + 1};
    const TMixedNumber Product = MultiplyMixed(Big, Big);
    EXPECT_EQ(Product.Num, 0);             // 2^40 mod 2^32
    EXPECT_EQ(Product.Den, (1 << 21) + 1); // (2^20 + 1)^2 mod 2^32
    // The true quotient is 2^31, one more than the type can hold, and a plain signed division
    // would be undefined here. The expected whole part is the wrapped value, with no remainder.
    TMixedNumber Extreme{0, std::numeric_limits<std::int32_t>::min(), -1};
    NormalizeMixed(Extreme, Extreme);
    EXPECT_EQ(Extreme.Whole, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Extreme.Num, 0);
}

// The reduction tries divisors up to the source denominator; at the largest denominator there is, the
// last trial's divisor is 2^31 - 1 itself and the count must not step past it (the sanitizer build
// traps if it does). A prime denominator costs all 2^31 trials, a few seconds.
TEST(NormalizeMixed, LargestPrimeDenominatorKeepsItsFraction) {
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
    // Neighbouring numbers have no common factor and the numerator is the smaller, so the fraction
    // must come back unchanged, with whole part 0.
    TMixedNumber X{0, Largest - 1, Largest};
    NormalizeMixed(X, X);
    EXPECT_EQ(X, (TMixedNumber{0, Largest - 1, Largest}));
}

// The preconditions are checked where asserts are on (the sanitizer build is a debug build).
TEST(ArithContractsDeathTest, RefusesWhatHasNoResult) {
#ifdef NDEBUG
    // Without asserts Gcd(0, 5) would not die but keep running, so the test is skipped in such
    // builds.
    GTEST_SKIP() << "asserts are off in this build";
#else
    // EXPECT_DEATH runs the call in a child process and looks for the text in its error output, so
    // these strings must match the wording of the asserts.
    EXPECT_DEATH(Gcd(0, 5), "never ends");
    EXPECT_DEATH(Gcd(6, 0), "never ends");
    EXPECT_DEATH(Gcd(-2, 3), "never ends");
    const TMixedNumber ZeroDenominator{1, 1, 0};
    TMixedNumber Destination;
    EXPECT_DEATH(NormalizeMixed(ZeroDenominator, Destination), "divides by the denominator");
    // A quotient by zero is a record of its own, refused only when it is normalised.
    const TMixedNumber ByZero = DivideMixed({0, 1, 2}, {0, 0, 3});
    // 1/2 : 0/3 multiplies crosswise to 3 over 2 * 0, so the zero arises in the denominator
    // without DivideMixed stopping.
    EXPECT_EQ(ByZero.Den, 0);
    EXPECT_DEATH(NormalizeMixed(ByZero, Destination), "divides by the denominator");
#endif
}

} // namespace
