#pragma once
// The lesson units the runner dispatches through, by LessonNo.

struct TLessonUnit {
    void (*MakeExample)(int ExampleKind);
    void (*PrepareLesson)(); // nullptr for lessons without state
};

inline constexpr int LessonCount = 19;

// The unit of lesson LessonNo, or nullptr when there is no such lesson (LessonNo outside 1..19).
const TLessonUnit* FindLesson(int LessonNo);
