/*
 * Three stream operators that googletest picks up when it prints a value of these enumerations,
 * each turning a known value into its name and any other into a word and its number.
 */
#pragma once
// Lets test failures and the monkey's complaints show the lesson's step, its colours and its controls by
// name instead of as numbers.

#include "runner/LessonRunner.h"
#include "runner/LessonView.h"

#include <ostream>

// The operator has to be declared before the assertions that print a step; otherwise they fall
// back on another form of output.
inline std::ostream& operator<<(std::ostream& Out, TLessonStep Step) {
    switch (Step) {
    case TLessonStep::Idle:
        return Out << "Idle";
    case TLessonStep::Starting:
        return Out << "Starting";
    case TLessonStep::Awaiting:
        return Out << "Awaiting";
    case TLessonStep::Solved:
        return Out << "Solved";
    case TLessonStep::Over:
        return Out << "Over";
    }
    // Reached only by a value without a case above, so a corrupt step 9 prints as "step 9".
    // Leaving out a default label lets compilers warn when a new enumerator has no case.
    return Out << "step " << static_cast<int>(Step);
}

inline std::ostream& operator<<(std::ostream& Out, TLessonColour Colour) {
    switch (Colour) {
    case TLessonColour::ButtonFace:
        return Out << "ButtonFace";
    case TLessonColour::Navy:
        return Out << "Navy";
    case TLessonColour::White:
        return Out << "White";
    case TLessonColour::Green:
        return Out << "Green";
    case TLessonColour::Red:
        return Out << "Red";
    case TLessonColour::Fuchsia:
        return Out << "Fuchsia";
    case TLessonColour::Yellow:
        return Out << "Yellow";
    case TLessonColour::Teal:
        return Out << "Teal";
    }
    // The word in front tells an unknown colour from an unknown step or control with the same
    // number.
    return Out << "colour " << static_cast<int>(Colour);
}

inline std::ostream& operator<<(std::ostream& Out, TLessonControl Control) {
    switch (Control) {
    case TLessonControl::WholePartField:
        return Out << "WholePartField";
    case TLessonControl::NumeratorField:
        return Out << "NumeratorField";
    case TLessonControl::DenominatorField:
        return Out << "DenominatorField";
    case TLessonControl::NextButton:
        return Out << "NextButton";
    }
    return Out << "control " << static_cast<int>(Control);
}
