// Every lesson's examples for fixed seeds, with the draws each one took, against the files in golden/
// that zorbalit-examples wrote. A change to what a lesson draws, in which order, or where it rejects
// fails here and names the lesson and the first example that came out otherwise. When such a change is
// meant, scripts/regen-golden writes the files again, and the commit that changes them says why.

#include "ExamplesTool.h"
#include "lessons/LessonCatalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lesson starts each file holds: two full cycles of the run count mod 12 from the program's start,
// so every parity and every remainder mod 3, 4 and 6 is met with the lesson's state of more than one
// earlier run, and one cycle far from the start with another seed, for a lesson that reads the run
// count other than by its remainders. scripts/regen-golden writes the same segments.
struct TSegment {
    const char* Seed;
    const char* FirstRunCount;
    const char* Runs;
};
constexpr std::array<TSegment, 2> Segments{{{"1", "0", "24"}, {"20261222", "999", "12"}}};

constexpr std::array<const char*, 13> Fields{"run", "kind", "sign", "Aw", "An", "Ad",   "Bw",
                                             "Bn",  "Bd",   "Sw",   "Sn", "Sd", "draws"};

std::vector<std::string> DumpArguments(int Lesson, const TSegment& Segment) {
    return {"dump",       "--lesson",          std::to_string(Lesson), "--seed", Segment.Seed, "--runs",
            Segment.Runs, "--first-run-count", Segment.FirstRunCount};
}

std::string Header(const std::vector<std::string>& Arguments) {
    std::string Text = "# zorbalit-examples";
    for (const std::string& Argument : Arguments) Text += ' ' + Argument;
    return Text;
}

std::string GoldenFile(int Lesson) {
    char Name[32];
    std::snprintf(Name, sizeof Name, "lesson%02d.txt", Lesson);
    return std::string(ZORBALIT_GOLDEN_DIR) + '/' + Name;
}

std::vector<std::string> Split(const std::string& Line) {
    std::istringstream Stream(Line);
    std::vector<std::string> Words;
    for (std::string Word; Stream >> Word;) Words.push_back(Word);
    return Words;
}

// "kind 5, run 3: draws, An differ" from a golden line and the line the tool printed in its place.
std::string WhatDiffers(const std::string& Golden, const std::string& Now) {
    const std::vector<std::string> Want = Split(Golden), Got = Split(Now);
    std::string Where = "run " + (Want.empty() ? std::string("?") : Want[0]) + ", kind " +
                        (Want.size() > 1 ? Want[1] : std::string("?"));
    std::string Which;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        const std::string Left = i < Want.size() ? Want[i] : "", Right = i < Got.size() ? Got[i] : "";
        if (Left != Right) Which += (Which.empty() ? "" : ", ") + std::string(Fields[i]);
    }
    return Where + " (" + (Which.empty() ? "the line" : Which) + " differ)";
}

class GoldenDraws : public testing::TestWithParam<int> {};

TEST_P(GoldenDraws, ExamplesAndTheirDrawsMatchTheGoldenFile) {
    const int Lesson = GetParam();
    const std::string Path = GoldenFile(Lesson);
    std::ifstream File(Path);
    ASSERT_TRUE(File) << "lesson " << Lesson << ": no golden file " << Path << " (scripts/regen-golden)";
    std::vector<std::string> GoldenLines;
    for (std::string Line; std::getline(File, Line);) GoldenLines.push_back(Line);

    std::size_t At = 0; // index into GoldenLines
    for (const TSegment& Segment : Segments) {
        const std::vector<std::string> Arguments = DumpArguments(Lesson, Segment);
        const std::string Expected = Header(Arguments);
        ASSERT_LT(At, GoldenLines.size()) << "lesson " << Lesson << ": " << Path << " ends before '"
                                          << Expected << "' (scripts/regen-golden)";
        ASSERT_EQ(GoldenLines[At], Expected) << "lesson " << Lesson << ": " << Path << " line " << At + 1
                                             << " was written for other lesson starts (scripts/regen-golden)";
        ++At;

        std::ostringstream Out, Err;
        ASSERT_EQ(RunExamplesTool(Arguments, Out, Err), 0) << Err.str();
        std::istringstream Printed(Out.str());
        for (std::string Now; std::getline(Printed, Now); ++At) {
            ASSERT_LT(At, GoldenLines.size())
                << "lesson " << Lesson << ": the tool printed more examples than " << Path << " holds";
            const std::string& Golden = GoldenLines[At];
            ASSERT_EQ(Now, Golden) << "lesson " << Lesson << ", " << Path << " line " << At + 1 << ", seed "
                                   << Segment.Seed << ": " << WhatDiffers(Golden, Now);
        }
        ASSERT_TRUE(At == GoldenLines.size() || GoldenLines[At].rfind("# ", 0) == 0)
            << "lesson " << Lesson << ", " << Path << " line " << At + 1 << ": the golden file holds more "
            << "examples than the tool printed for seed " << Segment.Seed;
    }
    EXPECT_EQ(At, GoldenLines.size()) << "lesson " << Lesson << ": " << Path << " holds more than "
                                      << Segments.size() << " segments (scripts/regen-golden)";
}

INSTANTIATE_TEST_SUITE_P(AllLessons, GoldenDraws, testing::Range(1, LessonCount + 1),
                         [](const testing::TestParamInfo<int>& Info) {
                             return "Lesson" + std::to_string(Info.param);
                         });

} // namespace
