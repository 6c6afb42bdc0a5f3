#pragma once
// Program start: the one place that creates the program's windows and owns what they share. The program
// itself, the tools that draw or time the windows and the window tests all start through here, so they all
// see the same program.

#include "random/RandomSource.h"
#include "results/ResultStore.h"
#include "runner/LessonRunner.h"
#include "toolkit/Screen.h"

#include <string>

class TTitleWindow;
class TChooserWindow;
class TGreetingWindow;
class TLessonWindow;
class TSummaryWindow;
class TResultsWindow;
class TContinueDialog;
class TCreditsWindow;
class TAboutWindow;

// What the windows of the running program share, each piece with the windows that change it:
struct TProgramState {
    // The source the lessons, their pictures and the title animation draw from (the title seeds it).
    TRandomSource Random;
    // The lesson (the chooser) and the name (the greeting) the pupil chose.
    TPupilChoice Choice;
    // Set by the greeting's creation.
    TScreenSizes Sizes;
    // The lesson being run (the lesson window, through the runner's steps).
    TLessonRun Lesson{Random};
    // The finished lessons (the summary, when a lesson is handed to it).
    TResultStore Results;
};

// The nine windows, one of each, in the order program start creates them.
struct TProgramWindows {
    TTitleWindow* Title = nullptr;
    TChooserWindow* Chooser = nullptr;
    TGreetingWindow* Greeting = nullptr;
    TLessonWindow* Lesson = nullptr;
    TSummaryWindow* Summary = nullptr;
    TResultsWindow* Results = nullptr;
    TContinueDialog* Continue = nullptr;
    TCreditsWindow* Credits = nullptr;
    TAboutWindow* About = nullptr;
};

// The running program: its state and its windows, from CreateProgramWindows() until
// DestroyProgramWindows().
struct TProgram {
    TProgramState State;
    TProgramWindows Windows;
};

// Seeds the random source from the time of day, creates the nine windows once, in the order in which their
// creation handlers depend on each other, hands each the state and the windows it needs, and shows the
// title window only: at once after it is made, and lets it be drawn while the other eight are made.
// Returns the program, which lives until DestroyProgramWindows().
TProgram& CreateProgramWindows();

// For whatever looks at one lesson (the launcher, the benchmark, the lesson window's tests): after
// CreateProgramWindows(), the title window goes for good with its animation stopped, as Start makes it go;
// the lesson and the name are what the chooser and the greeting would have left; the lesson window is
// shown the way the greeting's OK shows it, and its activation starts the lesson. A seed chosen between the
// two calls stays: the stopped animation cannot seed again.
void OpenLessonWindow(TProgram& Program, int Lesson, const std::string& Name);

// Runs the event loop until a window ends the program, then destroys the windows. Returns the loop's status.
int RunProgram();

// Destroys the windows in the reverse order and the program's state with them, so that a test can start
// the program anew in the same process.
void DestroyProgramWindows();
