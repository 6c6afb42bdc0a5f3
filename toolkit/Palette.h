#pragma once
// The program's own colours and its default font. The windows' colours are part of what they are, so they
// never come from the desktop: a dark GTK, KDE or portal theme, or a changed system font, leaves every
// window as it is.

#include <QFont>
#include <QPalette>

class QWidget;

// Every role of every colour group set, so that nothing in it is filled in from the application palette.
const QPalette& ProgramPalette();

// Gives an edit field a selection dark enough for its white text to be read (a contrast of 4.9 to 1, where
// Fusion's lighter blue gives 3.7), leaving the focus rings of the other controls in Fusion's colour.
void UseReadableSelection(QWidget* Field);

// The font of what no window gives a font of its own: menus, context menus, tool tips.
QFont ProgramFont();

// Makes the font's every property its own, so that none is taken from the application font.
QFont WithAllPropertiesSet(QFont Font);
