#pragma once
// The finished lessons of the running program. Nothing of it is saved; it ends with the program.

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

// Result k (1, 2, ...) lives in slot (k - 1) mod 15 + 1, so the first fifteen stay where they were put and
// every later one takes the slot of the oldest; nothing is ever shifted. Index 0 is slot 1.
inline std::array<TLessonResult, ResultSlots> ResultsHistory{};
// Results added since the program started; never goes down.
inline std::int32_t ResultCount = 0;

// The results window's row for each new result, registered when that window is created.
using TAppendResultRow = void (*)(const TLessonResult& Result, std::int32_t Count);
inline TAppendResultRow ResultRowAppender = nullptr;

// An empty store; the summary window's creation starts it.
void ClearResults();

// Stores the lesson just finished with its mark: the name, the lesson number from LessonTitle and the
// counters of the lesson. Then hands the new result to the results window.
void AddLessonResult(std::int32_t Grade);

// Result k of the newest fifteen (ResultCount - 14 .. ResultCount).
const TLessonResult& StoredResult(std::int32_t K);

// The first Count characters of a UTF-8 text, a character being what the pupil sees as one: a letter with
// its combining marks, an emoji with its modifiers or joined parts, a flag.
std::string FirstCharacters(const std::string& Text, std::size_t Count);

// The number after "Урок " in a lesson title: its sixth character alone if the seventh is ".", else the
// sixth and seventh together.
std::int32_t LessonNumberOfTitle(const std::string& Title);
