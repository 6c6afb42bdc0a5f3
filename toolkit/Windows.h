#pragma once
// The program's windows, one of each, created once by program start in this order and alive until the
// program ends. A window that only shows or hides another needs nothing more than the form, so no layer
// includes a higher one; code that needs a window's own controls includes its header and casts.

#include "toolkit/Form.h"

inline TForm* MainForm1 = nullptr;    // title window, the application's main window (app/MainForm1.h)
inline TForm* FormMainMenu = nullptr; // topic and lesson chooser (app/FormMainMenu.h)
inline TForm* Form3 = nullptr;        // greeting and name entry (app/hi.h)
// The lesson window (runner/LessonForm.h: LessonForm) and the credits window (app/FormLabel.h: FormLabel)
// have typed references in their own headers: only windows above them show them, and the tools and tests
// reach their controls through them.
inline TForm* FormResume = nullptr;  // lesson summary (results/FormResume.h)
inline TForm* FormResults = nullptr; // results history (results/results.h)
inline TForm* FormRestart = nullptr; // continue dialog (results/restart.h)
inline TForm* FormAbout = nullptr;   // about window (app/FormAbout.h)
