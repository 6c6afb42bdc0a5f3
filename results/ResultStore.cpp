/*
 * Keeps the latest lessons in a ring of slots and cuts the texts that go into it. AddLessonResult
 * numbers a result, fills its slot from the lesson's counters and passes it on; StoredResult finds
 * it again through the same SlotIndexOf.
 */
#include "results/ResultStore.h"

#include "runner/LessonRunner.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <cassert>
#include <memory>
#include <vector>

namespace {

std::size_t SlotIndexOf(std::int32_t K) {
    // K counts from 1: results 1 and 16 both give index 0, and 15 gives 14. K = 0 would turn -1
    // into a huge unsigned index.
    return static_cast<std::size_t>((K - 1) % ResultSlots);
}

// The code points of a UTF-8 text, each as its bytes.
std::vector<std::string> CodePoints(const std::string& Text) {
    std::vector<std::string> Points;
    for (std::size_t At = 0; At < Text.size();) {
        // The lead byte tells the length. At a sequence cut off by the end of the text substr
        // takes what is left and the loop ends.
        const auto Lead = static_cast<unsigned char>(Text[At]);
        std::size_t Length = 1;
        if (Lead >= 0xF0)
            Length = 4;
        else if (Lead >= 0xE0)
            Length = 3;
        else if (Lead >= 0xC0)
            Length = 2;
        Points.push_back(Text.substr(At, Length));
        At += Length;
    }
    return Points;
}

} // namespace

void ClearResults() {
    ResultCount = 0;
    ResultsHistory.fill({});
}

void AddLessonResult(std::int32_t Grade) {
    // Raised first, since the slot and the row both go by the new number.
    ResultCount = ResultCount + 1;
    TLessonResult& Slot = ResultsHistory[SlotIndexOf(ResultCount)];
    Slot.Name = FirstCharacters(PupilName, NameCharacters);
    Slot.LessonNumber = LessonNumberOfTitle(LessonTitle);
    Slot.Errors = ErrorCount;
    Slot.MissedWholeParts = WholePartMisses;
    Slot.MissedReductions = ReductionMisses;
    Slot.Grade = Grade;
    if (ResultRowAppender != nullptr) ResultRowAppender(Slot, ResultCount);
}

const TLessonResult& StoredResult(std::int32_t K) {
    assert(K >= 1 && K <= ResultCount && K > ResultCount - ResultSlots);
    return ResultsHistory[SlotIndexOf(K)];
}

std::string FirstCharacters(const std::string& Text, std::size_t Count) {
    // ICU calls do nothing once Status holds an error, so one test after the three calls is
    // enough.
    UErrorCode Status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> Source(
        utext_openUTF8(nullptr, Text.data(), static_cast<std::int64_t>(Text.size()), &Status), &utext_close);
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> Characters(
        ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &Status), &ubrk_close);
    if (U_SUCCESS(Status)) ubrk_setUText(Characters.get(), Source.get(), &Status);
    // ICU fails only without its data or memory; the text then stays whole rather than cut anywhere.
    if (U_FAILURE(Status)) return Text;
    // Over UTF-8 the iterator's positions are byte offsets.
    std::int32_t End = ubrk_first(Characters.get());
    for (std::size_t Taken = 0; Taken < Count; ++Taken) {
        const std::int32_t Next = ubrk_next(Characters.get());
        if (Next == UBRK_DONE) return Text;
        End = Next;
    }
    return Text.substr(0, static_cast<std::size_t>(End));
}

std::int32_t LessonNumberOfTitle(const std::string& Title) {
    // Counted in code points, since a Cyrillic letter takes two bytes. "Урок 7." gives 7 and "Урок
    // 12." gives 12; a title that is too short or has a non-digit there gives 0.
    const std::vector<std::string> Points = CodePoints(Title);
    if (Points.size() < 6) return 0;
    std::string Digits = Points[5];
    if (Points.size() >= 7 && Points[6] != ".") Digits += Points[6];
    std::int32_t Number = 0;
    for (const char Digit : Digits) {
        if (Digit < '0' || Digit > '9') return 0;
        Number = Number * 10 + (Digit - '0');
    }
    return Number;
}
