#pragma once
// Signed 32-bit arithmetic that wraps like two's-complement hardware instead of being undefined in C++.
// The fraction arithmetic has no overflow checks by design; these keep the wrap well defined.

#include <cstdint>

inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Quotient truncated toward zero; INT32_MIN / -1 wraps to INT32_MIN as the hardware would. b must not be 0.
inline std::int32_t WrapDiv(std::int32_t a, std::int32_t b) {
    if (b == -1) return WrapSub(0, a);
    return a / b;
}

// Remainder with the sign of a; INT32_MIN mod -1 is 0. b must not be 0.
inline std::int32_t WrapMod(std::int32_t a, std::int32_t b) {
    if (b == -1) return 0;
    return a % b;
}
