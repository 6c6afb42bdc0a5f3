/*
 * Overloads of PrintTo, which GoogleTest finds by argument-dependent lookup when it prints the
 * values of a failed expectation. They have to stay in the global namespace, where Qt declares
 * these types.
 */
#pragma once
// Lets test failures show Qt's values as text and numbers instead of the bytes of the object.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}

// An empty list prints as {}, a list of one empty string as {""}, so the two stay apart.
inline void PrintTo(const QStringList& Lines, std::ostream* Out) {
    *Out << '{';
    for (qsizetype Line = 0; Line < Lines.size(); ++Line) {
        if (Line > 0) *Out << ", ";
        PrintTo(Lines[Line], Out);
    }
    *Out << '}';
}

inline void PrintTo(const QColor& Colour, std::ostream* Out) {
    *Out << "rgb(" << Colour.red() << ", " << Colour.green() << ", " << Colour.blue() << ')';
}

inline void PrintTo(const QPoint& Point, std::ostream* Out) {
    *Out << '(' << Point.x() << ", " << Point.y() << ')';
}

inline void PrintTo(const QSize& Size, std::ostream* Out) {
    *Out << Size.width() << " x " << Size.height();
}

// Gives the extent, since QRect's right() is left + width - 1.
inline void PrintTo(const QRect& Rect, std::ostream* Out) {
    *Out << "(left " << Rect.x() << ", top " << Rect.y() << ", " << Rect.width() << " x " << Rect.height()
         << ')';
}
