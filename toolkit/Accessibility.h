#pragma once
// What a screen reader is told about the controls that Qt cannot describe by itself: the ones that paint
// what they show, the frames and boxes that only decorate, and the message whose change the pupil must hear.
// Qt's own controls (buttons, radio buttons, fields, labels) describe themselves.

#include <QString>

class QWidget;

// Makes the toolkit's controls describe themselves as set below, and every window show where its keyboard
// focus stands from the moment it becomes active. Needs the application object; runs once, and every
// toolkit control calls it when it is made.
void InstallAccessibility();

// A frame, a coloured box under a picture or a caption: nothing a screen reader should stop at.
void HideFromScreenReaders(QWidget* Widget);

// A painted picture, read out by Name.
void ShowAsPicture(QWidget* Widget, const QString& Name);

// Painted text: a screen reader reads it, as it reads a label, from the widget's accessible name.
void ShowAsText(QWidget* Widget);

// A box whose text is news to the pupil whenever it changes. Its accessible name is the text.
void ShowAsAlert(QWidget* Widget);

// Tells a screen reader that the alert's text has changed: the new text is spoken without the pupil
// looking for it.
void Announce(QWidget* Alert);
