#include "lessons/LessonTable.h"

#include "lessons/Lesson1.h"
#include "lessons/lesson10.h"
#include "lessons/Lesson11.h"
#include "lessons/lesson12.h"
#include "lessons/lesson13.h"
#include "lessons/lesson14.h"
#include "lessons/lesson15.h"
#include "lessons/lesson16.h"
#include "lessons/lesson17.h"
#include "lessons/lesson18.h"
#include "lessons/lesson19.h"
#include "lessons/lesson2.h"
#include "lessons/lesson3.h"
#include "lessons/lesson4.h"
#include "lessons/lesson5.h"
#include "lessons/lesson6.h"
#include "lessons/lesson7.h"
#include "lessons/lesson8.h"
#include "lessons/lesson9.h"

#include <array>

namespace {

// Index 0 is unused.
const std::array<TLessonUnit, LessonCount + 1> Units{{
    /*  0 */ {nullptr, nullptr},
    /*  1 */ {Lesson1::MakeExample, nullptr},
    /*  2 */ {lesson2::MakeExample, nullptr},
    /*  3 */ {lesson3::MakeExample, nullptr},
    /*  4 */ {lesson4::MakeExample, nullptr},
    /*  5 */ {lesson5::MakeExample, lesson5::PrepareLesson},
    /*  6 */ {lesson6::MakeExample, nullptr},
    /*  7 */ {lesson7::MakeExample, nullptr},
    /*  8 */ {lesson8::MakeExample, lesson8::PrepareLesson},
    /*  9 */ {lesson9::MakeExample, lesson9::PrepareLesson},
    /* 10 */ {lesson10::MakeExample, lesson10::PrepareLesson},
    /* 11 */ {Lesson11::MakeExample, Lesson11::PrepareLesson},
    /* 12 */ {lesson12::MakeExample, nullptr},
    /* 13 */ {lesson13::MakeExample, lesson13::PrepareLesson},
    /* 14 */ {lesson14::MakeExample, lesson14::PrepareLesson},
    /* 15 */ {lesson15::MakeExample, lesson15::PrepareLesson},
    /* 16 */ {lesson16::MakeExample, lesson16::PrepareLesson},
    /* 17 */ {lesson17::MakeExample, lesson17::PrepareLesson},
    /* 18 */ {lesson18::MakeExample, lesson18::PrepareLesson},
    /* 19 */ {lesson19::MakeExample, lesson19::PrepareLesson},
}};

} // namespace

const TLessonUnit* FindLesson(int LessonNo) {
    if (LessonNo < 1 || LessonNo > LessonCount) return nullptr;
    const TLessonUnit& unit = Units[static_cast<std::size_t>(LessonNo)];
    return unit.MakeExample != nullptr ? &unit : nullptr;
}
