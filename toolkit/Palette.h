#pragma once
// The program's own colours and its default font. The windows' colours are part of what they are, so they
// never come from the desktop: a dark GTK, KDE or portal theme, or a changed system font, leaves every
// window as it is.

#include <QFont>
#include <QPalette>

// Every role of every colour group set, so that nothing in it is filled in from the application palette.
const QPalette& ProgramPalette();

// The font of what no window gives a font of its own: menus, context menus, tool tips.
QFont ProgramFont();

// Makes the font's every property its own, so that none is taken from the application font.
QFont WithAllPropertiesSet(QFont Font);
