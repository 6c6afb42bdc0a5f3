#include "ExamplesTool.h"

#include "lessons/LessonTable.h"
#include "random/RandomSource.h"
#include "runner/LessonRunner.h"

#include <algorithm>
#include <array>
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
    long long Runs = 1;
    int Lesson = 1;
    std::int32_t FirstRunCount = 0;
};

// A lesson window without a screen. It answers every example right, so that the tool moves through a
// lesson by the runner's own steps.
struct TProbeView final : TLessonView {
    void SetAnswerFieldsToZero() override {}
    void SetCaption(const std::string&) override {}
    void ShowGreeting(const std::string&) override {}
    void SetProgressMark(int, TLessonColour) override {}
    void EnableCommands(bool, bool) override {}
    void FocusControl(TLessonControl) override {}
    TMixedNumber ReadAnswerFields() override { return Solution; }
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
    void FinishLesson() override {}
};

template <typename T> std::optional<T> ParseNumber(const std::string& Text) {
    T Value{};
    const char* End = Text.data() + Text.size();
    const auto [Ptr, Error] = std::from_chars(Text.data(), End, Value);
    if (Error != std::errc{} || Ptr != End || Text.empty()) return std::nullopt;
    return Value;
}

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
        if (i + 1 >= Arguments.size()) {
            Problem = "missing value after " + Name;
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
            Good = Lesson.has_value();
            if (Good) Options.Lesson = *Lesson;
        } else if (Name == "--first-run-count") {
            const auto Count = ParseNumber<std::int32_t>(Value);
            Good = Count.has_value() && *Count >= 0;
            if (Good) Options.FirstRunCount = *Count;
        } else {
            Problem = "unknown option " + Name;
            return std::nullopt;
        }
        if (!Good) {
            Problem = "bad value for " + Name + ": " + Value;
            return std::nullopt;
        }
    }
    if (FindLesson(Options.Lesson) == nullptr) {
        Problem = "no lesson " + std::to_string(Options.Lesson) + ": lessons are 1 to " +
                  std::to_string(LessonCount);
        return std::nullopt;
    }
    return Options;
}

const char* SignSymbol(const std::string& Sign) {
    if (Sign == SignMinus) return "-";
    if (Sign == SignTimes) return "*";
    if (Sign == SignDivide) return ":";
    return "+";
}

struct TSamples {
    std::vector<double> Draws;
    std::vector<double> Micros;
};

void PrintSummary(std::ostream& Out, const std::string& Label, std::vector<double>& Values) {
    std::sort(Values.begin(), Values.end());
    double Sum = 0;
    for (double Value : Values) Sum += Value;
    const auto At = [&](double Fraction) {
        const auto Index = static_cast<std::size_t>(Fraction * static_cast<double>(Values.size() - 1) + 0.5);
        return Values[Index];
    };
    Out << ' ' << Label << " mean " << Sum / static_cast<double>(Values.size()) << " median " << At(0.5)
        << " p99 " << At(0.99) << " max " << Values.back();
}

} // namespace

int RunExamplesTool(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err) {
    std::string Problem;
    const std::optional<TOptions> Options = ParseOptions(Arguments, Problem);
    if (!Options) {
        Err << "zorbalit-examples: " << Problem << '\n';
        return 2;
    }

    SeedRandom(Options->Seed);
    LessonNo = Options->Lesson;
    LessonRunCount = Options->FirstRunCount;
    PupilName = "examples";
    BaseFontSize = 24;

    const bool Dump = Options->Command == "dump";
    std::map<int, TSamples> ByKind;
    TProbeView View;
    const auto Begin = Clock::now();
    long long Examples = 0;
    for (long long Run = 0; Run < Options->Runs; ++Run) {
        StartLesson(View);
        for (int Example = 1; Example <= 8; ++Example) {
            const auto Start = Clock::now();
            if (Example == 1) {
                MakeNextExample(View);
            } else {
                JudgeAnswer(View);
                NextExampleOrFinish(View);
            }
            const double Micros = std::chrono::duration<double, std::micro>(Clock::now() - Start).count();
            ++Examples;
            if (Dump) {
                Out << LessonRunCount << ' ' << ExampleKind << ' ' << SignSymbol(SignText) << ' '
                    << OperandA.Whole << ' ' << OperandA.Num << ' ' << OperandA.Den << ' ' << OperandB.Whole
                    << ' ' << OperandB.Num << ' ' << OperandB.Den << ' ' << Solution.Whole << ' '
                    << Solution.Num << ' ' << Solution.Den << ' ' << ExampleDraws << '\n';
            } else {
                TSamples& Samples = ByKind[ExampleKind];
                Samples.Draws.push_back(static_cast<double>(ExampleDraws));
                Samples.Micros.push_back(Micros);
            }
        }
    }
    const double Seconds = std::chrono::duration<double>(Clock::now() - Begin).count();
    if (Dump) return 0;

    Out << std::fixed << std::setprecision(2);
    for (auto& [Kind, Samples] : ByKind) {
        Out << "kind " << Kind << " count " << Samples.Draws.size() << " |";
        PrintSummary(Out, "draws", Samples.Draws);
        Out << " |";
        PrintSummary(Out, "us", Samples.Micros);
        Out << '\n';
    }
    Out << "total lesson " << Options->Lesson << " examples " << Examples << " seconds " << Seconds
        << " examples/s " << static_cast<double>(Examples) / Seconds << '\n';
    return 0;
}
