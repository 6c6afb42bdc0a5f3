#pragma once
// What each lesson contains, as the chooser describes it, and the text it shows while no lesson is picked.

#include <string>
#include <vector>

// The lines of lesson LessonNo's description, its content first, then one "- " line per kind of example;
// empty for a number without a lesson.
const std::vector<std::string>& LessonDescription(int LessonNo);

// The seven lines on how the lessons work.
const std::vector<std::string>& GeneralText();
