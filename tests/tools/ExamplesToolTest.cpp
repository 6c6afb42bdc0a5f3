/*
 * Calls RunExamplesTool in-process with lists of arguments, then checks the status, the output and
 * the error text it leaves in string streams. A table of bad command lines must each give status 2
 * and a single message line. Accepted dumps are parsed back into rows of numbers, which serve to
 * check the run counts and to recompute what stats should print for the same options. The last
 * test swaps the output for a stream that refuses every character and expects status 1. Each run
 * gets its own streams, so two runs can be compared whole.
 */
#include "ExamplesTool.h"

#include "lessons/LessonContract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

struct TToolRun {
    int Status;
    std::string Out, Err;
};

TToolRun RunTool(const std::vector<std::string>& Arguments) {
    std::ostringstream Out, Err;
    const int Status = RunExamplesTool(Arguments, Out, Err);
    return {Status, Out.str(), Err.str()};
}

// Counts newline characters, so a message passes as one line only if it ends with its newline:
// "abc" alone gives 0.
long long LineCount(const std::string& Text) {
    return std::count(Text.begin(), Text.end(), '\n');
}

// Name becomes the end of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores. Says may match anywhere in the message.
struct TBadArguments {
    const char* Name;
    std::vector<std::string> Arguments;
    std::string Says; // a part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TBadArguments. PrintToString quotes and escapes the arguments, which keeps the table's control
// characters from reaching the terminal raw.
void PrintTo(const TBadArguments& Case, std::ostream* Out) {
    *Out << Case.Name << ':';
    for (const std::string& Argument : Case.Arguments) *Out << ' ' << testing::PrintToString(Argument);
}

class BadArgumentsTest : public testing::TestWithParam<TBadArguments> {};

TEST_P(BadArgumentsTest, AreRefusedWithOneLineAndStatusTwo) {
    const TBadArguments& Case = GetParam();
    const TToolRun Result = RunTool(Case.Arguments);
    EXPECT_EQ(Result.Status, 2);
    EXPECT_TRUE(Result.Out.empty());
    EXPECT_EQ(LineCount(Result.Err), 1) << Result.Err;
    // rfind with position 0 tries only the start of the text, so this is a "starts with" check.
    EXPECT_EQ(Result.Err.rfind("zorbalit-examples: ", 0), 0u) << Result.Err;
    EXPECT_NE(Result.Err.find(Case.Says), std::string::npos) << Result.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadArgumentsTest,
    testing::Values(
        TBadArguments{"NoCommand", {}, "usage: "}, TBadArguments{"UnknownCommand", {"print"}, "usage: "},
        TBadArguments{"MissingValue", {"dump", "--seed"}, "missing value after \"--seed\""},
        TBadArguments{"NotANumber", {"dump", "--seed", "x"}, "bad value for --seed: \"x\""},
        TBadArguments{"EmptyValue", {"dump", "--seed", ""}, "bad value for --seed: \"\""},
        TBadArguments{"NoRuns", {"dump", "--runs", "0"}, "bad value for --runs"},
        TBadArguments{"LessonZero", {"dump", "--lesson", "0"}, "no lesson 0"},
        TBadArguments{"LessonTwenty", {"dump", "--lesson", "20"}, "no lesson 20"},
        TBadArguments{
            "NegativeRunCount", {"stats", "--first-run-count", "-1"}, "bad value for --first-run-count"},
        TBadArguments{"RunCountBeyond32Bits", {"stats", "--first-run-count", "2147483648"}, "bad value"},
        TBadArguments{"UnknownOption", {"dump", "--colour", "red"}, "unknown option \"--colour\""},
        // LessonRunCount is a signed 32-bit count that every start raises by one.
        TBadArguments{"FirstStartPastTheTop", {"dump", "--first-run-count", "2147483647"}, "past 2147483647"},
        TBadArguments{"RunsPastTheTop", {"stats", "--runs", "2147483648"}, "past 2147483647"},
        TBadArguments{
            "HugeRuns", {"stats", "--runs", "9223372036854775807", "--first-run-count", "1"}, "past"},
        TBadArguments{"SumPastTheTop",
                      {"dump", "--first-run-count", "2147483000", "--runs", "648"},
                      "--first-run-count 2147483000 and --runs 648 take the run count past 2147483647"},
        // What the user typed comes back on one line and shows every byte it holds.
        TBadArguments{"ValueWithNewline", {"dump", "--seed", "1\n2"}, "\"1\\n2\""},
        TBadArguments{"ValueWithEscape", {"dump", "--lesson", "\x1b[2J7"}, "\"\\x1b[2J7\""},
        TBadArguments{"OptionWithCarriageReturn", {"dump", "--seed\r", "1"}, "\"--seed\\r\""},
        TBadArguments{"ValueWithQuoteAndBackslash", {"dump", "--seed", "\"\\"}, "\"\\\"\\\\\""},
        TBadArguments{"CyrillicStaysReadable", {"dump", "--seed", "пять"}, "\"пять\""},
        TBadArguments{"BrokenUtf8", {"dump", "--seed", "\xd0"}, "\"\\xd0\""},
        TBadArguments{"LineSeparator", {"dump", "--seed", "1\u20282"}, "\"1\\xe2\\x80\\xa82\""},
        TBadArguments{"C1Control", {"dump", "--seed", "\u0085"}, "\"\\xc2\\x85\""}),
    [](const testing::TestParamInfo<TBadArguments>& Info) { return std::string(Info.param.Name); });

// Turns each line into its numbers and drops the word in third place: "11 3 + 40 2" becomes {11,
// 3, 40, 2}. The first two are pushed even when reading them fails, so a row has at least two
// entries.
std::vector<std::vector<long long>> DumpRows(const std::string& Out) {
    std::vector<std::vector<long long>> Rows;
    std::istringstream Lines(Out);
    std::string Line;
    while (std::getline(Lines, Line)) {
        std::istringstream Fields(Line);
        std::vector<long long> Row;
        std::string Sign;
        long long Value = 0;
        Fields >> Value;
        Row.push_back(Value);
        Fields >> Value >> Sign;
        Row.push_back(Value);
        while (Fields >> Value) Row.push_back(Value);
        // The loop above also stops at a word that is no number, and then the end has not been
        // reached. EXPECT is needed here, since ASSERT does not compile in a function that returns
        // a value.
        EXPECT_TRUE(Fields.eof()) << Line;
        Rows.push_back(Row);
    }
    return Rows;
}

TEST(ExamplesTool, DumpIsOneLinePerExampleAndRepeatsForASeed) {
    const TToolRun First =
        RunTool({"dump", "--seed", "5", "--runs", "3", "--lesson", "1", "--first-run-count", "10"});
    ASSERT_EQ(First.Status, 0) << First.Err;
    const auto Rows = DumpRows(First.Out);
    // Three runs of eight examples.
    ASSERT_EQ(Rows.size(), 24u);
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        ASSERT_EQ(Rows[i].size(), 12u);
        // The count is raised before a run's examples are printed: with 10 given, rows 0 to 7
        // carry 11, rows 8 to 15 carry 12 and rows 16 to 23 carry 13.
        EXPECT_EQ(Rows[i][0], 11 + static_cast<long long>(i) / 8);
        EXPECT_GE(Rows[i][1], 1);
        EXPECT_LE(Rows[i][1], 8);
    }
    EXPECT_EQ(RunTool({"dump", "--seed", "5", "--runs", "3", "--lesson", "1", "--first-run-count", "10"}).Out,
              First.Out);
    EXPECT_NE(RunTool({"dump", "--seed", "6", "--runs", "3"}).Out, First.Out);
}

TEST(ExamplesTool, RunCountMayReachTheTopButNotPassIt) {
    const TToolRun Result = RunTool({"dump", "--first-run-count", "2147483645", "--runs", "2"});
    ASSERT_EQ(Result.Status, 0) << Result.Err;
    const auto Rows = DumpRows(Result.Out);
    ASSERT_EQ(Rows.size(), 16u);
    EXPECT_EQ(Rows.front()[0], 2147483646);
    EXPECT_EQ(Rows.back()[0], 2147483647);
    // One run more would need 2147483645 + 3 = 2147483648, so the whole command is refused.
    EXPECT_EQ(RunTool({"dump", "--first-run-count", "2147483645", "--runs", "3"}).Status, 2);
}

// `stats` keeps counts instead of the samples; what it prints of the draws must still be exactly what
// the samples give: the mean, and the samples at index round(q * (count - 1)) in ascending order.
TEST(ExamplesTool, StatsDrawsAgreeWithTheDumpOfTheSameRuns) {
    const std::vector<std::string> Options{"--seed", "9", "--runs", "301", "--lesson", "11"};
    std::vector<std::string> Dump{"dump"}, Stats{"stats"};
    Dump.insert(Dump.end(), Options.begin(), Options.end());
    Stats.insert(Stats.end(), Options.begin(), Options.end());
    const TToolRun Dumped = RunTool(Dump), Summed = RunTool(Stats);
    ASSERT_EQ(Dumped.Status, 0);
    ASSERT_EQ(Summed.Status, 0);

    // The map keeps the kinds in ascending order, which is the order the stats lines are expected
    // in.
    std::map<long long, std::vector<long long>> DrawsOf;
    for (const auto& Row : DumpRows(Dumped.Out)) DrawsOf[Row[1]].push_back(Row.back());
    std::ostringstream Expected;
    Expected << std::fixed << std::setprecision(2);
    for (auto& [Kind, Draws] : DrawsOf) {
        // Both the picks by index and back() as the maximum rely on this order.
        std::sort(Draws.begin(), Draws.end());
        double Sum = 0;
        for (long long Value : Draws) Sum += static_cast<double>(Value);
        // Adding 0.5 before the cast rounds to the nearest index. For 301 samples the median is at
        // 150.5, cut to 150, and p99 at 297.5, cut to 297. The result is a double so that it
        // prints with two decimals like the mean.
        const auto At = [&](double Fraction) {
            return static_cast<double>(
                Draws[static_cast<std::size_t>(Fraction * static_cast<double>(Draws.size() - 1) + 0.5)]);
        };
        Expected << "kind " << Kind << " count " << Draws.size() << " | draws mean "
                 << Sum / static_cast<double>(Draws.size()) << " median " << At(0.5) << " p99 " << At(0.99)
                 << " max " << static_cast<double>(Draws.back()) << " | us mean \n";
    }
    std::istringstream StatsLines(Summed.Out), ExpectedLines(Expected.str());
    std::string Line, Want;
    int Kinds = 0;
    while (std::getline(ExpectedLines, Want)) {
        ASSERT_TRUE(std::getline(StatsLines, Line));
        // Want ends in "us mean " and the size less one leaves out that last space. The time that
        // follows differs from run to run and is not compared.
        EXPECT_EQ(Line.substr(0, Want.size() - 1), Want.substr(0, Want.size() - 1));
        ++Kinds;
    }
    // Without this, an empty dump would skip the loop and compare nothing.
    EXPECT_EQ(Kinds, 8);
    ASSERT_TRUE(std::getline(StatsLines, Line));
    // 301 runs of 8 examples make 2408.
    EXPECT_EQ(Line.rfind("total lesson 11 examples 2408 seconds ", 0), 0u) << Line;
    EXPECT_NE(Line.find(" examples/s "), std::string::npos) << Line;
}

// A stream buffer that takes nothing, as a full disk does.
struct TFullDisk : std::streambuf {
    // The buffer has no put area, so every character written ends up here, and the eof returned
    // puts the stream into a failed state.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(ExamplesTool, FailedWriteEndsWithAMessageAndStatusOne) {
    for (const char* Command : {"dump", "stats"}) {
        // Declared before Out, which keeps a pointer to it and so must be destroyed first.
        TFullDisk Disk;
        std::ostream Out(&Disk);
        std::ostringstream Err;
        long long Started = 0;
        EXPECT_EQ(RunExamplesTool({Command, "--runs", "20000", "--first-run-count", "0"}, Out, Err, &Started),
                  1)
            << Command;
        EXPECT_EQ(Err.str(), "zorbalit-examples: cannot write the output\n") << Command;
        // With 20000 runs asked for, a count of 1 shows that dump noticed the failure within its
        // first run.
        if (std::string(Command) == "dump") {
            EXPECT_EQ(Started, 1) << "the dump went on after its output had failed";
        }
    }
}

} // namespace
