/*
 * Runs rounds of eight examples through the lesson runner with a view that draws nothing, then
 * either prints each example as one line or tallies its draws and time by kind. ParseOptions
 * refuses bad arguments before a lesson starts, so a refusal leaves Out untouched. After that, one
 * random source, one TLessonRun and one view serve every round. The runner puts its example into
 * the run, the view hands the solution back from that same run as the answer, and the loop reads
 * the example there for its output.
 */
#include "ExamplesTool.h"
#include "SampleCounts.h"

#include "lessons/LessonCatalogue.h"
#include "random/RandomSource.h"
#include "runner/LessonRunner.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <map>
#include <optional>
#include <ostream>

namespace {

using Clock = std::chrono::steady_clock;

struct TOptions {
    std::string Command;
    std::uint32_t Seed = 1;
    // Wider than the 32-bit run count on purpose of the check in ParseOptions: 3000000000 still
    // parses here and is then refused with the message about the run count, not as a bad value.
    long long Runs = 1;
    int Lesson = 1;
    std::int32_t FirstRunCount = 0;
};

// A lesson window without a screen. It answers every example right, so that the tool moves through a
// lesson by the runner's own steps.
struct TProbeView final : TLessonView {
    explicit TProbeView(const TLessonRun& Running) : Run(Running) {}
    // A reference, not a copy: the run must outlive the view, and the view sees whichever example
    // the runner made last.
    const TLessonRun& Run;

    void SetAnswerFieldsToZero() override {}
    void SetCaption(const std::string&) override {}
    void ShowGreeting(const std::string&, const std::string&) override {}
    void SetProgressMark(int, TLessonColour) override {}
    void EnableCommands(bool, bool) override {}
    void FocusControl(TLessonControl) override {}
    // Read at the moment the runner judges, so the answer belongs to the current example and is
    // right by construction.
    TMixedNumber ReadAnswerFields() override { return Run.Example.Solution; }
    void DrawOperandPictures() override {}
    void ClearExampleArea() override {}
    void DrawExample() override {}
    void DrawAnswer(const TMixedNumber&) override {}
    void ShowMessage(TLessonColour, const std::string&, TLessonColour, int) override {}
    void StartStartTimer() override {}
    void StartPromptScroller(bool) override {}
    void StopPromptScroller() override {}
    void StartPeriodicRedraw() override {}
    void StopPeriodicRedraw() override {}
    void FinishLesson(const TLessonOutcome&) override {}
};

// Takes the whole text or nothing. "12x" stops before the end, a number too large for T sets
// Error, and from_chars accepts neither leading blanks nor a plus sign; a minus sign passes only
// for signed T. So "-1" is refused as a seed but parses as a lesson number.
template <typename T> std::optional<T> ParseNumber(const std::string& Text) {
    T Value{};
    const char* End = Text.data() + Text.size();
    const auto [Ptr, Error] = std::from_chars(Text.data(), End, Value);
    if (Error != std::errc{} || Ptr != End || Text.empty()) return std::nullopt;
    return Value;
}

// Whether a code point would move the terminal rather than show: the C0 and C1 controls, DEL, the line
// and paragraph separators and the marks that reorder text.
bool IsControl(std::uint32_t CodePoint) {
    return CodePoint < 0x20 || (CodePoint >= 0x7F && CodePoint < 0xA0) || CodePoint == 0x061C ||
           CodePoint == 0x200E || CodePoint == 0x200F || CodePoint == 0x2028 || CodePoint == 0x2029 ||
           (CodePoint >= 0x202A && CodePoint <= 0x202E) || (CodePoint >= 0x2066 && CodePoint <= 0x2069);
}

// The length of the well-formed UTF-8 sequence at Text[At] and its code point, or 0 when it is not one.
std::size_t DecodeUtf8(const std::string& Text, std::size_t At, std::uint32_t& CodePoint) {
    // Plain char may be signed; without the cast a byte from 0x80 up could turn negative and fail
    // the comparisons below.
    const auto Byte = [&](std::size_t i) { return static_cast<unsigned char>(Text[i]); };
    const unsigned char Lead = Byte(At);
    std::size_t Length = 0;
    // The smallest code point that needs a sequence of this length. Anything lower is an overlong
    // spelling: C0 AF would give 0x2F, which is below 0x80 and is refused at the end.
    std::uint32_t Min = 0;
    if (Lead < 0x80) {
        CodePoint = Lead;
        return 1;
    } else if ((Lead & 0xE0) == 0xC0) {
        Length = 2, CodePoint = Lead & 0x1Fu, Min = 0x80;
    } else if ((Lead & 0xF0) == 0xE0) {
        Length = 3, CodePoint = Lead & 0x0Fu, Min = 0x800;
    } else if ((Lead & 0xF8) == 0xF0) {
        Length = 4, CodePoint = Lead & 0x07u, Min = 0x10000;
    } else {
        // A continuation byte (80 to BF) or a byte from F8 up cannot begin a sequence.
        return 0;
    }
    // Must come before the loop, which reads up to At + Length - 1; a character cut off by the end
    // of the text stops here.
    if (At + Length > Text.size()) return 0;
    for (std::size_t i = 1; i < Length; ++i) {
        if ((Byte(At + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. D0 96 starts as 0x10, and 0x10 << 6 | 0x16 gives
        // 0x416.
        CodePoint = (CodePoint << 6) | (Byte(At + i) & 0x3Fu);
    }
    // CodePoint is already overwritten when this refuses, so a caller has to look at the returned
    // length first.
    if (CodePoint < Min || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)) return 0;
    return Length;
}

// A command-line value as the messages show it: in quotes, on one line, every byte that is not part of
// a printable character written as \xNN (\n, \t, \r, \\ and \" as in C), so a value can neither break the
// one-line message nor hide what it holds.
std::string Printable(const std::string& Text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Shown = "\"";
    for (std::size_t At = 0; At < Text.size();) {
        std::uint32_t CodePoint = 0;
        std::size_t Length = DecodeUtf8(Text, At, CodePoint);
        if (Length > 0 && !IsControl(CodePoint)) {
            // Escaping the backslash keeps the two spellings apart: a real line feed shows as \n,
            // a typed backslash and n as \\n.
            if (CodePoint == '"' || CodePoint == '\\') Shown += '\\';
            Shown.append(Text, At, Length);
        } else {
            // An ill-formed sequence gives up one byte only, so decoding resumes at the very next
            // one and the loop still advances: FF 41 shows as \xffA.
            if (Length == 0) Length = 1;
            // A control of several bytes is escaped whole: U+200E shows as \xe2\x80\x8e.
            for (std::size_t i = At; i < At + Length; ++i) {
                const auto Byte = static_cast<unsigned char>(Text[i]);
                if (Byte == '\n')
                    Shown += "\\n";
                else if (Byte == '\t')
                    Shown += "\\t";
                else if (Byte == '\r')
                    Shown += "\\r";
                else
                    Shown += {'\\', 'x', Hex[Byte >> 4], Hex[Byte & 0xF]};
            }
        }
        At += Length;
    }
    return Shown + '"';
}

// Problem is written only when the result is empty. Options come in name and value pairs in any
// order, and when a name is repeated the later value wins.
std::optional<TOptions> ParseOptions(const std::vector<std::string>& Arguments, std::string& Problem) {
    if (Arguments.empty() || (Arguments[0] != "dump" && Arguments[0] != "stats")) {
        Problem =
            "usage: zorbalit-examples dump|stats [--seed S] [--runs R] [--lesson N] [--first-run-count C]";
        return std::nullopt;
    }
    TOptions Options;
    Options.Command = Arguments[0];
    for (std::size_t i = 1; i < Arguments.size(); i += 2) {
        const std::string& Name = Arguments[i];
        // Tested before the name is looked at, so a last argument without a value gets this
        // message even if its name is unknown.
        if (i + 1 >= Arguments.size()) {
            Problem = "missing value after " + Printable(Name);
            return std::nullopt;
        }
        const std::string& Value = Arguments[i + 1];
        bool Good = false;
        if (Name == "--seed") {
            const auto Seed = ParseNumber<std::uint32_t>(Value);
            Good = Seed.has_value();
            if (Good) Options.Seed = *Seed;
        } else if (Name == "--runs") {
            const auto Runs = ParseNumber<long long>(Value);
            Good = Runs.has_value() && *Runs >= 1;
            if (Good) Options.Runs = *Runs;
        } else if (Name == "--lesson") {
            const auto Lesson = ParseNumber<int>(Value);
            // Any number that parses is good here; whether the lesson exists is asked of the
            // catalogue after the loop, which gives the more telling message.
            Good = Lesson.has_value();
            if (Good) Options.Lesson = *Lesson;
        } else if (Name == "--first-run-count") {
            const auto Count = ParseNumber<std::int32_t>(Value);
            Good = Count.has_value() && *Count >= 0;
            if (Good) Options.FirstRunCount = *Count;
        } else {
            Problem = "unknown option " + Printable(Name);
            return std::nullopt;
        }
        if (!Good) {
            // Name needs no escaping here, since it has just matched one of the known options.
            Problem = "bad value for " + Name + ": " + Printable(Value);
            return std::nullopt;
        }
    }
    // Every lesson start adds one to LessonRunCount, a signed 32-bit count.
    if (Options.Runs > std::numeric_limits<std::int32_t>::max() - Options.FirstRunCount) {
        // With a first count of 2147483640 there is room for 7 more starts: 7 runs pass, 8 end
        // here. The count is never negative at this point, so the subtraction cannot overflow.
        Problem = "--first-run-count " + std::to_string(Options.FirstRunCount) + " and --runs " +
                  std::to_string(Options.Runs) + " take the run count past " +
                  std::to_string(std::numeric_limits<std::int32_t>::max());
        return std::nullopt;
    }
    if (FindLesson(Options.Lesson) == nullptr) {
        Problem = "no lesson " + std::to_string(Options.Lesson) + ": lessons are 1 to " +
                  std::to_string(LessonCount);
        return std::nullopt;
    }
    return Options;
}

const char* SignSymbol(TOperation Operation) {
    switch (Operation) {
    case TOperation::Subtract:
        return "-";
    case TOperation::Multiply:
        return "*";
    case TOperation::Divide:
        return ":";
    case TOperation::Add:
        break;
    }
    return "+";
}

// The tallies of one example kind; both get one sample per example, so their sample counts agree.
struct TKindCounts {
    TDrawCounts Draws;
    TTimeCounts Nanos;
};

// Needs at least one sample, which holds because a kind enters the map together with its first.
// The casts let the two-decimal format apply to whole numbers too, so 7 prints as 7.00.
void PrintDraws(std::ostream& Out, const TDrawCounts& Counts) {
    Out << " draws mean " << MeanDraws(Counts) << " median " << static_cast<double>(DrawQuantile(Counts, 0.5))
        << " p99 " << static_cast<double>(DrawQuantile(Counts, 0.99)) << " max "
        << static_cast<double>(MaxDraws(Counts));
}

// Divides as double, so 1500 ns prints as 1.50 and not 1.
void PrintMicros(std::ostream& Out, const TTimeCounts& Counts) {
    Out << " us mean " << MeanNanos(Counts) / 1000 << " median " << NanosQuantile(Counts, 0.5) / 1000
        << " p99 " << NanosQuantile(Counts, 0.99) / 1000 << " max "
        << static_cast<double>(Counts.MaxNanos) / 1000;
}

} // namespace

int RunExamplesTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err,
                    long long* LessonStarts) {
    std::string Problem;
    const std::optional<TOptions> Options = ParseOptions(Arguments, Problem);
    if (!Options) {
        Err << "zorbalit-examples: " << Problem << '\n';
        return 2;
    }

    TRandomSource Source(Options->Seed);
    TLessonRun Lesson(Source);
    // Set before the first start, which adds one: with the default 0 the first lesson is dumped as
    // run 1.
    Lesson.LessonRunCount = Options->FirstRunCount;
    const TPupilChoice Choice{Options->Lesson, "examples"};

    const bool Dump = Options->Command == "dump";
    std::map<int, TKindCounts> ByKind;
    TProbeView View(Lesson);
    const auto Begin = Clock::now();
    long long Examples = 0;
    // A dump stops at the first failed write; nothing after it could be read.
    long long Started = 0;
    for (long long Run = 0; Run < Options->Runs && Out; ++Run) {
        StartLesson(Lesson, View, Choice, 24);
        ++Started;
        for (int Example = 1; Example <= 8; ++Example) {
            const auto Start = Clock::now();
            // The first example has no answer before it to judge. Each later one is reached by
            // answering its predecessor, so its time includes that judging. The eighth is left
            // unanswered, and the next round starts over.
            if (Example == 1) {
                MakeNextExample(Lesson, View);
            } else {
                JudgeAnswer(Lesson, View);
                NextExampleOrFinish(Lesson, View);
            }
            // The clock is read before printing or tallying, which keeps their cost out of the
            // sample.
            const auto Nanos =
                std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - Start).count();
            ++Examples;
            if (Dump) {
                const TExample& X = Lesson.Example;
                // Thirteen columns: run, kind, sign, three each for both operands and the
                // solution, then draws. "1 3 + 2 1 4 1 1 2 3 3 4 9" is 2 1/4 + 1 1/2 = 3 3/4, made
                // with 9 draws.
                Out << Lesson.LessonRunCount << ' ' << Lesson.ExampleKind << ' ' << SignSymbol(X.Operation)
                    << ' ' << X.OperandA.Whole << ' ' << X.OperandA.Num << ' ' << X.OperandA.Den << ' '
                    << X.OperandB.Whole << ' ' << X.OperandB.Num << ' ' << X.OperandB.Den << ' '
                    << X.Solution.Whole << ' ' << X.Solution.Num << ' ' << X.Solution.Den << ' '
                    << Lesson.ExampleDraws << '\n';
            } else {
                TKindCounts& Counts = ByKind[Lesson.ExampleKind];
                AddDraws(Counts.Draws, Lesson.ExampleDraws);
                AddNanos(Counts.Nanos, static_cast<std::uint64_t>(Nanos));
            }
        }
    }
    // Spans the whole loop, lesson starts and tallying included, so the rate printed below is not
    // simply the inverse of the mean times.
    const double Seconds = std::chrono::duration<double>(Clock::now() - Begin).count();
    // Also set when a dump was cut short, but left alone when the arguments were refused.
    if (LessonStarts != nullptr) *LessonStarts = Started;

    if (!Dump) {
        Out << std::fixed << std::setprecision(2);
        for (const auto& [Kind, Counts] : ByKind) {
            Out << "kind " << Kind << " count " << Counts.Draws.Samples << " |";
            PrintDraws(Out, Counts.Draws);
            Out << " |";
            PrintMicros(Out, Counts.Nanos);
            Out << '\n';
        }
        Out << "total lesson " << Options->Lesson << " examples " << Examples << " seconds " << Seconds
            << " examples/s " << static_cast<double>(Examples) / Seconds << '\n';
    }
    // Buffered output may fail only when it is flushed, so the test has to follow.
    Out.flush();
    if (!Out) {
        Err << "zorbalit-examples: cannot write the output\n";
        return 1;
    }
    return 0;
}
