#pragma once
// Program start: the one place that creates the program's windows. The program itself, the tools that draw
// or time the windows and the window tests all start through here, so they all see the same program.

// Seeds the random source from the time of day, creates the nine windows once, in the order in which their
// creation handlers depend on each other, sets every window reference, and shows the title window only.
void CreateProgramWindows();

// Runs the event loop until a window ends the program, then destroys the windows. Returns the loop's status.
int RunProgram();

// Destroys the windows in the reverse order and clears their references, so that a test can start the
// program anew in the same process.
void DestroyProgramWindows();
