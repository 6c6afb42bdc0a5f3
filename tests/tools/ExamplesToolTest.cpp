#include "ExamplesTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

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

TEST(ExamplesTool, RefusesBadArgumentsWithOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> Bad{
        {},
        {"print"},
        {"dump", "--seed"},
        {"dump", "--seed", "x"},
        {"dump", "--runs", "0"},
        {"dump", "--lesson", "0"},
        {"dump", "--lesson", "20"},
        {"stats", "--first-run-count", "-1"},
        {"dump", "--colour", "red"},
    };
    for (const auto& Arguments : Bad) {
        const TToolRun Result = RunTool(Arguments);
        EXPECT_EQ(Result.Status, 2);
        EXPECT_TRUE(Result.Out.empty());
        EXPECT_EQ(std::count(Result.Err.begin(), Result.Err.end(), '\n'), 1) << Result.Err;
    }
}

TEST(ExamplesTool, DumpIsOneLinePerExampleAndRepeatsForASeed) {
    const TToolRun First =
        RunTool({"dump", "--seed", "5", "--runs", "3", "--lesson", "1", "--first-run-count", "10"});
    ASSERT_EQ(First.Status, 0) << First.Err;
    std::istringstream Lines(First.Out);
    std::string Line;
    int Count = 0;
    while (std::getline(Lines, Line)) {
        std::istringstream Fields(Line);
        int RunCount = 0, Kind = 0;
        std::string Sign;
        Fields >> RunCount >> Kind >> Sign;
        EXPECT_EQ(RunCount, 11 + Count / 8);
        EXPECT_GE(Kind, 1);
        EXPECT_LE(Kind, 8);
        EXPECT_EQ(Sign, "+");
        int Value = 0, Numbers = 0;
        while (Fields >> Value) ++Numbers;
        EXPECT_EQ(Numbers, 10) << Line;
        ++Count;
    }
    EXPECT_EQ(Count, 24);
    EXPECT_EQ(RunTool({"dump", "--seed", "5", "--runs", "3", "--lesson", "1", "--first-run-count", "10"}).Out,
              First.Out);
    EXPECT_NE(RunTool({"dump", "--seed", "6", "--runs", "3"}).Out, First.Out);
}

TEST(ExamplesTool, StatsGivesALinePerKindAndATotal) {
    const TToolRun Result = RunTool({"stats", "--runs", "50"});
    ASSERT_EQ(Result.Status, 0);
    for (int Kind = 1; Kind <= 8; ++Kind)
        EXPECT_NE(Result.Out.find("kind " + std::to_string(Kind) + " count 50 "), std::string::npos);
    EXPECT_NE(Result.Out.find("examples/s"), std::string::npos);
}

} // namespace
