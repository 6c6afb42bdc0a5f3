#pragma once
// For the tools that look at one lesson: the lesson window opened inside the whole program, as the pupil
// gets there from the greeting, without the title window, the chooser and the greeting in between.

#include <string>

// After CreateProgramWindows(): the title window goes for good with its animation stopped, as Start makes
// it go; LessonNo and PupilName are what the chooser and the greeting would have left; the lesson window is
// shown the way the greeting's OK shows it, and its activation starts the lesson.
void OpenLessonWindow(int Lesson, const std::string& Name);
