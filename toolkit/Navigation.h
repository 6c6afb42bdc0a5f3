#pragma once
// Moving from one window of the program to the next.

#include "toolkit/Form.h"

// Shows To and then hides From, in this order and in the same handler, so that the program never stands
// without an active window between the two (a window manager would take that for the program leaving).
// A missing window is not gone to: From stays.
void ShowInstead(TForm* From, TForm* To);

// Shows Window, brings it in front of the program's other windows and gives it the focus; for a window
// that opens over the one it was called from (the about window, the credits). A missing window is left.
void ShowInFront(TForm* Window);
