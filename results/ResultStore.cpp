/*
 * Keeps finished lessons in a ring addressed by their running number, and cuts pupil names at
 * character boundaries found by ICU. Add advances the count and fills the slot that Result later
 * finds by the same arithmetic.
 */
#include "results/ResultStore.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <cassert>
#include <memory>

namespace {

std::size_t SlotIndexOf(std::int32_t K) {
    // Numbers start at 1: result 15 is in slot 14, and result 16 returns to slot 0.
    return static_cast<std::size_t>((K - 1) % ResultSlots);
}

} // namespace

const TLessonResult& TResultStore::Add(const TLessonOutcome& Outcome, std::int32_t Grade) {
    ResultCount = ResultCount + 1;
    TLessonResult& Slot = Slots[SlotIndexOf(ResultCount)];
    Slot.Name = FirstCharacters(Outcome.PupilName, NameCharacters);
    Slot.LessonNumber = Outcome.LessonNo;
    Slot.Errors = Outcome.ErrorCount;
    Slot.MissedWholeParts = Outcome.WholePartMisses;
    Slot.MissedReductions = Outcome.ReductionMisses;
    Slot.Grade = Grade;
    // The reference is to the ring's own slot, so the fifteenth Add after this one overwrites what
    // it shows.
    return Slot;
}

const TLessonResult& TResultStore::Result(std::int32_t K) const {
    // With 20 results stored, 6 to 20 are still held.
    assert(K >= 1 && K <= ResultCount && K > ResultCount - ResultSlots);
    return Slots[SlotIndexOf(K)];
}

std::string FirstCharacters(const std::string& Text, std::size_t Count) {
    UErrorCode Status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> Source(
        utext_openUTF8(nullptr, Text.data(), static_cast<std::int64_t>(Text.size()), &Status), &utext_close);
    // Declared after Source, so it is closed before the text it reads.
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> Characters(
        ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &Status), &ubrk_close);
    if (U_SUCCESS(Status)) ubrk_setUText(Characters.get(), Source.get(), &Status);
    // ICU fails only without its data or memory; the text then stays whole rather than cut anywhere.
    if (U_FAILURE(Status)) return Text;
    // Over UTF-8 the iterator's positions are byte offsets.
    std::int32_t End = ubrk_first(Characters.get());
    for (std::size_t Taken = 0; Taken < Count; ++Taken) {
        const std::int32_t Next = ubrk_next(Characters.get());
        // Fewer than Count characters: nothing to cut.
        if (Next == UBRK_DONE) return Text;
        End = Next;
    }
    return Text.substr(0, static_cast<std::size_t>(End));
}
