#include "arith/MixedNumber.h"

#include "support/MixedNumberPrinting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TMixedNumber Normal(TMixedNumber X) {
    NormalizeMixed(X, X);
    return X;
}

TEST(Gcd, BySubtraction) {
    EXPECT_EQ(Gcd(12, 18), 6);
    EXPECT_EQ(Gcd(7, 7), 7);
    EXPECT_EQ(Gcd(1, 9), 1);
    EXPECT_EQ(Gcd(9, 1), 1);
    EXPECT_EQ(Gcd(210, 462), 42);
}

struct TNormalCase {
    TMixedNumber Source, Expected;
};

class NormalizeMixedTest : public testing::TestWithParam<TNormalCase> {};

TEST_P(NormalizeMixedTest, GivesNormalFormInPlaceAndIsIdempotent) {
    const TNormalCase& Case = GetParam();
    TMixedNumber X = Case.Source;
    NormalizeMixed(X, X);
    EXPECT_EQ(X, Case.Expected) << "from " << Case.Source;
    EXPECT_EQ(Normal(X), X) << "normalising twice changed it";

    TMixedNumber Other{99, 99, 99};
    NormalizeMixed(Case.Source, Other);
    EXPECT_EQ(Other, Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, NormalizeMixedTest,
    testing::Values(TNormalCase{{0, 6, 4}, {1, 1, 2}}, TNormalCase{{0, 18, 12}, {1, 1, 2}},
                    TNormalCase{{2, 0, 12}, {2, 0, 1}}, TNormalCase{{0, 4, 2}, {2, 0, 1}},
                    TNormalCase{{1, 2, 1}, {3, 0, 1}}, TNormalCase{{0, 0, 5}, {0, 0, 1}},
                    TNormalCase{{0, 35, 49}, {0, 5, 7}}, TNormalCase{{0, -4, 6}, {0, -2, 3}},
                    TNormalCase{{0, 64, 96}, {0, 2, 3}}, TNormalCase{{0, 6, 6}, {1, 0, 1}},
                    TNormalCase{{0, -7, 6}, {-1, -1, 6}}, TNormalCase{{0, 97, 97}, {1, 0, 1}},
                    TNormalCase{{0, 2 * 3 * 5 * 7, 2 * 2 * 3 * 3 * 11}, {0, 35, 66}},
                    TNormalCase{{0, 1, 997}, {0, 1, 997}}, TNormalCase{{4, 3, 9}, {4, 1, 3}}));

enum class TOp { Add, Subtract, Multiply, Divide };

struct TOperationCase {
    TOp Op;
    TMixedNumber X, Y, Raw, Normal;
};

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
    return {};
}

TEST_P(OperationTest, GivesUnreducedImproperResultThenNormalForm) {
    const TOperationCase& Case = GetParam();
    const TMixedNumber Raw = Apply(Case.Op, Case.X, Case.Y);
    EXPECT_EQ(Raw, Case.Raw);
    EXPECT_EQ(Normal(Raw), Case.Normal);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedOperations, OperationTest,
    testing::Values(TOperationCase{TOp::Add, {1, 1, 2}, {0, 1, 3}, {0, 11, 6}, {1, 5, 6}},
                    TOperationCase{TOp::Subtract, {2, 1, 4}, {1, 1, 2}, {0, 6, 8}, {0, 3, 4}},
                    TOperationCase{TOp::Multiply, {1, 1, 2}, {0, 2, 3}, {0, 6, 6}, {1, 0, 1}},
                    TOperationCase{TOp::Divide, {0, 3, 4}, {1, 1, 2}, {0, 6, 12}, {0, 1, 2}},
                    // Below zero the sign sits in whole part and numerator.
                    TOperationCase{TOp::Subtract, {0, 1, 3}, {0, 1, 2}, {0, -1, 6}, {0, -1, 6}},
                    // Not symmetric: the right operand is subtracted from / divides the left.
                    TOperationCase{TOp::Subtract, {0, 1, 2}, {0, 1, 3}, {0, 1, 6}, {0, 1, 6}},
                    TOperationCase{TOp::Divide, {1, 1, 2}, {0, 3, 4}, {0, 12, 6}, {2, 0, 1}},
                    // Whole numbers stored over 2 still give a plain whole result.
                    TOperationCase{TOp::Add, {3, 0, 2}, {0, 1, 2}, {0, 14, 4}, {3, 1, 2}},
                    TOperationCase{TOp::Subtract, {1, 1, 2}, {1, 1, 2}, {0, 0, 4}, {0, 0, 1}}));

TEST(Operations, ResultMayBeWrittenIntoAnOperand) {
    OperandA = {1, 1, 2};
    OperandB = {0, 1, 3};
    OperandA = AddMixed(OperandA, OperandB);
    EXPECT_EQ(OperandA, (TMixedNumber{0, 11, 6}));
}

TEST(Operations, WrapOnOverflowInsteadOfTrapping) {
    // Large enough that products leave the 32-bit range; the sanitizer build checks there is no UB.
    const TMixedNumber Big{0, 1 << 20, (1 << 20) + 1};
    const TMixedNumber Product = MultiplyMixed(Big, Big);
    EXPECT_EQ(Product.Num, 0);             // 2^40 mod 2^32
    EXPECT_EQ(Product.Den, (1 << 21) + 1); // (2^20 + 1)^2 mod 2^32
    TMixedNumber Extreme{0, std::numeric_limits<std::int32_t>::min(), -1};
    NormalizeMixed(Extreme, Extreme);
    EXPECT_EQ(Extreme.Whole, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Extreme.Num, 0);
}

TEST(SwapOperands, ExchangesWholeRecords) {
    OperandA = {1, 2, 3};
    OperandB = {4, 5, 7};
    SwapOperands();
    EXPECT_EQ(OperandA, (TMixedNumber{4, 5, 7}));
    EXPECT_EQ(OperandB, (TMixedNumber{1, 2, 3}));
    EXPECT_EQ(SubtractMixed(OperandB, OperandA), SubtractMixed(TMixedNumber{1, 2, 3}, TMixedNumber{4, 5, 7}));
}

} // namespace
