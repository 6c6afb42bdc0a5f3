#pragma once
// The program's command line, read before Qt is started: --help and --version must answer on a machine
// without a display, and an argument the program does not know must be refused with a word on stderr
// instead of being ignored. Qt's own standard options are let through to QApplication as they stand.

#include <span>
#include <string>
#include <string_view>

enum class TCommandLineAction { Run, ShowHelp, ShowVersion, Refuse };

struct TCommandLine {
    TCommandLineAction Action = TCommandLineAction::Run;
    // For Refuse: the one line, without its line end, that says what was refused.
    std::string Complaint;
};

// Reads the arguments after the program's name, left to right: the first of --help (-h), --version or an
// argument that is neither one of these nor one of Qt's decides; with none of them the program runs. The
// arguments are not changed, so that QApplication finds its options where they were.
TCommandLine ReadCommandLine(std::span<const char* const> Arguments);

// The text --help prints, and the line --version prints, each ending in a line end.
std::string CommandLineHelp();
std::string CommandLineVersion();

// An argument as it may be shown on a terminal: valid UTF-8 text stays as it is; a control character, a
// byte that is no part of valid UTF-8 and the backslash itself are written as \xNN.
std::string PrintableArgument(std::string_view Argument);

// What main does before it makes QApplication: answers --help and --version on stdout (status 0) and
// refuses an unknown argument on stderr (status 2). Returns the status to end with, or -1 when the
// program is to run.
int AnswerCommandLine(int argc, const char* const* argv);
