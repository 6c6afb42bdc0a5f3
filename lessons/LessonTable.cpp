/*
 * Maps a lesson number to the functions that prepare the lesson and make its examples. Each table
 * entry is a template wrapper that records its lesson and kind in GeneratorAtWork, calls the
 * unit's own function and puts the former record back, so a runaway rejection loop can name where
 * it happened. FindLesson is the way in from outside and hands out pointers into the constant
 * table.
 */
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
#include "lessons/LessonContract.h"

#include <array>

namespace {

// A unit's operations as the table hands them out: each says which lesson and kind is at work while it
// runs, for the message of a rejection loop that never ends.
template <std::int32_t No, void (*Make)(int)> void MakeExampleOf(int ExampleKind) {
    // The number and the function are template arguments, so each wrapper is a plain function that
    // fits the pointer type in TLessonUnit. Keeping the outer record lets a generator that runs
    // inside another leave the outer one's lesson and kind in place.
    const TGeneratorAtWork Outer = GeneratorAtWork;
    GeneratorAtWork = {No, ExampleKind};
    Make(ExampleKind);
    GeneratorAtWork = Outer;
}

template <std::int32_t No, void (*Prepare)()> void PrepareLessonOf() {
    const TGeneratorAtWork Outer = GeneratorAtWork;
    // Kind 0 together with a nonzero lesson number is what RejectionLoopRanAway reports as the
    // lesson's preparation.
    GeneratorAtWork = {No, 0};
    Prepare();
    GeneratorAtWork = Outer;
}

// Index 0 is unused.
const std::array<TLessonUnit, LessonCount + 1> Units{{
    /*  0 */ {nullptr, nullptr},
    /*  1 */ {MakeExampleOf<1, Lesson1::MakeExample>, nullptr},
    /*  2 */ {MakeExampleOf<2, lesson2::MakeExample>, nullptr},
    /*  3 */ {MakeExampleOf<3, lesson3::MakeExample>, nullptr},
    /*  4 */ {MakeExampleOf<4, lesson4::MakeExample>, nullptr},
    /*  5 */ {MakeExampleOf<5, lesson5::MakeExample>, PrepareLessonOf<5, lesson5::PrepareLesson>},
    /*  6 */ {MakeExampleOf<6, lesson6::MakeExample>, nullptr},
    /*  7 */ {MakeExampleOf<7, lesson7::MakeExample>, nullptr},
    /*  8 */ {MakeExampleOf<8, lesson8::MakeExample>, PrepareLessonOf<8, lesson8::PrepareLesson>},
    /*  9 */ {MakeExampleOf<9, lesson9::MakeExample>, PrepareLessonOf<9, lesson9::PrepareLesson>},
    /* 10 */ {MakeExampleOf<10, lesson10::MakeExample>, PrepareLessonOf<10, lesson10::PrepareLesson>},
    /* 11 */ {MakeExampleOf<11, Lesson11::MakeExample>, PrepareLessonOf<11, Lesson11::PrepareLesson>},
    /* 12 */ {MakeExampleOf<12, lesson12::MakeExample>, nullptr},
    /* 13 */ {MakeExampleOf<13, lesson13::MakeExample>, PrepareLessonOf<13, lesson13::PrepareLesson>},
    /* 14 */ {MakeExampleOf<14, lesson14::MakeExample>, PrepareLessonOf<14, lesson14::PrepareLesson>},
    /* 15 */ {MakeExampleOf<15, lesson15::MakeExample>, PrepareLessonOf<15, lesson15::PrepareLesson>},
    /* 16 */ {MakeExampleOf<16, lesson16::MakeExample>, PrepareLessonOf<16, lesson16::PrepareLesson>},
    /* 17 */ {MakeExampleOf<17, lesson17::MakeExample>, PrepareLessonOf<17, lesson17::PrepareLesson>},
    /* 18 */ {MakeExampleOf<18, lesson18::MakeExample>, PrepareLessonOf<18, lesson18::PrepareLesson>},
    /* 19 */ {MakeExampleOf<19, lesson19::MakeExample>, PrepareLessonOf<19, lesson19::PrepareLesson>},
}};

} // namespace

// The result points into the static table: it stays valid for the whole run and the caller must
// not free it. Callers have to test PrepareLesson for null before calling it, as several lessons
// have none.
const TLessonUnit* FindLesson(int LessonNo) {
    // The range is tested before the cast, which would turn a negative number into a huge index.
    if (LessonNo < 1 || LessonNo > LessonCount) return nullptr;
    const TLessonUnit& unit = Units[static_cast<std::size_t>(LessonNo)];
    // If LessonCount grows without a new row, the added entry is filled with null pointers, and
    // this test reports it as no lesson.
    return unit.MakeExample != nullptr ? &unit : nullptr;
}
