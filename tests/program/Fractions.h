#pragma once
// Exact fractions of the test's own, to work out the answer of an example as the pupil reads it, without
// the program's arithmetic: whatever that gets wrong, the test does not get wrong with it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>

// Num/Den in lowest terms, Den > 0.
struct TFraction {
    std::int64_t Num = 0, Den = 1;
};

inline TFraction Reduced(std::int64_t Num, std::int64_t Den) {
    if (Den < 0) {
        Num = -Num;
        Den = -Den;
    }
    const std::int64_t Divisor = std::gcd(Num, Den);
    return {Num / Divisor, Den / Divisor};
}

inline bool operator==(const TFraction& X, const TFraction& Y) {
    return X.Num == Y.Num && X.Den == Y.Den;
}

// What the three answer fields hold.
struct TAnswer {
    int Whole = 0, Num = 0, Den = 0;
    friend bool operator==(const TAnswer&, const TAnswer&) = default;
};

inline std::ostream& operator<<(std::ostream& Out, const TAnswer& X) {
    return Out << '(' << X.Whole << ", " << X.Num << ", " << X.Den << ')';
}

// The fully simplified form of a value that is not negative: the whole part extracted, the rest reduced,
// a whole number with the denominator 1.
inline TAnswer Simplest(const TFraction& X) {
    const auto Rest = X.Num % X.Den;
    return {static_cast<int>(X.Num / X.Den), static_cast<int>(Rest), Rest == 0 ? 1 : static_cast<int>(X.Den)};
}

// "3", "2/5", "2 1/4" as the example line writes its numbers; nothing on anything else.
inline std::optional<TFraction> ParseNumber(const QString& Text) {
    const QStringList Words = Text.split(u' ');
    bool Good = Words.size() == 1 || Words.size() == 2;
    std::int64_t Whole = 0, Num = 0, Den = 1;
    if (Good && (Words.size() == 2 || !Words.back().contains(u'/'))) Whole = Words.front().toLongLong(&Good);
    if (Good && Words.back().contains(u'/')) {
        const QStringList Parts = Words.back().split(u'/');
        bool NumGood = false, DenGood = false;
        if (Parts.size() == 2) {
            Num = Parts[0].toLongLong(&NumGood);
            Den = Parts[1].toLongLong(&DenGood);
        }
        Good = NumGood && DenGood && Den > 0;
    } else if (Good && Words.size() == 2) {
        Good = false;
    }
    if (!Good) return std::nullopt;
    return Reduced(Whole * Den + Num, Den);
}

// An example as the window writes it: "2 1/4 + 1 1/2 = ?".
struct TExampleLine {
    QString Left, Sign, Right; // the operands as written, the sign alone
    TFraction Value;           // the exact result
};

inline std::optional<TExampleLine> ParseExampleLine(const QString& Line) {
    if (!Line.endsWith(QStringLiteral(" = ?"))) return std::nullopt;
    const QString Expression = Line.chopped(4);
    for (const QString& Sign :
         {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("\u00b7"), QStringLiteral(":")}) {
        const QString Spaced = u' ' + Sign + u' ';
        const qsizetype At = Expression.indexOf(Spaced);
        if (At < 0) continue;
        TExampleLine Example{Expression.left(At), Sign, Expression.mid(At + Spaced.size()), {}};
        const auto A = ParseNumber(Example.Left), B = ParseNumber(Example.Right);
        if (!A || !B) return std::nullopt;
        if (Sign == u'+') Example.Value = Reduced(A->Num * B->Den + B->Num * A->Den, A->Den * B->Den);
        if (Sign == u'-') Example.Value = Reduced(A->Num * B->Den - B->Num * A->Den, A->Den * B->Den);
        if (Sign == u'\u00b7') Example.Value = Reduced(A->Num * B->Num, A->Den * B->Den);
        if (Sign == u':') {
            if (B->Num == 0) return std::nullopt;
            Example.Value = Reduced(A->Num * B->Den, A->Den * B->Num);
        }
        return Example;
    }
    return std::nullopt;
}

// An answer as the example line shows it after the equals sign, in the way the pupil entered it.
inline QString AnswerText(const TAnswer& X) {
    const QString Fraction = QStringLiteral("%1/%2").arg(X.Num).arg(X.Den);
    if (X.Num == 0) return QString::number(X.Whole);
    if (X.Whole == 0) return Fraction;
    return QString::number(X.Whole) + u' ' + Fraction;
}
