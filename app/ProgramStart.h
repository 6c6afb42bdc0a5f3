#pragma once
// Program start: the one place that creates the program's windows. The program itself, the tools that draw
// or time the windows and the window tests all start through here, so they all see the same program.

#include <string>

// Seeds the random source from the time of day, creates the nine windows once, in the order in which their
// creation handlers depend on each other, sets every window reference, and shows the title window only:
// at once after it is made, and lets it be drawn while the other eight are made.
void CreateProgramWindows();

// For whatever looks at one lesson (the launcher, the benchmark, the lesson window's tests): after
// CreateProgramWindows(), the title window goes for good with its animation stopped, as Start makes it go;
// LessonNo and PupilName are what the chooser and the greeting would have left; the lesson window is shown
// the way the greeting's OK shows it, and its activation starts the lesson. A seed chosen between the two
// calls stays: the stopped animation cannot seed again.
void OpenLessonWindow(int Lesson, const std::string& Name);

// Runs the event loop until a window ends the program, then destroys the windows. Returns the loop's status.
int RunProgram();

// Destroys the windows in the reverse order and clears their references, so that a test can start the
// program anew in the same process.
void DestroyProgramWindows();
