// One lesson along the whole road, as a pupil takes it: the title, the chooser, the greeting, eight
// examples read off the window and answered through its fields, the summary, the results table, a repeat,
// and the end of the program. The answers, the mark and the report are worked out here from what the
// windows showed and what the pupil entered.

#include "Pupil.h"

#include "toolkit/Screen.h"

#include <QFontMetrics>

namespace {

using namespace pupil;

// What the pupil got wrong or left unsimplified over the lesson.
struct TCounts {
    int Errors = 0, WholeParts = 0, Reductions = 0;
};

// The school mark of a lesson.
int MarkOf(const TCounts& C) {
    const double Score = 8 - C.Errors - 0.5 * C.Reductions - 0.5 * C.WholeParts;
    const int Truncated = static_cast<int>(Score);
    if (Truncated == 8) return 5;
    if (Truncated <= 4) return 2;
    return C.Errors + C.Reductions + C.WholeParts > 2 ? 3 : 4;
}

// The summary's lines with text, top to bottom. Lines measures the summary's text as it shows it: the
// advice on reducing joins the line before it only when the line with the count is the wider one.
QStringList ExpectedReport(const QString& Name, const TCounts& C, int Mark, const QFontMetrics& Lines) {
    QString Praise, Count, Advice, MoreAdvice;
    if (Mark == 5) Praise = QStringLiteral("Прекрасная работа!");
    if (C.Errors > 0) Praise = QStringLiteral("Количество ошибок: %1.").arg(C.Errors);
    if (C.WholeParts + C.Reductions > 0) {
        Count = QStringLiteral("Количество недочетов: %1.").arg(C.WholeParts + C.Reductions);
        Advice = QStringLiteral("Обрати внимание на ");
        if (C.WholeParts > 0) Advice += QStringLiteral("выделение целой части");
        if (C.WholeParts > 0 && C.Reductions == 0) Advice += u'.';
        if (C.Reductions > 0) {
            MoreAdvice =
                (C.WholeParts > 0 ? QStringLiteral("и ") : QString()) + QStringLiteral("сокращение дробей.");
            if (Lines.horizontalAdvance(Count) > Lines.horizontalAdvance(Advice)) {
                Advice += MoreAdvice;
                MoreAdvice.clear();
            }
        }
    }
    const QString Last = Mark > 2 ? QStringLiteral("Твоя оценка: %1.").arg(Mark)
                                  : QStringLiteral("Постарайся впредь быть внимательнее.");
    QStringList Report{QStringLiteral("Спасибо, ") + Name + u'!'};
    for (const QString& Line : {Praise, Count, Advice, MoreAdvice, Last})
        if (!Line.isEmpty()) Report.append(Line);
    return Report;
}

QStringList ShownReport(const TSummaryWindow& Summary) {
    QStringList Shown;
    for (TLabel* Line : Summary.ReportLines.TopToBottom())
        if (Line->isVisible()) Shown.append(Line->text());
    return Shown;
}

// What the pupil does with one example before answering it right.
enum class TFirstTry { Right, Wrong, WholePartKept, NotReduced };

const char* TryName(TFirstTry Try) {
    switch (Try) {
    case TFirstTry::Right:
        return "right at once";
    case TFirstTry::Wrong:
        return "a wrong answer first";
    case TFirstTry::WholePartKept:
        return "the whole part not extracted first";
    case TFirstTry::NotReduced:
        return "the fraction not reduced, twice, first";
    }
    return "";
}

// The first example gets a wrong answer; the first later one whose value has a whole part, that part left
// in the fraction; the first one after that with a fraction, the fraction unreduced. The rest are right.
TFirstTry Plan(int ExampleNumber, const TAnswer& Right, bool& WholePartDone, bool& ReductionDone) {
    if (ExampleNumber == 1) return TFirstTry::Wrong;
    if (!WholePartDone && Right.Whole > 0 && Right.Whole * Right.Den + Right.Num <= 999) {
        WholePartDone = true;
        return TFirstTry::WholePartKept;
    }
    if (!ReductionDone && Right.Num > 0 && 3 * Right.Den <= 999) {
        ReductionDone = true;
        return TFirstTry::NotReduced;
    }
    return TFirstTry::Right;
}

QColor MarkColour(TFirstTry Try) {
    switch (Try) {
    case TFirstTry::Right:
        return Colours::Green;
    case TFirstTry::Wrong:
        return Colours::Red;
    case TFirstTry::WholePartKept:
    case TFirstTry::NotReduced:
        return Colours::Fuchsia;
    }
    return {};
}

const QString LessonTitleFive = QStringLiteral("Урок 5. Сложение обыкновенных дробей");

const QStringList LessonFiveDescription{
    QStringLiteral("Сложение дробей (все случаи):"),
    QStringLiteral("- сложение дробей с одинаковыми и различными знаменателями (взаимно простыми, кратными и "
                   "НОК которых больше каждого из знаменателей, но меньше их произведения);"),
    QStringLiteral("- сложение дробей с одинаковыми и различными числителями;"),
    QStringLiteral("- сложение дробей с увеличением и без увеличения целой части;"),
    QStringLiteral("- сложение дробей с целым результатом;"),
    QStringLiteral("- сложение дробей с сократимым результатом;"),
    QStringLiteral("- сложение дроби с целым числом."),
};

using Road = ProgramFixture;

TEST_F(Road, OneLessonFromTheTitleWindowToTheEndOfTheProgram) {
    const QString Name = QStringLiteral("Маша Петрова");
    EXPECT_EQ(Visible(), "title");

    // The title window: Start.
    Click(Program.Windows.Title->StartButton);
    ASSERT_NO_FATAL_FAILURE(WaitActive(Program.Windows.Chooser));
    EXPECT_EQ(Visible(), "chooser");

    // The chooser: addition, then lesson 5, read before it is started.
    ClickChoice(Program.Windows.Chooser->TopicButton(1));
    EXPECT_EQ(Program.Windows.Chooser->DescriptionBox->Lines().size(), 7);
    EXPECT_EQ(
        Program.Windows.Chooser->DescriptionBox->Lines().value(0),
        QStringLiteral("Каждый урок по каждой теме состоит из восьми примеров, охватывающих практически все "
                       "основные особенности, характерные для данной темы."))
        << "a topic of several lessons shows the general text until a lesson is picked";
    EXPECT_FALSE(Program.Windows.Chooser->StartButton->isEnabled());
    ClickChoice(Program.Windows.Chooser->LessonButton(5));
    EXPECT_EQ(Program.Windows.Chooser->LessonButton(5)->text(), QStringLiteral("Урок 5"));
    EXPECT_EQ(Program.Windows.Chooser->DescriptionBox->Lines(), LessonFiveDescription);
    ASSERT_TRUE(Program.Windows.Chooser->StartButton->isEnabled());
    Click(Program.Windows.Chooser->StartButton);
    ASSERT_NO_FATAL_FAILURE(WaitActive(Program.Windows.Greeting));
    EXPECT_EQ(Visible(), "greeting");

    // The greeting: the lesson's title above, the name typed, Enter.
    EXPECT_EQ(Program.Windows.Greeting->windowTitle(), LessonTitleFive);
    EXPECT_FALSE(Program.Windows.Greeting->OkButton->isEnabled()) << "no name yet";
    ASSERT_EQ(QApplication::focusWidget(), Program.Windows.Greeting->NameField);
    ASSERT_NO_FATAL_FAILURE(Type(Name));
    EXPECT_EQ(Program.Windows.Greeting->NameField->text(), Name);
    Press(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(WaitActive(Program.Windows.Lesson));
    EXPECT_EQ(Visible(), "lesson window");
    EXPECT_EQ(Program.Windows.Lesson->windowTitle(), LessonTitleFive);

    // Eight examples, each read off the window and answered through the fields.
    TCounts Counts;
    bool WholePartDone = false, ReductionDone = false;
    std::vector<TFirstTry> Tries;
    for (int Number = 1; Number <= 8; ++Number) {
        TExampleLine Example;
        ASSERT_NO_FATAL_FAILURE(ReadExample(Program, Example));
        const QString Question = ExampleLine(Program);
        const QString Shown = Question.chopped(1); // "... = "
        const TAnswer Right = Simplest(Example.Value);
        const TFirstTry Try = Plan(Number, Right, WholePartDone, ReductionDone);
        Tries.push_back(Try);
        SCOPED_TRACE("example " + std::to_string(Number) + " \"" + Question.toStdString() + "\", " +
                     TryName(Try));
        EXPECT_EQ(Program.Windows.Lesson->GreetingLabel->text(), Name + u'!');
        EXPECT_EQ(Program.Windows.Lesson->ProgressShape(Number)->BrushColour(), Colours::Yellow)
            << "the current mark";
        EXPECT_TRUE(Program.Windows.Lesson->OkButton->isEnabled());
        EXPECT_FALSE(Program.Windows.Lesson->NextButton->isEnabled());
        // OK by the mouse on even examples, Enter in a field on odd ones.
        const auto GiveOk = [&] {
            if (Number % 2 == 0)
                Click(Program.Windows.Lesson->OkButton);
            else
                Press(Qt::Key_Return);
        };

        switch (Try) {
        case TFirstTry::Right:
            break;
        case TFirstTry::Wrong:
            EnterAnswer(Program, {Right.Whole + 1, Right.Num, Right.Den});
            GiveOk();
            ++Counts.Errors;
            EXPECT_EQ(Message(Program), QStringLiteral("ОШИБКА!"));
            EXPECT_EQ(ExampleLine(Program), Question) << "a wrong answer is not drawn";
            EXPECT_EQ(QApplication::focusWidget(), Program.Windows.Lesson->AnswerWholePart);
            break;
        case TFirstTry::WholePartKept: {
            const TAnswer Raw{0, Right.Whole * Right.Den + Right.Num, Right.Den};
            EnterAnswer(Program, Raw);
            GiveOk();
            ++Counts.WholeParts;
            EXPECT_EQ(Message(Program), QStringLiteral("Выдели целую часть!"));
            EXPECT_EQ(ExampleLine(Program), Shown + AnswerText(Raw)) << "the answer is drawn as entered";
            EXPECT_EQ(QApplication::focusWidget(), Program.Windows.Lesson->AnswerWholePart);
            break;
        }
        case TFirstTry::NotReduced:
            // Twice, so that the two kinds of shortcoming differ in number and cannot pass for each other.
            for (const int Factor : {2, 3}) {
                const TAnswer Raw{Right.Whole, Factor * Right.Num, Factor * Right.Den};
                EnterAnswer(Program, Raw);
                GiveOk();
                ++Counts.Reductions;
                EXPECT_EQ(Message(Program), QStringLiteral("Сократи дробь!"));
                EXPECT_EQ(ExampleLine(Program), Shown + AnswerText(Raw)) << "the answer is drawn as entered";
                EXPECT_EQ(QApplication::focusWidget(), Program.Windows.Lesson->AnswerNumerator);
            }
            break;
        }
        if (Try != TFirstTry::Right) {
            EXPECT_TRUE(Program.Windows.Lesson->OkButton->isEnabled()) << "the pupil may try again";
            EXPECT_FALSE(Program.Windows.Lesson->NextButton->isEnabled())
                << "no way on before a right answer";
        }

        EnterAnswer(Program, Right);
        GiveOk();
        ASSERT_EQ(Message(Program), QStringLiteral("ПРАВИЛЬНО!"));
        EXPECT_EQ(ExampleLine(Program), Shown + AnswerText(Right));
        EXPECT_FALSE(Program.Windows.Lesson->OkButton->isEnabled());
        ASSERT_TRUE(Program.Windows.Lesson->NextButton->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), Program.Windows.Lesson->NextButton);
        // Next by Enter on odd examples, by the mouse on even ones.
        if (Number % 2 == 1)
            Press(Qt::Key_Return);
        else
            Click(Program.Windows.Lesson->NextButton);
    }
    ASSERT_TRUE(WholePartDone && ReductionDone) << "the lesson gave no example for one of the shortcomings";

    // The summary.
    ASSERT_NO_FATAL_FAILURE(WaitActive(Program.Windows.Summary));
    EXPECT_EQ(Visible(), "summary");
    for (int Mark = 1; Mark <= 7; ++Mark)
        EXPECT_EQ(Program.Windows.Lesson->ProgressShape(Mark)->BrushColour(),
                  MarkColour(Tries[static_cast<std::size_t>(Mark - 1)]))
            << "mark " << Mark << ", " << TryName(Tries[static_cast<std::size_t>(Mark - 1)]);
    EXPECT_EQ(Program.Windows.Lesson->ProgressShape(8)->BrushColour(), Colours::Yellow)
        << "the last mark is never coloured";
    const int Mark = MarkOf(Counts);
    EXPECT_EQ(Mark, 3) << "one error and three shortcomings";
    EXPECT_EQ(Program.Windows.Summary->windowTitle(), LessonTitleFive);
    EXPECT_EQ(ShownReport(*Program.Windows.Summary),
              ExpectedReport(Name, Counts, Mark,
                             QFontMetrics(Program.Windows.Summary->ReportLines.Shortcomings->font())));
    EXPECT_FALSE(Program.Windows.Summary->WhatNext->OkButton->isEnabled());

    // "вывести оценки": the table with this lesson's row.
    ClickChoice(Program.Windows.Summary->WhatNext->Choice(TWhatNext::Marks));
    EXPECT_EQ(Program.Windows.Summary->WhatNext->Choice(TWhatNext::Marks)->text(),
              QStringLiteral("вывести оценки"));
    ASSERT_TRUE(Program.Windows.Summary->WhatNext->OkButton->isEnabled());
    Click(Program.Windows.Summary->WhatNext->OkButton);
    ASSERT_NO_FATAL_FAILURE(WaitActive(Program.Windows.Results));
    EXPECT_EQ(Visible(), "results window");
    const QStringList Row{QStringLiteral("1"),
                          Name,
                          QStringLiteral("5"),
                          QString::number(Counts.Errors),
                          QString::number(Counts.WholeParts),
                          QString::number(Counts.Reductions),
                          QString::number(Mark)};
    QStringList Table;
    for (const TResultColumn* Column : Program.Windows.Results->Columns.LeftToRight()) {
        EXPECT_EQ(Column->Cells->Lines().size(), 1);
        Table.append(Column->Cells->Lines().value(0));
    }
    EXPECT_EQ(Table, Row);

    // "повторить урок": the greeting again, for the same lesson, with an empty field.
    ClickChoice(Program.Windows.Results->WhatNext->Choice(TWhatNext::Repeat));
    EXPECT_EQ(Program.Windows.Results->WhatNext->Choice(TWhatNext::Repeat)->text(),
              QStringLiteral("повторить урок"));
    Click(Program.Windows.Results->WhatNext->OkButton);
    ASSERT_NO_FATAL_FAILURE(WaitActive(Program.Windows.Greeting));
    EXPECT_EQ(Visible(), "greeting");
    EXPECT_EQ(Program.Windows.Greeting->windowTitle(), LessonTitleFive);
    EXPECT_TRUE(Program.Windows.Greeting->NameField->text().isEmpty());

    // Its close box: the continue dialog, every choice open after a finished lesson.
    CloseBox(Program.Windows.Greeting);
    ASSERT_NO_FATAL_FAILURE(WaitActive(Program.Windows.Continue));
    EXPECT_EQ(Visible(), "continue dialog");
    EXPECT_TRUE(Program.Windows.Continue->WhatNext->Choice(TWhatNext::Repeat)->isEnabled());
    EXPECT_TRUE(Program.Windows.Continue->WhatNext->Choice(TWhatNext::Marks)->isEnabled());
    EXPECT_FALSE(Program.Windows.Continue->WhatNext->OkButton->isEnabled());

    // "закончить работу".
    ClickChoice(Program.Windows.Continue->WhatNext->Choice(TWhatNext::End));
    EXPECT_EQ(Program.Windows.Continue->WhatNext->Choice(TWhatNext::End)->text(),
              QStringLiteral("закончить работу"));
    Click(Program.Windows.Continue->WhatNext->OkButton);
    EXPECT_TRUE(ProgramEnded());
    EXPECT_TRUE(Visible().empty()) << "ending the program closes every window";
}

} // namespace
