/*
 * Drives the lesson window inside the whole program with key presses, mouse events and direct
 * calls, then compares what the window shows with the lesson state behind it. A test begins with
 * lesson 1 started once and its first example standing. Input goes to the focused widget or
 * straight to a control of Form, the lesson judges or moves on, and the test reads the outcome
 * from the controls, from Run, or from both. Steps that finish later, such as window activation
 * and the start timer, are waited for before the next check.
 */
#include "runnerwindows/RunningLesson.h"

#include "runner/PictureColours.h"

#include <QContextMenuEvent>
#include <QLineEdit>

#include <functional>
#include <map>
#include <vector>

namespace {

// The order of the example kinds as numbers, so that a failure prints them as such.
std::vector<int> Kinds(const std::array<std::uint8_t, 9>& Order) {
    // Entry 0 is left out: nine entries give eight numbers, entries 1 to 8, as many as a lesson
    // has examples.
    return {Order.begin() + 1, Order.end()};
}

// How many pixels of the image have the colour.
int Pixels(const QImage& Image, const QColor& Colour) {
    // QColor compares alpha as well, so a transparent pixel never counts as an opaque one of the
    // same red, green and blue.
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) Count += Image.pixelColor(X, Y) == Colour ? 1 : 0;
    return Count;
}

// Solution refers into the run's own example, so it follows each new example and each call of
// SetExample without being set again. A test that needs an earlier solution for comparison must
// copy the value before going on.
class LessonWindow : public RunningLesson {
  protected:
    // The solution of the example that stands.
    const TMixedNumber& Solution = Run.Example.Solution;

    // The pupil leaves the lesson by the close box and comes back to the same lesson through the continue
    // dialog and the greeting, which shows the lesson window afresh.
    void RepeatTheLesson() {
        // Each dialog must be the active window before it is used, hence a wait after every step
        // that opens one.
        Form->close();
        WaitActive(Continue);
        Continue->WhatNext->Choice(TWhatNext::Repeat)->click();
        // A failed assertion returns from this helper only, not from the test that called it, and
        // it needs the helper to return void.
        ASSERT_TRUE(Continue->WhatNext->OkButton->isEnabled());
        Continue->WhatNext->OkButton->click();
        WaitActive(Greeting);
        Greeting->NameField->setText(QStringLiteral("Маша"));
        Greeting->OkButton->click();
        // Both dialogs are gone as soon as the click returns, but the lesson itself starts later,
        // so callers wait for LessonRunCount to reach 2 before they look at it.
        EXPECT_TRUE(Continue->isHidden());
        EXPECT_TRUE(Greeting->isHidden());
    }

    // The digits go to whatever has the focus, so the whole part's field must have it on entry;
    // the two Tabs lead on to the numerator and the denominator, where the focus stays.
    static void TypeAnswer(const TMixedNumber& X) {
        Type(QString::number(X.Whole));
        Press(Qt::Key_Tab);
        Type(QString::number(X.Num));
        Press(Qt::Key_Tab);
        Type(QString::number(X.Den));
    }
    QString Message() const { return Form->MessageLabel->text(); }
    // Replaces the example the runner made and draws it again, as a lesson that made it would have.
    void SetExample(const TMixedNumber& A, TOperation Operation, const TMixedNumber& B) {
        // Run is a const view of the lesson, so the change goes through Program.State. Operands
        // and operation are set before ComputeSolution, which works from them. The example number
        // and the error count stay as they were.
        TExample& Example = Program.State.Lesson.Example;
        Example.OperandA = A;
        Example.OperandB = B;
        Example.Operation = Operation;
        Example.Solution = ComputeSolution(Example);
        Form->DrawOperandPictures();
        Form->ClearExampleArea();
        Form->DrawExample();
    }
};

TEST_F(LessonWindow, ALessonAnsweredThroughTheKeyboardOnly) {
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Урок 1. Сложение обыкновенных дробей"));
    EXPECT_EQ(Form->GreetingLabel->text(), QStringLiteral("Маша!"));
    EXPECT_EQ(Focused(), Form->AnswerWholePart);
    // One more in the whole part with the fraction unchanged makes the answer wrong whatever
    // example the seed produced.
    TypeAnswer({Solution.Whole + 1, Solution.Num, Solution.Den});
    Press(Qt::Key_Return);
    EXPECT_EQ(Message(), QStringLiteral("ОШИБКА!"));
    // With the focus back in the first field, the loop below can type the next answer at once,
    // over the digits of the wrong one.
    EXPECT_EQ(Focused(), Form->AnswerWholePart);

    // The first pass answers example 1 again, because a wrong answer does not move on. In each
    // pass the first Enter judges the answer and puts the focus on the Next button, and the second
    // Enter presses that button.
    for (int Example = 1; Example <= 8; ++Example) {
        ASSERT_EQ(Run.ExampleNo, Example);
        TypeAnswer(Solution);
        Press(Qt::Key_Return);
        ASSERT_EQ(Message(), QStringLiteral("ПРАВИЛЬНО!")) << "example " << Example;
        EXPECT_EQ(Focused(), Form->NextButton);
        Press(Qt::Key_Return);
    }
    EXPECT_TRUE(Form->isHidden()) << "the eighth Next ends the lesson";
    EXPECT_FALSE(Form->RedrawTimer->isActive());
    // Mark 1 stays red because of the one wrong answer, although the example was solved
    // afterwards. Mark 8 keeps the yellow of the current example, since no ninth example follows
    // it.
    EXPECT_EQ(Form->ProgressShape(1)->BrushColour(), Colours::Red);
    for (int Mark = 2; Mark <= 7; ++Mark) EXPECT_EQ(Form->ProgressShape(Mark)->BrushColour(), Colours::Green);
    EXPECT_EQ(Form->ProgressShape(8)->BrushColour(), Colours::Yellow);
    EXPECT_EQ(Form->ProgressNumber(8)->Colour(), Colours::Yellow);
}

TEST_F(LessonWindow, EnterWithOkDisabledMovesToTheNextControl) {
    TypeAnswer(Solution);
    Press(Qt::Key_Return);
    ASSERT_EQ(Message(), QStringLiteral("ПРАВИЛЬНО!"));
    // The right answer has disabled OK, so Enter in a field has nothing to judge. It must neither
    // press the Next button nor stay put: the focus goes one field on and the example remains the
    // first.
    Form->AnswerNumerator->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), Form->AnswerDenominator);
    EXPECT_EQ(Run.ExampleNo, 1);
}

TEST_F(LessonWindow, ThePopupMenuGoesWithTheButtons) {
    // Compares each menu item with its button, not with a fixed state, so it holds at any point of
    // the lesson. The separate checks after its calls pin down which state that is.
    const auto InStep = [this] {
        EXPECT_EQ(Form->ContextOkItem->isEnabled(), Form->OkButton->isEnabled());
        EXPECT_EQ(Form->ContextNextItem->isEnabled(), Form->NextButton->isEnabled());
    };
    InStep();
    EXPECT_TRUE(Form->ContextOkItem->isEnabled());
    EXPECT_FALSE(Form->ContextNextItem->isEnabled());

    QContextMenuEvent RightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 Form->ExampleBox->mapToGlobal(QPoint(5, 5)));
    // sendEvent handles the event before it returns, so the menu can be checked without a wait.
    QApplication::sendEvent(Form->ExampleBox, &RightClick);
    EXPECT_TRUE(Form->ContextMenu->isVisible());
    Form->ContextMenu->close();

    Form->AnswerWholePart->setValue(Solution.Whole);
    Form->AnswerNumerator->setValue(Solution.Num);
    Form->AnswerDenominator->setValue(Solution.Den);
    Form->ContextOkItem->trigger();
    EXPECT_EQ(Message(), QStringLiteral("ПРАВИЛЬНО!"));
    InStep();
    EXPECT_FALSE(Form->ContextOkItem->isEnabled());
    Form->ContextNextItem->trigger();
    EXPECT_EQ(Run.ExampleNo, 2);
    InStep();
    EXPECT_TRUE(Form->ContextOkItem->isEnabled());
}

TEST_F(LessonWindow, TheCodeWordOpensTheCreditsInEitherLayout) {
    Type(QStringLiteral("cred"));
    // The prefix is kept in capitals, whatever case was typed.
    EXPECT_EQ(Form->CodeWordPrefix, QStringLiteral("CRED"));
    Type(QStringLiteral("x"));
    EXPECT_TRUE(Form->CodeWordPrefix.isEmpty()) << "a wrong letter empties the prefix";
    // Latin and Cyrillic twins, either case.
    Type(QStringLiteral("сRуDi"));
    EXPECT_EQ(Form->CodeWordPrefix, QStringLiteral("CREDI"));
    EXPECT_FALSE(Credits->isVisible());
    // This is the Cyrillic Е, which shares its key with the Latin T on a Russian keyboard; in the
    // same way с above stands for C and у for E.
    Type(QStringLiteral("Е"));
    EXPECT_TRUE(Credits->isVisible());
    // The last letter opens the credits without joining the prefix, so the prefix stays one letter
    // short and a single further T is enough to open them again.
    EXPECT_EQ(Form->CodeWordPrefix, QStringLiteral("CREDI"));

    // Typed letters reach the active window only, so the lesson window has to be active again
    // before the next one.
    Credits->close();
    ClickBackInto(Form);
    Type(QStringLiteral("t"));
    EXPECT_TRUE(Credits->isVisible()) << "the sixth letter again opens them again";
}

TEST_F(LessonWindow, ReturningFromTheCreditsKeepsTheLessonAsItIs) {
    TypeAnswer({Solution.Whole + 1, Solution.Num, Solution.Den});
    Press(Qt::Key_Return);
    ASSERT_EQ(Run.ErrorCount, 1);
    // Both are copies. Solution is a reference into the running lesson, and comparing it with
    // itself later would prove nothing.
    const auto Order = Kinds(Run.ExampleOrder);
    const TMixedNumber Example = Solution;

    TypeCodeWord();
    WaitActive(Credits);
    ClickBackInto(Form);
    // The activation has been handled by now; a restart would have counted the lesson and armed the start
    // timer.
    EXPECT_EQ(Run.LessonRunCount, 1);
    EXPECT_FALSE(Form->StartTimer->isActive());
    EXPECT_EQ(Run.ExampleNo, 1);
    EXPECT_EQ(Run.ErrorCount, 1);
    EXPECT_EQ(Kinds(Run.ExampleOrder), Order);
    EXPECT_EQ(Solution, Example);
    EXPECT_EQ(Message(), QStringLiteral("ОШИБКА!"));

    // Closed, and shown again for the next lesson by another window, the window starts a new lesson.
    RepeatTheLesson();
    // The run count rises first and the example follows with the start timer, so both are waited
    // for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Run.LessonRunCount == 2 && Run.ExampleNo == 1; }));
    EXPECT_EQ(Run.ErrorCount, 0);
}

TEST_F(LessonWindow, LayoutFollowsTheScreen) {
    const int SH = ScreenHeight(), ClientH = Form->ClientHeight(), ClientW = Form->ClientWidth();
    // Right and Bottom give the first pixel past a widget, so subtracting one from the next
    // widget's x or y is exactly the gap between them.
    const auto Right = [](QWidget* W) { return W->x() + W->width(); };
    const auto Bottom = [](QWidget* W) { return W->y() + W->height(); };
    // The division rounds down before the multiplication. With a screen height of 1080 and a
    // client height of 1050 it is (1050 - 18) / 31 = 33, so the panel is 198 wide; multiplying
    // first would give 199.
    EXPECT_EQ(Form->LeftPicturePanel->width(), 6 * ((ClientH - SH / 60) / 31));
    // SH div 60 - SH div 120 is SH div 120 give or take a pixel.
    EXPECT_EQ(Form->ExamplePanel->x() - Right(Form->LeftPicturePanel), SH / 60 - SH / 120);
    // At a screen height of 900 the gap before this one is 15 - 7 = 8, while this one and the
    // right margin are 7.
    EXPECT_EQ(Form->RightPicturePanel->x() - Right(Form->ExamplePanel), SH / 120);
    EXPECT_EQ(ClientW - Right(Form->RightPicturePanel), SH / 120);
    EXPECT_EQ(Bottom(Form->ProgressPanel), Bottom(Form->RightPicturePanel));
    // Halving odd sizes drops half a pixel, so centres may differ by one.
    EXPECT_NEAR(Form->AnswerPanel->x() + Form->AnswerPanel->width() / 2, ClientW / 2, 1);
    EXPECT_NEAR(Form->AnswerPanel->y() - Bottom(Form->ExamplePanel),
                Form->MessagePanel->y() - Bottom(Form->AnswerPanel), 1);

    // The rows of the answer group are evenly spaced and each label sits level with its field.
    const int Gap1 = Form->AnswerNumerator->y() - Bottom(Form->AnswerWholePart);
    EXPECT_EQ(Form->AnswerDenominator->y() - Bottom(Form->AnswerNumerator), Gap1);
    EXPECT_EQ(Form->OkButton->y() - Bottom(Form->AnswerDenominator), Gap1);
    EXPECT_EQ(Form->NextButton->y(), Form->OkButton->y());
    for (auto [Label, Field] : {std::pair<QWidget*, QWidget*>{Form->WholePartLabel, Form->AnswerWholePart},
                                {Form->NumeratorLabel, Form->AnswerNumerator},
                                {Form->DenominatorLabel, Form->AnswerDenominator}})
        EXPECT_NEAR(Label->y() + Label->height() / 2, Field->y() + Field->height() / 2, 1);

    // The progress marks follow each other without gaps, each number on its mark.
    for (int Mark = 1; Mark <= 8; ++Mark) {
        TShape* Shape = Form->ProgressShape(Mark);
        if (Mark < 8) {
            EXPECT_EQ(Form->ProgressShape(Mark + 1)->x(), Right(Shape));
        }
        EXPECT_NEAR(Form->ProgressNumber(Mark)->x() + Form->ProgressNumber(Mark)->width() / 2,
                    Shape->x() + Shape->width() / 2, 1);
    }

    // Every rectangle in figures, on every screen the tests run on, is LessonLayout's table.
}

TEST_F(LessonWindow, AZeroIsInvisibleAndAClickSelectsTheWholeField) {
    TSpinEdit* Field = Form->AnswerNumerator;
    // A field at zero draws its text in the window's background colour.
    EXPECT_EQ(Field->TextColour(), Colours::Window());
    Field->setValue(42);
    EXPECT_EQ(Field->TextColour(), Colours::Black);
    // The click is sent to the line edit inside the field, because that child is what a real click
    // would land on.
    QTest::mouseClick(Field->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_EQ(Focused(), Field);
    EXPECT_EQ(Field->SelectedText(), QStringLiteral("42"));
    // Had the click only placed the caret, the 7 would have joined the 42.
    Type(QStringLiteral("7"));
    EXPECT_EQ(Field->value(), 7) << "the new value replaces the old one";
}

TEST_F(LessonWindow, AScreenReaderFindsEveryPartByName) {
    EXPECT_EQ(AccessibleName(Form->AnswerWholePart), QStringLiteral("Целая часть:"));
    EXPECT_EQ(AccessibleName(Form->AnswerNumerator), QStringLiteral("Числитель:"));
    EXPECT_EQ(AccessibleName(Form->AnswerDenominator), QStringLiteral("Знаменатель:"));
    // The captions carry mnemonic marks, "&OK" and "&Дальше", which must not appear in the names.
    EXPECT_EQ(AccessibleName(Form->OkButton), QStringLiteral("OK"));
    EXPECT_EQ(AccessibleName(Form->NextButton), QStringLiteral("Дальше"));
    EXPECT_EQ(AccessibleName(Form->AnswerGroup), QStringLiteral("Ответ"));
    EXPECT_EQ(AccessibleName(Form), QStringLiteral("Урок 1. Сложение обыкновенных дробей"));
    EXPECT_EQ(AccessibleName(Form->MessagePanel), QString::fromStdString(PromptText));

    SetExample({2, 1, 4}, TOperation::Add, {1, 1, 2});
    EXPECT_EQ(AccessibleName(Form->ExampleBox), QStringLiteral("2 1/4 + 1 1/2 = ?"));
    EXPECT_EQ(AccessibleName(Form->LeftPicture), QStringLiteral("2 1/4"));
    // 3 6/8 equals the solution 3 3/4 but is not reduced, so it brings a request to reduce the
    // fraction instead of an error, and the answer is still written into the example.
    Form->AnswerWholePart->setValue(3);
    Form->AnswerNumerator->setValue(6);
    Form->AnswerDenominator->setValue(8);
    Form->OkButton->click();
    EXPECT_EQ(AccessibleName(Form->ExampleBox), QStringLiteral("2 1/4 + 1 1/2 = 3 6/8"));
    EXPECT_EQ(AccessibleName(Form->MessagePanel), QStringLiteral("Сократи дробь!"));
    // The whole part 3 is still in its field, so only the fraction is entered again.
    Form->AnswerNumerator->setValue(3);
    Form->AnswerDenominator->setValue(4);
    Form->OkButton->click();
    EXPECT_EQ(AccessibleName(Form->ExampleBox), QStringLiteral("2 1/4 + 1 1/2 = 3 3/4"));
    EXPECT_EQ(AccessibleName(Form->MessagePanel), QStringLiteral("ПРАВИЛЬНО!"));
}

TEST_F(LessonWindow, ThePeriodicRedrawPaintsTheExampleAndThePicturesAgain) {
    EXPECT_TRUE(Form->RedrawTimer->isActive());
    EXPECT_EQ(Form->RedrawTimer->interval(), 2000);
    SetExample({1, 1, 2}, TOperation::Add, {0, 1, 3});
    // A copy, which keeps its pixels when the box's own image is wiped next, because QImage
    // separates shared data on the first write.
    const QImage Example = Form->ExampleBox->Image();
    Form->ExampleBox->Image().fill(Qt::transparent);
    Form->LeftPicture->Image().fill(Qt::transparent);
    // Called directly, so the test does not have to sit through the timer's two seconds.
    Form->OnRedrawTick();
    int Navy = 0;
    for (int Y = 0; Y < Example.height(); ++Y)
        for (int X = 0; X < Example.width(); ++X)
            if (Example.pixelColor(X, Y) == Colours::Navy) {
                ++Navy;
                ASSERT_EQ(Form->ExampleBox->Image().pixelColor(X, Y), Colours::Navy) << X << "," << Y;
            }
    // Without enough navy pixels in the earlier image, the loop above would pass without comparing
    // anything.
    EXPECT_GT(Navy, 100);
    const TRgb& Colour = PictureColours[static_cast<std::size_t>(Run.PictureFillIndex)];
    // qRgb gives full opacity, so a picture still transparent from the wipe cannot match.
    const QRgb Fill = qRgb(Colour.Red, Colour.Green, Colour.Blue);
    EXPECT_EQ(Form->LeftPicture->Image().pixel(Form->LeftPicture->width() / 2, 3 * Form->PictureUnit), Fill);
}

TEST_F(LessonWindow, ThePromptGlidesBetweenTheMargins) {
    // With the timer stopped, the prompt moves only when the test calls OnScrollerTick.
    Form->PromptScroller->stop();
    TLabel* Prompt = Form->MessageLabel;
    const int Margin = ScreenHeight() / 30, Start = Prompt->x();
    Form->OnScrollerTick();
    EXPECT_EQ(Prompt->x(), Start + 1) << "right first";
    int Leftmost = Start, Rightmost = Start;
    bool Turned = false;
    // At one pixel a tick, the way to both margins and back is shorter than two panel widths, so
    // three widths of ticks are sure to touch both ends.
    for (int Tick = 0; Tick < 3 * Form->MessagePanel->width(); ++Tick) {
        const int Before = Prompt->x();
        Form->OnScrollerTick();
        Turned = Turned || Prompt->x() < Before;
        Leftmost = std::min(Leftmost, Prompt->x());
        Rightmost = std::max(Rightmost, Prompt->x());
    }
    EXPECT_TRUE(Turned);
    EXPECT_EQ(Leftmost, Margin);
    EXPECT_EQ(Rightmost + Prompt->width(), Form->MessagePanel->width() - Margin);
}

// Alt+Д moves on without taking the focus from the field it was pressed in; the new example's first digit
// must then replace the invisible zero, wherever the caret stood.
TEST_F(LessonWindow, TheFirstDigitOfANewExampleReplacesItsZeroInTheFocusedField) {
    TypeAnswer(Solution);
    Press(Qt::Key_Return);
    ASSERT_EQ(Message(), QStringLiteral("ПРАВИЛЬНО!"));
    Form->AnswerWholePart->setFocus();
    // Home drops any selection and puts the caret before the digits, where plain typing would turn
    // the new example's 0 into 50.
    Press(Qt::Key_Home);
    PressAlt(u'д');
    ASSERT_EQ(Run.ExampleNo, 2);
    ASSERT_EQ(Focused(), Form->AnswerWholePart);
    Type(QStringLiteral("5"));
    EXPECT_EQ(Form->AnswerWholePart->text(), QStringLiteral("5"));
}

TEST_F(LessonWindow, AMnemonicActsAtTheMomentOfItsKeyAndOnlyWhileItsCommandIsEnabled) {
    // A late click would judge, or move on from, whatever example stands by then.
    const QChar KeyO = u'o', KeyDe = u'д'; // "&OK" and "&Дальше"
    const QString Prompt = QString::fromStdString(PromptText);
    // One row of the script: an action, then the example number, message and error count expected
    // after it.
    struct TStep {
        const char* Name;
        std::function<void()> Do;
        int Example;
        QString Message;
        int Errors;
    };
    // The rows depend on their order, as each continues from the state the previous one left. For
    // instance, Alt+Д does nothing in the first row, while the Next button is disabled, but moves
    // to example 2 once the answer has been judged right.
    const TStep Steps[] = {
        {"Alt+Д before a right answer", [&] { PressAlt(KeyDe); }, 1, Prompt, 0},
        {"Alt+O on the right answer",
         [&] {
             TypeAnswer(Solution);
             PressAlt(KeyO);
         },
         1, QStringLiteral("ПРАВИЛЬНО!"), 0},
        {"Alt+O once more", [&] { PressAlt(KeyO); }, 1, QStringLiteral("ПРАВИЛЬНО!"), 0},
        {"Alt+Д", [&] { PressAlt(KeyDe); }, 2, Prompt, 0},
        {"Enter at once: the new example's empty fields", [&] { Press(Qt::Key_Return); }, 2,
         QStringLiteral("ОШИБКА!"), 1},
    };
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.Name);
        Step.Do();
        EXPECT_EQ(Run.ExampleNo, Step.Example);
        EXPECT_EQ(Message(), Step.Message);
        EXPECT_EQ(Run.ErrorCount, Step.Errors);
        // Qt's animated click holds a button down and clicks only after a short delay; a button
        // still down here would mean such a click is yet to come.
        EXPECT_FALSE(Form->OkButton->isDown() || Form->NextButton->isDown()) << "no click is left pending";
    }
    EXPECT_EQ(Form->ProgressShape(1)->BrushColour(), Colours::Green);
    // Example 2 still stands after its error, so its mark keeps the current example's yellow.
    EXPECT_EQ(Form->ProgressShape(2)->BrushColour(), Colours::Yellow);
}

TEST_F(LessonWindow, AnEmptiedFieldIsJudgedAndShownAsZero) {
    // 3/4 + 2/4 = 5/4, which is 1 1/4. The numerator is thus the single digit 1, and one Backspace
    // empties its field.
    SetExample({0, 3, 4}, TOperation::Add, {0, 2, 4});
    ASSERT_EQ(Solution, (TMixedNumber{1, 1, 4}));
    TypeAnswer(Solution);
    Form->AnswerNumerator->setFocus();
    Press(Qt::Key_Backspace);
    ASSERT_TRUE(Form->AnswerNumerator->text().isEmpty());
    Press(Qt::Key_Return);
    EXPECT_EQ(Message(), QStringLiteral("ОШИБКА!"));
    EXPECT_EQ(Run.ErrorCount, 1);
    // An emptied numerator counts as 0, and a zero fraction is stored over 1, although the
    // denominator's field goes on showing the 4 that was typed.
    EXPECT_EQ(Run.RawAnswer, (TMixedNumber{1, 0, 1}));
    // The fields show what was judged, not the right answer beside the error.
    EXPECT_EQ(Form->AnswerWholePart->text(), QStringLiteral("1"));
    EXPECT_EQ(Form->AnswerNumerator->text(), QStringLiteral("0"));
    EXPECT_EQ(Form->AnswerNumerator->value(), 0);
    EXPECT_EQ(Form->AnswerNumerator->TextColour(), Colours::Window()) << "a zero is invisible";
    EXPECT_EQ(Form->AnswerDenominator->text(), QStringLiteral("4"));
}

TEST_F(LessonWindow, TheAnswerFieldsTakeDigitsOnly) {
    for (TSpinEdit* Field : {Form->AnswerWholePart, Form->AnswerNumerator, Form->AnswerDenominator}) {
        SCOPED_TRACE(Field->objectName().toStdString());
        Field->setFocus();
        // The signs are dropped one by one and the digits around them kept, so the typing does not
        // end at the minus.
        Type(QStringLiteral("+12-3"));
        EXPECT_EQ(Field->text(), QStringLiteral("123"));
    }
}

TEST_F(LessonWindow, ANewLessonStartsWithoutThePreviousExampleAndItsPictures) {
    SetExample({1, 1, 2}, TOperation::Add, {0, 1, 3});
    // Makes sure there is something to remove, or the later count of 0 would say nothing.
    ASSERT_GT(Pixels(Form->ExampleBox->Image(), Colours::Navy), 100);
    RepeatTheLesson();
    // Waits for the run count alone, to look at the window in the short time before the start
    // timer brings the first example.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Run.LessonRunCount == 2; }));
    ASSERT_EQ(Run.ExampleNo, 0) << "the first example comes only with the start timer";
    EXPECT_EQ(Pixels(Form->ExampleBox->Image(), Colours::Navy), 0) << "the example is gone";
    for (TPaintBox* Box : {Form->LeftPicture, Form->RightPicture}) {
        SCOPED_TRACE(Box->objectName().toStdString());
        // As many navy pixels as the box has in all means no trace of a picture is left.
        EXPECT_EQ(Pixels(Box->Image(), Colours::Navy), Box->width() * Box->height()) << "all navy again";
        EXPECT_TRUE(AccessibleName(Box).isEmpty());
    }
    EXPECT_TRUE(AccessibleName(Form->ExampleBox).isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Run.ExampleNo == 1; }));
}

} // namespace
