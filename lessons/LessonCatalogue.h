#pragma once
// The nineteen lessons: for each its number, its title, the description the chooser shows and the unit that
// makes its examples. Everything that names a lesson reads it here.

#include "lessons/LessonContract.h"

#include <array>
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

// How a topic offers the lesson on one of its five lesson buttons.
enum class TLessonOffer {
    Off,    // shown but not to be chosen
    On,     // to be chosen
    Picked, // the topic's only lesson, chosen with the topic
};

// The chooser's topics: a caption and the five lessons its buttons show, each with its offer.
struct TTopic {
    const char* Caption;
    std::array<std::int32_t, 5> Lessons;
    std::array<TLessonOffer, 5> Offers;
};

inline constexpr int TopicCount = 7;
extern const std::array<TTopic, TopicCount> LessonTopics;

// The entry of lesson LessonNo, or nullptr when there is no such lesson (LessonNo outside 1..LessonCount).
const TLessonEntry* FindLesson(int LessonNo);

// The entry's title and description; empty for a number without a lesson.
std::string LessonTitleOf(int LessonNo);
const std::vector<std::string>& LessonDescription(int LessonNo);
