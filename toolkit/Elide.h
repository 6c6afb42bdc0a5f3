#pragma once
// A pupil's name inside a line of text that has only so much room: a greeting, a thanks, a cell of a table.

#include <QFont>
#include <QString>

// The name as the line Before + Name + After shows it in Font within Width pixels: whole where the line fits,
// otherwise cut at its end with "…", so that the text around it stays whole.
QString FitName(const QFont& Font, const QString& Before, const QString& Name, const QString& After,
                int Width);
