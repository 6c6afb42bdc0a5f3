#pragma once
// The nineteen lessons: for each its number, its title, the description the chooser shows and the unit that
// makes its examples. Everything that names a lesson reads it here.

#include "lessons/LessonContract.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int LessonCount = 19;

struct TLessonEntry {
    std::int32_t No;
    // "Урок N. <name>", the lesson window's caption.
    const char* Title;
    // Its content first, then one "- " line per kind of example.
    std::vector<std::string> Description;
    TLessonUnitMaker MakeUnit;
};

// The entry of lesson LessonNo, or nullptr when there is no such lesson (LessonNo outside 1..LessonCount).
const TLessonEntry* FindLesson(int LessonNo);

// The entry's title and description; empty for a number without a lesson.
std::string LessonTitleOf(int LessonNo);
const std::vector<std::string>& LessonDescription(int LessonNo);
