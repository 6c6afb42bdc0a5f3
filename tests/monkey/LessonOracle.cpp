/*
 * Follows a running lesson from outside and reports, after each action, the first thing that
 * contradicts the rules, as a text that is empty when all is well. Check compares the lesson's
 * state and window with Record, the oracle's own account of the lesson. Its parts run in a fixed
 * order (start, verdicts, moving on, typing, invariants), and the earlier ones bring Record up to
 * date for the later ones. VerdictOf works out independently what an answer deserves. Checks
 * guarded by On can be switched off by name through Ignored.
 */
#include "LessonOracle.h"

#include "support/LessonPrinting.h"
#include "support/MixedNumberPrinting.h"
#include "support/QtPrinting.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// The message that stands while the current example has no verdict; TextOf returns it for
// TVerdict::None.
const QString Prompt = QStringLiteral("Введи ответ и нажми кнопку \"OK\".");

QString TextOf(TVerdict Verdict) {
    switch (Verdict) {
    case TVerdict::Right:
        return QStringLiteral("ПРАВИЛЬНО!");
    case TVerdict::Error:
        return QStringLiteral("ОШИБКА!");
    case TVerdict::WholePart:
        return QStringLiteral("Выдели целую часть!");
    case TVerdict::Reduce:
        return QStringLiteral("Сократи дробь!");
    case TVerdict::None:
        break;
    }
    return Prompt;
}

// WholePart and Reduce share a colour, so only the message text tells these two verdicts apart.
QColor PanelColourOf(TVerdict Verdict) {
    switch (Verdict) {
    case TVerdict::Right:
        return Colours::Green;
    case TVerdict::Error:
        return Colours::Red;
    case TVerdict::WholePart:
    case TVerdict::Reduce:
        return Colours::Fuchsia;
    case TVerdict::None:
        break;
    }
    return Colours::ButtonFace();
}

std::string Str(const QString& Text) {
    return Text.toStdString();
}

// As test failures show it.
std::string Str(const QColor& Colour) {
    return testing::PrintToString(Colour);
}

// Writes the parts one after another through operator<<, so each argument needs one. Truth values
// come out as 1 and 0.
template <typename... TParts> std::string Say(const TParts&... Parts) {
    std::ostringstream Out;
    ((Out << Parts), ...);
    return Out.str();
}

// Whole part, numerator, denominator: FieldName and AnswerInFields index by the same order.
std::array<TSpinEdit*, 3> FieldsOf(const TLessonWindow& Form) {
    return {Form.AnswerWholePart, Form.AnswerNumerator, Form.AnswerDenominator};
}

const char* FieldName(int Index) {
    static const char* const Names[] = {"whole-part", "numerator", "denominator"};
    return Names[Index];
}

// The answer the fields show; a field that shows no number makes it empty.
std::optional<TMixedNumber> AnswerInFields(const TLessonWindow& Form, std::string& Complaint) {
    int Values[3] = {};
    const auto Fields = FieldsOf(Form);
    for (int Index = 0; Index < 3; ++Index) {
        bool Ok = false;
        // Reads the text and not the field's value, since the text is what the pupil sees. An
        // empty field fails to convert and is reported as no number.
        Values[Index] = Fields[static_cast<std::size_t>(Index)]->text().toInt(&Ok);
        if (!Ok) {
            Complaint = Say("the ", FieldName(Index), " field shows \"",
                            Str(Fields[static_cast<std::size_t>(Index)]->text()), "\", no number");
            return std::nullopt;
        }
    }
    return TMixedNumber{Values[0], Values[1], Values[2]};
}

// Counts the pixels that have the colour, or with Equal false those that do not. Fully transparent
// pixels count in neither case, as nothing was painted there. The alpha of the others is set to
// full before the comparison, because Wanted is opaque.
std::int64_t CountPixels(const QImage& Image, const QColor& Colour, bool Equal) {
    std::int64_t Count = 0;
    const QRgb Wanted = Colour.rgb();
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb Pixel = Image.pixel(X, Y);
            if (qAlpha(Pixel) == 0) continue;
            if (((Pixel | 0xff000000u) == Wanted) == Equal) ++Count;
        }
    return Count;
}

} // namespace

// Focus and clicks may land on a child of the field, such as its line edit, so children are traced
// back to the field they belong to. Null means that the widget is none of the three fields.
TSpinEdit* AnswerFieldOf(const TLessonWindow& Form, const QWidget* Widget) {
    if (Widget == nullptr) return nullptr;
    for (TSpinEdit* Field : FieldsOf(Form))
        if (Widget == Field || Field->isAncestorOf(Widget)) return Field;
    return nullptr;
}

// Judges by value first and by form second. For the result 1 1/2 the answer 1 2/4 gives (4 + 2) *
// 2 = 12 and (2 + 1) * 4 = 12, so the value is right, and 2 < 4 makes it Reduce. The answer 0 3/2
// gives 6 and 6, and as 3 is not below 2 it is WholePart.
TVerdict VerdictOf(const TMixedNumber& Answer, const TMixedNumber& Result) {
    TMixedNumber A = Answer;
    // With a zero numerator the denominator does not matter, not even a zero one: 3 0/5 and 3 0/0
    // both become 3 0/1, the form in which a whole result is written.
    if (A.Num == 0) A.Den = 1;
    if (A == Result) return TVerdict::Right;
    if (A.Den == 0) return TVerdict::Error;
    const std::int64_t Given = (std::int64_t{A.Whole} * A.Den + A.Num) * Result.Den;
    const std::int64_t Wanted = (std::int64_t{Result.Whole} * Result.Den + Result.Num) * A.Den;
    if (Given != Wanted) return TVerdict::Error;
    // Of the right value but not the result, with the result's numerator: no such answer exists for a
    // result in normal form.
    if (A.Num == Result.Num) return TVerdict::None;
    // An answer with both shortcomings, such as 0 6/4 for 1 1/2, earns WholePart. So does a
    // numerator equal to the denominator, such as 0 4/4 for 1.
    return A.Num < A.Den ? TVerdict::Reduce : TVerdict::WholePart;
}

// A check is on unless its name is listed.
bool TLessonOracle::On(const std::string& Name) const {
    return std::find(Ignored.begin(), Ignored.end(), Name) == Ignored.end();
}

// Accepts the full name or a shortened one that ends in an ellipsis. The comparison of sizes
// demands that something was really cut: "abc…" stands for "abcdef" (3 < 6), but "abcdef…" does
// not (6 < 6 fails).
bool ShowsName(const QString& Shown, const QString& Name) {
    if (Shown == Name) return true;
    const QChar Ellipsis(u'\u2026');
    return Shown.endsWith(Ellipsis) && Shown.size() - 1 < Name.size() && Name.startsWith(Shown.chopped(1));
}

std::string TLessonOracle::Check(const TCommandsGiven& Given) {
    // CheckStart must come first: a new lesson sets the counters back to zero, and against the old
    // Record CheckVerdicts would take that for a fall within a lesson. The first complaint ends
    // the round, so the parts after it do not run for this action.
    for (const auto Part : {&TLessonOracle::CheckStart, &TLessonOracle::CheckVerdicts,
                            &TLessonOracle::CheckMoveOn, &TLessonOracle::CheckTyping}) {
        std::string Complaint = (this->*Part)(Given);
        if (!Complaint.empty()) return Complaint;
    }
    return CheckInvariants();
}

std::string TLessonOracle::CheckStart(const TCommandsGiven& Given) {
    if (Run.LessonRunCount == Record.RunCount) return {};
    if (Run.LessonRunCount != Record.RunCount + 1)
        return Say("LessonRunCount went from ", Record.RunCount, " to ", Run.LessonRunCount,
                   " in one action");
    if (!Given.MayStart)
        return Say("a new lesson started (LessonRunCount ", Run.LessonRunCount,
                   ") though the window was not shown for one");
    // Forgets the previous lesson entirely, including its verdicts per example, so RunCount has to
    // be set again right away. Were it left at 0, the other parts would believe that no lesson had
    // begun.
    Record = {};
    Record.RunCount = Run.LessonRunCount;
    ++Counted.Lessons;
    if (Run.ErrorCount != 0 || Run.WholePartMisses != 0 || Run.ReductionMisses != 0)
        return Say("a new lesson starts with the counters ", Run.ErrorCount, ", ", Run.WholePartMisses, ", ",
                   Run.ReductionMisses);
    const QString Title = QStringLiteral("Урок %1.").arg(Choice.LessonNo);
    if (!Form.windowTitle().startsWith(Title))
        return Say("lesson ", Choice.LessonNo, " started under the caption \"", Str(Form.windowTitle()),
                   "\"");
    // A long name gives way in the label, never in what a screen reader reads.
    const QString Name = QString::fromStdString(Choice.PupilName), Shown = Form.GreetingLabel->text();
    if (Form.GreetingLabel->accessibleDescription() != Name + u'!')
        return Say("the greeting of \"", Choice.PupilName, "\" is read as \"",
                   Str(Form.GreetingLabel->accessibleDescription()), "\"");
    if (!Shown.endsWith(u'!') || !ShowsName(Shown.chopped(1), Name))
        return Say("the greeting of \"", Choice.PupilName, "\" reads \"", Str(Shown), "\"");
    // Before the first example was ever drawn there is no old picture that could remain.
    if (Run.Step == TLessonStep::Starting && ExampleEverDrawn && On("stale-example")) {
        // Until the first example of the new lesson is drawn nothing of the old one may be seen: the example
        // is drawn in navy on the example area, the pictures on navy side boxes.
        if (const auto Navy = CountPixels(Form.ExampleBox->Image(), Colours::Navy, true); Navy > 0)
            return Say("the new lesson is starting, yet the example area still shows ", Navy,
                       " navy pixels of the previous lesson's example");
        for (TPaintBox* Box : {Form.LeftPicture, Form.RightPicture})
            if (const auto Other = CountPixels(Box->Image(), Colours::Navy, false); Other > 0)
                return Say("the new lesson is starting, yet ", Str(Box->objectName()), " still shows ", Other,
                           " pixels of the previous lesson's picture");
    }
    return {};
}

std::string TLessonOracle::CheckVerdicts(const TCommandsGiven& Given) {
    if (Record.RunCount == 0) return {};
    const std::int32_t Errors = Run.ErrorCount - Record.Errors,
                       WholeParts = Run.WholePartMisses - Record.WholePartMisses,
                       Reductions = Run.ReductionMisses - Record.ReductionMisses;
    if (Errors < 0 || WholeParts < 0 || Reductions < 0)
        return Say("a counter fell within a lesson: ErrorCount ", Record.Errors, " -> ", Run.ErrorCount,
                   ", WholePartMisses ", Record.WholePartMisses, " -> ", Run.WholePartMisses,
                   ", ReductionMisses ", Record.ReductionMisses, " -> ", Run.ReductionMisses);
    const std::size_t Example = static_cast<std::size_t>(Record.ExampleNo);
    // A right answer raises none of the three counters, so it is recognised by the step: the same
    // example as before is now Solved and was not yet recorded as right. The last condition keeps
    // a solved example from counting again after each later action.
    const bool Right = Record.ExampleNo >= 1 && !Record.Examples[Example].Right &&
                       Run.ExampleNo == Record.ExampleNo && Run.Step == TLessonStep::Solved;
    const int Verdicts = Errors + WholeParts + Reductions + (Right ? 1 : 0);
    if (Verdicts > 1)
        return Say(Verdicts, " verdicts from one action: ErrorCount +", Errors, ", WholePartMisses +",
                   WholeParts, ", ReductionMisses +", Reductions, Right ? ", and a right answer" : "");
    if (Verdicts == 0) {
        // MustJudge demands a verdict; MayJudge, further down, only permits one. The two cover
        // commands that come too early or too late.
        if (Given.MustJudge && On("late-command"))
            return "OK was given while enabled, but no answer was judged at that moment";
        return {};
    }
    // Safe to decide in this order because exactly one of the four is set at this point.
    const TVerdict Verdict = Right        ? TVerdict::Right
                             : Errors > 0 ? TVerdict::Error
                             : WholeParts ? TVerdict::WholePart
                                          : TVerdict::Reduce;
    if (!Given.MayJudge && On("late-command"))
        return Say("a verdict (\"", Str(TextOf(Verdict)), "\", example ", Run.ExampleNo,
                   ") came though no check was asked for at that moment");
    // Comes before the writes below: with ExampleNo 0 the verdict would otherwise be booked on an
    // example that does not exist.
    if (Record.ExampleNo == 0 || Record.Over) return "a verdict came with no example to judge";

    Record.Errors = Run.ErrorCount;
    Record.WholePartMisses = Run.WholePartMisses;
    Record.ReductionMisses = Run.ReductionMisses;
    Record.LastVerdict = Verdict;
    ++Counted.Verdicts[static_cast<std::size_t>(Verdict)];
    TExampleRecord& Seen = Record.Examples[Example];
    // Error and Shortcoming stay set for the rest of the example. After a wrong answer and then a
    // right one, Error and Right are both true, and MarkColour still shows red.
    Seen.Error = Seen.Error || Verdict == TVerdict::Error;
    Seen.Shortcoming = Seen.Shortcoming || Verdict == TVerdict::WholePart || Verdict == TVerdict::Reduce;
    Seen.Right = Verdict == TVerdict::Right;
    return CheckVerdictShown(Verdict);
}

std::string TLessonOracle::CheckVerdictShown(TVerdict Verdict) {
    const QString Message = Form.MessageLabel->text();
    if (Message != TextOf(Verdict))
        return Say("the verdict ", Str(TextOf(Verdict)), " was counted but the message reads \"",
                   Str(Message), "\"");
    if (Form.MessagePanel->Colour() != PanelColourOf(Verdict))
        return Say("the message \"", Str(Message), "\" stands on a ", Str(Form.MessagePanel->Colour()),
                   " panel");

    // What was judged and what the fields show afterwards must be one answer.
    std::string Complaint;
    const std::optional<TMixedNumber> Shown = AnswerInFields(Form, Complaint);
    if (!On("fields-shown")) return {};
    if (!Shown) return Say("after the check judged ", Run.RawAnswer, " (", Str(Message), ") ", Complaint);
    // The denominator is compared only when there is a numerator, in keeping with VerdictOf, which
    // disregards it otherwise.
    if (Shown->Whole != Run.RawAnswer.Whole || Shown->Num != Run.RawAnswer.Num ||
        (Run.RawAnswer.Num != 0 && Shown->Den != Run.RawAnswer.Den))
        return Say("the check judged ", Run.RawAnswer, " (", Str(Message), ") but the fields show ", *Shown);
    // Judged from what the fields show, by the oracle's own arithmetic, and not from the lesson's
    // opinion of the answer.
    if (const TVerdict Earned = VerdictOf(*Shown, Run.Example.Solution); Earned != Verdict)
        return Say("\"", Str(Message), "\" for the answer ", *Shown, " to ", Run.Example.OperandA, " ",
                   SignTextOf(Run.Example.Operation), " ", Run.Example.OperandB, " = ", Run.Example.Solution,
                   ", which earns \"", Str(TextOf(Earned)), "\"");

    // An inactive window need not hold the focus, so the question is put only to an active one.
    // Next gets the focus after a right answer, the numerator after Reduce, and the whole part
    // after the other two verdicts.
    if (Form.isActiveWindow()) {
        QWidget* Expected = Form.AnswerWholePart;
        if (Verdict == TVerdict::Right) Expected = Form.NextButton;
        if (Verdict == TVerdict::Reduce) Expected = Form.AnswerNumerator;
        QWidget* Focused = QApplication::focusWidget();
        // The first comparison serves the button and a field that holds the focus itself, the
        // second a field whose child holds it. With no focus at all both fail and the complaint
        // says "nothing".
        if (Focused != Expected && AnswerFieldOf(Form, Focused) != Expected)
            return Say("after \"", Str(Message), "\" the focus is on ",
                       Focused != nullptr ? Str(Focused->objectName()) : std::string("nothing"), ", not on ",
                       Str(Expected->objectName()));
    }
    return {};
}

std::string TLessonOracle::CheckMoveOn(const TCommandsGiven& Given) {
    if (Record.RunCount == 0) return {};
    const std::size_t Example = static_cast<std::size_t>(Record.ExampleNo);
    // The end is handled before the example numbers, since the lesson closes at example 8 without
    // moving to a ninth. Setting Over makes sure that it is counted once.
    if (Run.Step == TLessonStep::Over && !Record.Over) {
        if (Record.ExampleNo != 8 || !Record.Examples[8].Right)
            return Say("the lesson ended at example ", Record.ExampleNo,
                       " before all eight were answered right");
        if (!Given.MayMoveOn && On("late-command"))
            return "the lesson ended though no Next was given at that moment";
        if (Form.isVisible()) return "the lesson is over, yet its window stays on the screen";
        Record.Over = true;
        ++Counted.LessonsFinished;
        return {};
    }
    if (Run.ExampleNo == Record.ExampleNo) {
        if (Given.MustMoveOn && On("late-command"))
            return Say("Next was given while enabled, but example ", Run.ExampleNo, " stays");
        return {};
    }
    if (Run.ExampleNo != Record.ExampleNo + 1)
        return Say("ExampleNo went from ", Record.ExampleNo, " to ", Run.ExampleNo, " in one action");
    // The step from 0 to example 1 opens the lesson and needs neither a right answer nor a Next.
    if (Record.ExampleNo >= 1) {
        if (!Record.Examples[Example].Right)
            return Say("example ", Record.ExampleNo, " was left for example ", Run.ExampleNo,
                       " without a \"ПРАВИЛЬНО!\" (", Record.Errors, " errors, last message \"",
                       Str(TextOf(Record.LastVerdict)), "\")");
        if (!Given.MayMoveOn && On("late-command"))
            return Say("example ", Run.ExampleNo, " came though no Next was given at that moment");
    }
    Record.ExampleNo = Run.ExampleNo;
    // The invariants then expect the prompt and its panel colour again instead of the verdict on
    // the previous example.
    Record.LastVerdict = TVerdict::None;
    ExampleEverDrawn = true;
    if (std::string Complaint = CheckFieldsAreZero(); !Complaint.empty()) return Complaint;
    if (Form.isActiveWindow() && AnswerFieldOf(Form, QApplication::focusWidget()) != Form.AnswerWholePart)
        return Say("example ", Run.ExampleNo, " came with the focus away from the whole-part field");
    return {};
}

std::string TLessonOracle::CheckFieldsAreZero() const {
    const auto Fields = FieldsOf(Form);
    for (int Index = 0; Index < 3; ++Index) {
        TSpinEdit* Field = Fields[static_cast<std::size_t>(Index)];
        // Text and value are both checked because they can differ: an emptied field may show
        // nothing while its value is 0.
        if (Field->text() != QStringLiteral("0") || Field->value() != 0)
            return Say("example ", Run.ExampleNo, " came with the ", FieldName(Index), " field showing \"",
                       Str(Field->text()), "\"");
    }
    return {};
}

std::string TLessonOracle::CheckTyping(const TCommandsGiven& Given) {
    // A new example (or lesson) sets the fields anew, whatever was typed in the same moment.
    const bool FieldsRewritten = FieldsExample != Run.ExampleNo || FieldsLesson != Run.LessonRunCount;
    FieldsExample = Run.ExampleNo;
    FieldsLesson = Run.LessonRunCount;
    std::string Complaint;
    // A field that took the focus has its whole text selected, so the first digit typed replaces it.
    if (Given.DigitReceiver && FreshField && AnswerFieldOf(Form, Given.DigitReceiver) == FreshField &&
        !FieldsRewritten && On("fresh-field")) {
        const QString Text = FreshField->text();
        if (Text != QString(Given.Digit))
            Complaint =
                Say("the ", Str(FreshField->objectName()), " field had just taken the focus, yet typing ",
                    Str(QString(Given.Digit)), " made it \"", Str(Text), "\"");
    }
    QWidget* Focused = QApplication::focusWidget();
    TSpinEdit* Field = AnswerFieldOf(Form, Focused);
    // A field becomes fresh when the focus enters it from elsewhere, or when its text is clicked.
    // Another key or click, the loss of focus or newly set fields end that state; an action that
    // does none of these leaves it as it was.
    if (Field != nullptr && AnswerFieldOf(Form, LastFocus) != Field)
        FreshField = Field;
    else if (Field != nullptr && qobject_cast<QLineEdit*>(Given.Clicked.data()) != nullptr &&
             AnswerFieldOf(Form, Given.Clicked) == Field && !FieldsRewritten) // into its text, not its arrows
        FreshField = Field;
    else if (Given.KeyReceiver || Given.Clicked || Field == nullptr || FieldsRewritten)
        FreshField = nullptr;
    LastFocus = Focused;
    return Complaint;
}

// At example 3, marks 4 to 8 are teal, mark 3 is yellow, and 1 and 2 show how they went, where an
// error outweighs a shortcoming. Before the first example mark 1 counts as current, and after the
// end mark 8 does.
QColor TLessonOracle::MarkColour(int Mark) const {
    const int Current = Record.Over ? 8 : std::max(Record.ExampleNo, 1);
    if (Mark == Current) return Colours::Yellow;
    if (Mark > Current) return Colours::Teal;
    const TExampleRecord& Seen = Record.Examples[static_cast<std::size_t>(Mark)];
    return Seen.Error ? Colours::Red : Seen.Shortcoming ? Colours::Fuchsia : Colours::Green;
}

std::string TLessonOracle::CheckInvariants() const {
    // Zero digits are allowed, because a field is empty for a moment when the pupil deletes its
    // text.
    static const QRegularExpression Digits(QStringLiteral("^[0-9]{0,3}$"));
    const auto Fields = FieldsOf(Form);
    for (int Index = 0; Index < 3; ++Index) {
        const QString Text = Fields[static_cast<std::size_t>(Index)]->text();
        if (!Digits.match(Text).hasMatch() && On("digits-only"))
            return Say("the ", FieldName(Index), " field holds \"", Str(Text),
                       "\": the fields take up to three digits");
    }
    // Stands before the early return below, so the pop-up menu and the buttons must agree even
    // when no lesson is under way.
    if (Form.ContextOkItem->isEnabled() != Form.OkButton->isEnabled() ||
        Form.ContextNextItem->isEnabled() != Form.NextButton->isEnabled())
        return Say("the pop-up items (", Form.ContextOkItem->isEnabled(), ", ",
                   Form.ContextNextItem->isEnabled(), ") and the buttons (", Form.OkButton->isEnabled(), ", ",
                   Form.NextButton->isEnabled(), ") disagree");
    if (Record.RunCount == 0 || Record.Over) return {};

    const bool Ok = Form.OkButton->isEnabled(), Next = Form.NextButton->isEnabled();
    // At most one of the two buttons is enabled, and in steps other than Awaiting and Solved
    // neither is.
    const bool WantOk = Run.Step == TLessonStep::Awaiting, WantNext = Run.Step == TLessonStep::Solved;
    if (Ok != WantOk || Next != WantNext)
        return Say("the lesson is ", Run.Step, " but OK is ", Ok ? "enabled" : "disabled", " and Next ",
                   Next ? "enabled" : "disabled");
    if (Run.ErrorCount != Record.Errors || Run.WholePartMisses != Record.WholePartMisses ||
        Run.ReductionMisses != Record.ReductionMisses)
        return "the counters differ from the verdicts seen";
    // Until example 1 is there, no message or panel colour is prescribed.
    if (Record.ExampleNo >= 1) {
        const TExampleRecord& Seen = Record.Examples[static_cast<std::size_t>(Record.ExampleNo)];
        if (Run.ExampleHadError != Seen.Error || Run.ExampleHadShortcoming != Seen.Shortcoming)
            return Say("example ", Record.ExampleNo, " has ExampleHadError ", Run.ExampleHadError,
                       " and ExampleHadShortcoming ", Run.ExampleHadShortcoming, " after verdicts that say ",
                       Seen.Error, " and ", Seen.Shortcoming);
        const QString Expected = TextOf(Record.LastVerdict);
        if (Form.MessageLabel->text() != Expected ||
            Form.MessagePanel->Colour() != PanelColourOf(Record.LastVerdict))
            return Say("the message reads \"", Str(Form.MessageLabel->text()), "\" on ",
                       Str(Form.MessagePanel->Colour()), " where \"", Str(Expected), "\" on ",
                       Str(PanelColourOf(Record.LastVerdict)), " belongs");
    }
    // The shape and the number on it are coloured separately, so both are compared.
    for (int Mark = 1; Mark <= 8; ++Mark) {
        const QColor Expected = MarkColour(Mark);
        const QColor Shape = Form.ProgressShape(Mark)->BrushColour(),
                     Label = Form.ProgressNumber(Mark)->Colour();
        if (Shape != Expected || Label != Expected)
            return Say("progress mark ", Mark, " is ", Str(Shape), " (its number on ", Str(Label), ") where ",
                       Str(Expected), " belongs at example ", Run.ExampleNo);
    }
    return {};
}
