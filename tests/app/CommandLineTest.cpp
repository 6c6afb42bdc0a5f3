// The command line, as a teacher or a packager meets it: the built program started with arguments on a
// machine without a display.

#include "toolkit/ProgramVersion.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct TFinished {
    bool Crashed = false;
    int Status = -1;
    std::string Out, Err;
};

// Starts the program with Arguments and no display of any kind, not even the offscreen one the tests use.
// The arguments go to it byte for byte (a QProcess would take them through QString, which mends bad UTF-8),
// and what it writes goes to files, so that neither stream can fill up while the other is read.
TFinished RunProgram(const std::vector<std::string>& Arguments) {
    std::vector<char*> Environment;
    for (char** Variable = environ; *Variable != nullptr; ++Variable) {
        const std::string_view Entry = *Variable;
        if (!Entry.starts_with("DISPLAY=") && !Entry.starts_with("WAYLAND_DISPLAY=") &&
            !Entry.starts_with("QT_QPA_PLATFORM="))
            Environment.push_back(*Variable);
    }
    Environment.push_back(nullptr);
    std::string Program = ZORBALIT_PROGRAM;
    std::vector<char*> Argv{Program.data()};
    std::vector<std::string> Copies = Arguments;
    for (std::string& Argument : Copies) Argv.push_back(Argument.data());
    Argv.push_back(nullptr);

    const std::filesystem::path Folder = std::filesystem::temp_directory_path();
    const std::string Tag = "zorbalit-command-line-" + std::to_string(getpid());
    const std::string OutFile = Folder / (Tag + ".out"), ErrFile = Folder / (Tag + ".err");
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, OutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&Actions, 2, ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t Child = 0;
    const int Error =
        posix_spawn(&Child, Program.c_str(), &Actions, nullptr, Argv.data(), Environment.data());
    posix_spawn_file_actions_destroy(&Actions);
    TFinished Finished;
    if (Error != 0) {
        ADD_FAILURE() << "could not start " << Program << ": " << std::strerror(Error);
        return Finished;
    }
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    Finished.Crashed = WIFSIGNALED(Status);
    Finished.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    for (auto [File, Text] : {std::pair{&OutFile, &Finished.Out}, std::pair{&ErrFile, &Finished.Err}}) {
        std::ifstream Stream(*File, std::ios::binary);
        *Text = std::string(std::istreambuf_iterator<char>(Stream), {});
        std::filesystem::remove(*File);
    }
    return Finished;
}

std::string Joined(const std::vector<std::string>& Arguments) {
    std::string Line;
    for (const std::string& Argument : Arguments) Line += "[" + Argument + "] ";
    return Line;
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplayAndPrintNothingElse) {
    const std::string Version = std::string("zorbalit (Зорбалит) ") + ProgramVersion + "\n";
    const TFinished Help = RunProgram({"--help"});
    EXPECT_FALSE(Help.Crashed);
    EXPECT_EQ(Help.Status, 0);
    EXPECT_EQ(Help.Err, "");
    EXPECT_TRUE(Help.Out.starts_with("Usage: zorbalit ")) << Help.Out;
    for (const char* Word : {"Зорбалит", "--help", "--version", "-platform", "zorbalit(6)"})
        EXPECT_NE(Help.Out.find(Word), std::string::npos) << Word;
    EXPECT_TRUE(Help.Out.ends_with(".\n"));

    const struct {
        std::vector<std::string> Arguments;
        std::string Out;
    } Cases[] = {
        {{"-h"}, Help.Out},
        {{"--version"}, Version},
        // Qt's options before them change nothing; the first of the two asked for is answered.
        {{"-platform", "offscreen", "-reverse", "--version"}, Version},
        {{"-style=fusion", "-h", "--version"}, Help.Out},
        {{"--version", "--help", "--bogus"}, Version},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Joined(Case.Arguments));
        const TFinished Run = RunProgram(Case.Arguments);
        EXPECT_FALSE(Run.Crashed);
        EXPECT_EQ(Run.Status, 0);
        EXPECT_EQ(Run.Out, Case.Out);
        EXPECT_EQ(Run.Err, "");
    }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowInOneSafeLineOnStderrWithStatusTwo) {
    const struct {
        std::vector<std::string> Arguments;
        std::string Named;
    } Cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--help=yes"}, "unknown option '--help=yes'"},
        {{"-"}, "unknown option '-'"},
        {{"lesson1"}, "unexpected argument 'lesson1'"},
        {{""}, "unexpected argument ''"},
        // A value that is Qt's is passed over, so that the option after it is the one refused.
        {{"-style", "fusion", "-geometry", "10x10", "--bogus", "--help"}, "unknown option '--bogus'"},
        {{"-platform"}, "option '-platform' needs a value"},
        {{"-reverse", "--display"}, "option '--display' needs a value"},
        // What a terminal would act on is shown as bytes; readable text stays readable.
        {{"-\x1b]0;title\x07\r\n"}, "unknown option '-\\x1B]0;title\\x07\\x0D\\x0A'"},
        {{"--\x7f\\"}, "unknown option '--\\x7F\\x5C'"},
        {{"-\xc2\x9b"
          "31m"},
         "unknown option '-\\xC2\\x9B31m'"},
        {{"-\xff\xc3("}, "unknown option '-\\xFF\\xC3('"},
        {{"-\xed\xa0\x80\xe0\x80\xaf"}, "unknown option '-\\xED\\xA0\\x80\\xE0\\x80\\xAF'"},
        {{"--помощь"}, "unknown option '--помощь'"},
        {{"-½€𝄞"}, "unknown option '-½€𝄞'"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Joined(Case.Arguments));
        const TFinished Run = RunProgram(Case.Arguments);
        EXPECT_FALSE(Run.Crashed);
        EXPECT_EQ(Run.Status, 2);
        EXPECT_EQ(Run.Out, "");
        EXPECT_EQ(Run.Err, "zorbalit: " + Case.Named + "; see 'zorbalit --help'\n");
    }
}

// Qt's standard options reach QApplication as they were given: each list is followed by a platform that
// does not exist, and it is Qt that ends the program over it, not the command line that refuses it.
TEST(CommandLine, LeavesQtsOwnOptionsToQt) {
    const std::vector<std::vector<std::string>> Cases = {
        {},
        {"-style", "fusion", "-reverse", "-geometry", "640x480+10+10", "-display", ":99"},
        {"-style=fusion", "-stylesheet=missing.qss", "-qmljsdebugger=port:1234"},
        {"-stylesheet", "missing.qss", "-platformtheme", "none", "-qwindowgeometry", "10x10"},
        {"-qwindowtitle", "--bogus", "-qwindowicon", "-x", "-session", "s1"},
        {"-widgetcount", "-nograb", "-dograb", "-sync", "--reverse", "--style", "fusion"},
        {"-platformpluginpath", "/nonexistent", "-plugin", "none"},
        {"-platform", "offscreen"},
    };
    for (std::vector<std::string> Arguments : Cases) {
        Arguments.insert(Arguments.end(), {"-platform", "nosuchplatform"});
        SCOPED_TRACE(Joined(Arguments));
        const TFinished Run = RunProgram(Arguments);
        EXPECT_TRUE(Run.Crashed || Run.Status != 0);
        EXPECT_NE(Run.Err.find("\"nosuchplatform\""), std::string::npos) << Run.Err;
        EXPECT_EQ(Run.Err.find("zorbalit:"), std::string::npos) << Run.Err;
        EXPECT_EQ(Run.Out, "");
    }
}

} // namespace
