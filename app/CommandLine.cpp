#include "app/CommandLine.h"

#include "toolkit/ProgramVersion.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// Qt's standard options as QGuiApplication, QApplication and the X11 platform take them (Qt accepts each
// with one dash or two): those that take the next argument as their value, those that stand alone, and
// those whose value is joined to them by "=".
constexpr std::array<std::string_view, 17> QtOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual",      "fontengine"};
constexpr std::array<std::string_view, 6> QtFlags{"reverse", "widgetcount", "nograb",
                                                  "dograb",  "sync",        "testability"};
constexpr std::array<std::string_view, 5> QtJoinedOptions{
    "style=", "stylesheet=", "qmljsdebugger=", "dialogs=", "fontengine="};

bool Contains(std::span<const std::string_view> Names, std::string_view Name) {
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

bool StartsWithAny(std::span<const std::string_view> Prefixes, std::string_view Name) {
    return std::any_of(Prefixes.begin(), Prefixes.end(),
                       [Name](std::string_view Prefix) { return Name.starts_with(Prefix); });
}

TCommandLine Refusal(std::string Complaint) {
    return {TCommandLineAction::Refuse, "zorbalit: " + Complaint + "; see 'zorbalit --help'"};
}

// The length of the valid UTF-8 sequence at the start of Text that is no control character, or 0.
std::size_t PrintableSequenceLength(std::string_view Text) {
    // No character is longer than four bytes; the rest need not be looked at.
    const auto Length = static_cast<std::int32_t>(std::min<std::size_t>(Text.size(), 4));
    const auto* Bytes = reinterpret_cast<const std::uint8_t*>(Text.data());
    std::int32_t End = 0;
    UChar32 Code = 0;
    // Negative for what is not UTF-8: a stray byte, an overlong form, a surrogate, a code point past Unicode.
    U8_NEXT(Bytes, End, Length, Code);
    if (Code < 0 || u_charType(Code) == U_CONTROL_CHAR) return 0;
    return static_cast<std::size_t>(End);
}

} // namespace

TCommandLine ReadCommandLine(std::span<const char* const> Arguments) {
    for (std::size_t At = 0; At < Arguments.size(); ++At) {
        const std::string_view Argument = Arguments[At];
        if (Argument == "--help" || Argument == "-h") return {TCommandLineAction::ShowHelp, {}};
        if (Argument == "--version") return {TCommandLineAction::ShowVersion, {}};
        std::string_view Name = Argument;
        if (Name.starts_with("--"))
            Name.remove_prefix(2);
        else if (Name.starts_with("-"))
            Name.remove_prefix(1);
        else
            return Refusal("unexpected argument '" + PrintableArgument(Argument) + "'");
        if (Contains(QtOptionsWithValue, Name)) {
            if (At + 1 == Arguments.size())
                return Refusal("option '" + PrintableArgument(Argument) + "' needs a value");
            ++At;
        } else if (!Contains(QtFlags, Name) && !StartsWithAny(QtJoinedOptions, Name)) {
            return Refusal("unknown option '" + PrintableArgument(Argument) + "'");
        }
    }
    return {};
}

// The help is in English with the program's Russian name: everything the pupil sees is Russian, but the
// command line is the teacher's and the packager's, who read it beside Qt's options, the manual page and
// the messages of the rest of the system, all of them English on many a school's machine.
std::string CommandLineHelp() {
    return "Usage: zorbalit [QT-OPTION]...\n"
           "Зорбалит (Zorbalit): drill in arithmetic with common fractions for school pupils.\n"
           "It opens its title window; all texts the pupil sees are in Russian.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the program's name and version and exit\n"
           "\n"
           "Qt's standard options are accepted as well, for example -platform NAME, -style NAME,\n"
           "-reverse, -geometry WxH+X+Y or -display HOST:SCREEN; see zorbalit(6).\n";
}

std::string CommandLineVersion() {
    return std::string("zorbalit (Зорбалит) ") + ProgramVersion + "\n";
}

std::string PrintableArgument(std::string_view Argument) {
    std::string Shown;
    while (!Argument.empty()) {
        std::size_t Length = Argument.front() == '\\' ? 0 : PrintableSequenceLength(Argument);
        if (Length > 0) {
            Shown += Argument.substr(0, Length);
        } else {
            std::array<char, 5> Escape{};
            std::snprintf(Escape.data(), Escape.size(), "\\x%02X",
                          static_cast<unsigned char>(Argument.front()));
            Shown += Escape.data();
            Length = 1;
        }
        Argument.remove_prefix(Length);
    }
    return Shown;
}

int AnswerCommandLine(int argc, const char* const* argv) {
    const TCommandLine Line =
        ReadCommandLine(std::span(argv, static_cast<std::size_t>(argc)).subspan(argc > 0 ? 1 : 0));
    std::string Text;
    switch (Line.Action) {
    case TCommandLineAction::Run:
        return -1;
    case TCommandLineAction::Refuse:
        std::fprintf(stderr, "%s\n", Line.Complaint.c_str());
        return 2;
    case TCommandLineAction::ShowHelp:
        Text = CommandLineHelp();
        break;
    case TCommandLineAction::ShowVersion:
        Text = CommandLineVersion();
        break;
    }
    // A help that could not be written (stdout on a full disk or a closed pipe) must not end as a success.
    if (std::fwrite(Text.data(), 1, Text.size(), stdout) != Text.size() || std::fflush(stdout) != 0) {
        std::fputs("zorbalit: could not write to standard output\n", stderr);
        return 1;
    }
    return 0;
}
