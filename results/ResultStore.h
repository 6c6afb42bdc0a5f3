#pragma once
// The finished lessons of the running program. Nothing of it is saved; it ends with the program.

#include "runner/LessonOutcome.h"

#include <array>
#include <cstdint>
#include <string>

struct TLessonResult {
    std::string Name; // at most 200 characters as the pupil sees them
    std::int32_t LessonNumber = 0;
    std::int32_t Errors = 0;
    std::int32_t MissedWholeParts = 0;
    std::int32_t MissedReductions = 0;
    std::int32_t Grade = 0;
};

inline constexpr std::int32_t ResultSlots = 15;
inline constexpr std::size_t NameCharacters = 200;

// The finished lessons of the running program, in a ring of fifteen: result k (1, 2, ...) lives in slot
// (k - 1) mod 15, so the first fifteen stay where they were put and every later one takes the slot of the
// oldest; nothing is ever shifted.
class TResultStore {
  public:
    // Stores a finished lesson with its mark: the name cut to NameCharacters as the pupil sees them, the
    // lesson's number and its counters. Returns the stored result.
    const TLessonResult& Add(const TLessonOutcome& Outcome, std::int32_t Grade);

    // Results added since the store was made; never goes down.
    std::int32_t Count() const { return ResultCount; }

    // Result k of the newest fifteen (Count() - 14 .. Count()).
    const TLessonResult& Result(std::int32_t K) const;

  private:
    std::array<TLessonResult, ResultSlots> Slots{};
    std::int32_t ResultCount = 0;
};

// The first Count characters of a UTF-8 text, a character being what the pupil sees as one: a letter with
// its combining marks, an emoji with its modifiers or joined parts, a flag.
std::string FirstCharacters(const std::string& Text, std::size_t Count);
