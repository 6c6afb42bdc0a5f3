// The hidden code word, key by key: each of its six letters typed on the Latin layout or on the standard
// Russian one, in either case, and the characters that must not count, look-alikes from the other layout
// among them.

#include "runnerwindows/RunningLesson.h"

#include <array>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// As a code point, which prints the same in any terminal and in a test's name.
void PrintCharacter(char16_t Character, std::ostream* Out) {
    *Out << "U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
         << static_cast<int>(Character) << std::dec << std::setfill(' ');
}

void PrintCharacters(const char16_t* Text, std::ostream* Out) {
    for (const char16_t* Character = Text; *Character != u'\0'; ++Character) {
        if (Character != Text) *Out << " ";
        PrintCharacter(*Character, Out);
    }
}

std::string Utf8(const char16_t* Text) {
    return QString::fromUtf16(Text).toStdString();
}

// A prefix of the word, Latin letters only.
std::string PrefixText(const char16_t* Prefix) {
    return *Prefix == u'\0' ? "nothing" : Utf8(Prefix);
}

// A running lesson whose code word has not been begun.
class CodeWord : public RunningLesson {
  protected:
    void SetUp() override {
        RunningLesson::SetUp();
        ASSERT_TRUE(Form->CodeWordPrefix.isEmpty());
    }

    // One character as the keyboard delivers it, whatever the layout; a carriage return is the Enter key.
    static void TypeCharacter(char16_t Character) {
        if (Character == u'\r')
            Press(Qt::Key_Return);
        else
            Type(QString(QChar(Character)));
    }
    static void TypeCharacters(const char16_t* Text) {
        for (; *Text != u'\0'; ++Text) TypeCharacter(*Text);
    }
    void ReturnFromTheCredits() {
        Credits->hide();
        ClickBackInto(Form);
    }
};

// One key of the word: the prefix typed before it, the prefix after it, and the four characters the key
// gives: Latin upper and lower case, Cyrillic upper and lower case on the standard Russian layout.
struct TKeyRow {
    const char* Name;
    const char16_t* Before;
    const char16_t* After;
    std::array<char16_t, 4> Characters;
    bool OpensCredits;
};

void PrintTo(const TKeyRow& Row, std::ostream* Out) {
    *Out << Row.Name << ": after " << PrefixText(Row.Before) << " each of";
    for (char16_t Character : Row.Characters) {
        *Out << " ";
        PrintCharacter(Character, Out);
    }
}

const TKeyRow KeyRows[] = {
    {"Key1C", u"", u"C", {u'C', u'c', u'С', u'с'}, false},
    {"Key2R", u"C", u"CR", {u'R', u'r', u'К', u'к'}, false},
    {"Key3E", u"CR", u"CRE", {u'E', u'e', u'У', u'у'}, false},
    {"Key4D", u"CRE", u"CRED", {u'D', u'd', u'В', u'в'}, false},
    {"Key5I", u"CRED", u"CREDI", {u'I', u'i', u'Ш', u'ш'}, false},
    // The last letter opens the credits and leaves the five letters before it.
    {"Key6T", u"CREDI", u"CREDI", {u'T', u't', u'Е', u'е'}, true},
};

class CodeWordKey : public CodeWord, public testing::WithParamInterface<TKeyRow> {};

TEST_P(CodeWordKey, EachCaseInBothLayoutsTypesTheLetter) {
    const TKeyRow& Row = GetParam();
    for (char16_t Character : Row.Characters) {
        std::ostringstream Trace;
        PrintCharacter(Character, &Trace);
        SCOPED_TRACE(Trace.str());
        Form->CodeWordPrefix = QString::fromUtf16(Row.Before);
        TypeCharacter(Character);
        EXPECT_EQ(Form->CodeWordPrefix.toStdString(), Utf8(Row.After));
        EXPECT_EQ(Credits->isVisible(), Row.OpensCredits);
        if (Credits->isVisible()) ReturnFromTheCredits();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CodeWordKey, testing::ValuesIn(KeyRows),
                         [](const testing::TestParamInfo<TKeyRow>& Info) {
                             return std::string(Info.param.Name);
                         });

// A character that is not the next letter, after a prefix: the prefix empties, and the character does not
// begin the word anew even when it is its first letter.
struct TWrongRow {
    const char* Name;
    const char16_t* Before;
    char16_t Typed;
};

void PrintTo(const TWrongRow& Row, std::ostream* Out) {
    *Out << Row.Name << ": after " << PrefixText(Row.Before) << " ";
    PrintCharacter(Row.Typed, Out);
}

const TWrongRow WrongRows[] = {
    {"LatinLetterOfNoKey", u"CRE", u'x'},
    {"ALetterTooFarOn", u"CRE", u'I'},
    {"TheFirstLetterAgain", u"CR", u'C'},
    // Looks like the Cyrillic twin of R, sits on another key.
    {"LatinKa", u"C", u'K'},
    // Looks like E, sits on the key of T.
    {"CyrillicIe", u"CR", u'Е'},
    // Looks like T, sits on the key of N.
    {"CyrillicTe", u"CREDI", u'Т'},
    {"Digit", u"CRED", u'5'},
    {"Blank", u"CREDI", u' '},
    {"Enter", u"CRED", u'\r'},
};

class CodeWordWrongKey : public CodeWord, public testing::WithParamInterface<TWrongRow> {};

TEST_P(CodeWordWrongKey, EmptiesThePrefix) {
    const TWrongRow& Row = GetParam();
    Form->CodeWordPrefix = QString::fromUtf16(Row.Before);
    TypeCharacter(Row.Typed);
    EXPECT_EQ(Form->CodeWordPrefix.toStdString(), "");
    EXPECT_FALSE(Credits->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, CodeWordWrongKey, testing::ValuesIn(WrongRows),
                         [](const testing::TestParamInfo<TWrongRow>& Info) {
                             return std::string(Info.param.Name);
                         });

// Whole runs of typing from an empty prefix.
struct TTypingRow {
    const char* Name;
    const char16_t* Typed;
    bool OpensCredits;
};

void PrintTo(const TTypingRow& Row, std::ostream* Out) {
    *Out << Row.Name << ": ";
    PrintCharacters(Row.Typed, Out);
}

const TTypingRow TypingRows[] = {
    {"LatinLowerCase", u"credit", true},
    {"CyrillicUpperCase", u"СКУВШЕ", true},
    {"BothLayoutsAndCases", u"сRуDiЕ", true},
    {"FiveLettersOnly", u"credi", false},
    {"AWrongLetterInTheMiddle", u"crexdit", false},
    {"TheWordAgainAfterAWrongLetter", u"crxcredit", true},
};

class CodeWordTyping : public CodeWord, public testing::WithParamInterface<TTypingRow> {};

TEST_P(CodeWordTyping, OnlyTheSixLettersInARowOpenTheCredits) {
    const TTypingRow& Row = GetParam();
    TypeCharacters(Row.Typed);
    EXPECT_EQ(Credits->isVisible(), Row.OpensCredits);
}

INSTANTIATE_TEST_SUITE_P(Table, CodeWordTyping, testing::ValuesIn(TypingRows),
                         [](const testing::TestParamInfo<TTypingRow>& Info) {
                             return std::string(Info.param.Name);
                         });

} // namespace
