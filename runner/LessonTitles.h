#pragma once

#include <string>

// "Урок N. <name>" for LessonNo 1..19; empty for any other number.
std::string LessonTitleOf(int LessonNo);
