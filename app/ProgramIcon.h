#pragma once
// The program's icon on every window: the one installed in the desktop's icon theme under the program's id,
// or, where it is not installed (a build run in place), the same pictures built into the program.

#include <QIcon>

// The id the desktop knows the program by: its desktop entry's and its icon's name (set in CMakeLists.txt).
inline constexpr char16_t ProgramId[] = u"" ZORBALIT_ID;

QIcon ProgramIcon();

// Makes it the icon of every window the application shows.
void UseProgramIcon();
