#pragma once
// Lesson 11: addition (kinds 1 to 4) and subtraction (kinds 5 to 8) together. Almost every kind has two or
// more variants, chosen by the lesson run count and by two values drawn at lesson start, so that repeated
// runs show every case of both topics. Within a lesson the examples that use a single denominator all use
// different ones.

#include "lessons/LessonContract.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Lesson11 {

// The kinds that keep their single denominator off the others', in the order of their UsedDen slots.
inline constexpr std::array<int, 5> RecordingKinds{1, 2, 5, 6, 7};

// The UsedDen slot of a kind of RecordingKinds (the last slot for any other kind).
constexpr std::size_t UsedDenSlot(int Kind) {
    std::size_t Slot = 0;
    while (Slot + 1 < RecordingKinds.size() && RecordingKinds[Slot] != Kind) ++Slot;
    return Slot;
}

// What the lesson keeps across its eight examples.
struct TState {
    // The denominator that each kind of RecordingKinds used in the running lesson; 0 while it has not run or
    // when its variant records nothing.
    std::array<std::int32_t, 5> UsedDen{};
    // The subtraction kind (7 or 8) that uses equal numerators in the running lesson.
    std::int32_t EqualNumeratorKind = 8;
    // The subtraction kind (7 or 8) whose difference must reduce in the running lesson.
    std::int32_t ReducibleKind = 7;
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

} // namespace Lesson11
