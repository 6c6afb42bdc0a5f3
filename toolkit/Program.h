#pragma once
// The end of the program, asked for by the windows that may end it ("закончить работу", a close box).

// Hides every window of the program at once and makes the event loop return. Safe to call when the loop is
// not running yet (a test): the windows are hidden and ProgramEnded() tells that the end was asked for.
void EndProgram();

// The end was asked for since program start (or since the last ResetProgramEnd).
bool ProgramEnded();

// For tests that start the program anew in one process.
void ResetProgramEnd();
