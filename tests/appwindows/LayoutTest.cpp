// The windows' layouts, control by control, on each screen the tests run on. The numbers are worked out
// from the layout rules by hand; the sizes of texts, buttons and edit fields are measured inputs (Liberation
// fonts at 96 DPI), noted where they enter.

#include "support/ProgramFixture.h"

#include "toolkit/Screen.h"

#include <QFontInfo>

#include <string>
#include <vector>

namespace {

using LayoutOnScreen = ProgramFixture;

// One expected rectangle of a layout table.
struct TLayoutRow {
    const char* Name; // the control's designer name, or "client" for the window's client area
    QRect Expected;
};

struct TScreenLayout {
    int Width, Height;
    std::vector<TLayoutRow> Rows;
};

// Compares every row with the control of that name in Window; a failing row names the control and both
// rectangles in numbers.
void ExpectLayout(TForm* Window, const std::vector<TLayoutRow>& Rows) {
    for (const TLayoutRow& Row : Rows) {
        QRect Actual;
        if (std::string(Row.Name) == "client") {
            Actual = QRect(0, 0, Window->ClientWidth(), Window->ClientHeight());
        } else {
            auto* Control = Window->findChild<QWidget*>(QString::fromLatin1(Row.Name));
            if (Control == nullptr) {
                ADD_FAILURE() << Row.Name << ": no such control";
                continue;
            }
            Actual = Control->geometry();
        }
        EXPECT_EQ(Actual, Row.Expected) << Row.Name;
    }
}

// The rows of the screen the test runs on; fails loudly on a screen without a table.
const std::vector<TLayoutRow>* RowsForScreen(const std::vector<TScreenLayout>& Tables) {
    for (const TScreenLayout& Table : Tables)
        if (Table.Width == ScreenWidth() && Table.Height == ScreenHeight()) return &Table.Rows;
    ADD_FAILURE() << "no layout table for a " << ScreenWidth() << "x" << ScreenHeight() << " screen";
    return nullptr;
}

// H = 600: m 10. Title lines 45 high (widths 169, 177, 245, 181), so g = (210 - 180) / 5 = 6. Version
// 96 x 24, credit 238 x 24: g = (100 - 48) / 3 = 17. Start button 80 x 23.
// H = 1024: m 17. Lines 76 high (287, 301, 416, 308), g = 10. Version 164 x 40, credit 408 x 40, g = 30.
// H = 1080: m 18. Lines 80 high (304, 319, 441, 326), g = 11. Version 168 x 41, credit 419 x 41, g = 32.
const std::vector<TScreenLayout> TitleLayouts{
    {800,
     600,
     {{"client", {0, 0, 620, 340}},
      {"Panel3", {10, 10, 90, 320}},
      {"Panel4", {520, 10, 90, 320}},
      {"Panel1", {110, 10, 400, 210}},
      {"Panel2", {250, 230, 260, 100}},
      {"Label1", {115, 6, 169, 45}},
      {"Label2", {111, 57, 177, 45}},
      {"Label5", {77, 108, 245, 45}},
      {"Label6", {109, 159, 181, 45}},
      {"BitBtn1", {140, 268, 80, 23}},
      {"Label7", {153, 17, 96, 24}},
      {"Label8", {11, 58, 238, 24}}}},
    {1280,
     1024,
     {{"client", {0, 0, 1058, 580}},
      {"Panel3", {17, 17, 153, 546}},
      {"Panel4", {888, 17, 153, 546}},
      {"Panel1", {187, 17, 684, 358}},
      {"Panel2", {428, 392, 443, 171}},
      {"Label1", {198, 10, 287, 76}},
      {"Label2", {191, 96, 301, 76}},
      {"Label5", {134, 182, 416, 76}},
      {"Label6", {188, 268, 308, 76}},
      {"BitBtn1", {267, 466, 80, 23}},
      {"Label7", {262, 30, 164, 40}},
      {"Label8", {17, 100, 408, 40}}}},
    {1920,
     1080,
     {{"client", {0, 0, 1116, 612}},
      {"Panel3", {18, 18, 162, 576}},
      {"Panel4", {936, 18, 162, 576}},
      {"Panel1", {198, 18, 720, 378}},
      {"Panel2", {450, 414, 468, 180}},
      {"Label1", {208, 11, 304, 80}},
      {"Label2", {200, 102, 319, 80}},
      {"Label5", {139, 193, 441, 80}},
      {"Label6", {197, 284, 326, 80}},
      {"BitBtn1", {284, 492, 80, 23}},
      {"Label7", {276, 32, 168, 41}},
      {"Label8", {24, 105, 419, 41}}}},
};

// Caption widths at H div 40 points. A topic button is max(ratio x caption, its own size hint) wide, a
// lesson button max(15/10 x "Урок 1", the size hint for "Урок 19"): the round mark beside the text needs
// room the ratios do not always leave.
// H = 600: S 250, m 10, OK 80 x 23, heading 247 x 21, captions 22 high. Topics 86, 96, 198, 98, 72, 187,
// 113 wide, hints 111, 121, 223, 123, 97, 212, 138; "Урок 1" 57, hint for "Урок 19" 93. Topic gap
// (248 - 154) / 11 = 8, lesson gap (248 - 110) / 6 = 23.
// H = 1024: S 426, m 17, OK 80 x 32, captions 36 high. Topics 141, 158, 327, 162, 119, 308, 186, hints of
// topics 3 and 5 352 and 144 (the others below the ratio); lessons 94 (the hint below the ratio). Gaps (424 -
// 252) / 11 = 15 and (424 - 180) / 6 = 40. H = 1080: S 450, m 18, OK 80 x 33, captions 40 high. Topics 154,
// 172, 356, 176, 129, 336, 203, hints of topics 3 and 5 382 and 155; lessons 103 (the hint below). Gaps (448
// - 280) / 11 = 15 and (448 - 200) / 6 = 41. The description box fills its group box below the caption (17,
// 32, 37 high) with H div 120 around it.
const std::vector<TScreenLayout> ChooserLayouts{
    {800, 600, {{"client", {0, 0, 660, 353}},         {"PanelTitle", {10, 10, 640, 40}},
                {"Label1", {196, 9, 247, 21}},        {"PanelTopic", {10, 60, 250, 250}},
                {"PanelLesson", {270, 60, 120, 250}}, {"PanelContent", {400, 60, 250, 250}},
                {"BitBtn1", {290, 320, 80, 23}},      {"Topic1", {12, 32, 111, 22}},
                {"Topic2", {12, 62, 121, 22}},        {"Topic3", {12, 92, 223, 22}},
                {"Topic4", {12, 122, 123, 22}},       {"Topic5", {12, 152, 97, 22}},
                {"Topic6", {12, 182, 212, 22}},       {"Topic7", {12, 212, 169, 22}},
                {"RadioButton1", {12, 34, 93, 22}},   {"RadioButton2", {12, 79, 93, 22}},
                {"RadioButton3", {12, 124, 93, 22}},  {"RadioButton4", {12, 169, 93, 22}},
                {"RadioButton5", {12, 214, 93, 22}},  {"MemoContent", {5, 24, 238, 219}}}},
    {1280, 1024, {{"client", {0, 0, 1124, 594}},         {"PanelTitle", {17, 17, 1090, 68}},
                  {"Label1", {421, 23, 247, 21}},        {"PanelTopic", {17, 102, 426, 426}},
                  {"PanelLesson", {460, 102, 204, 426}}, {"PanelContent", {681, 102, 426, 426}},
                  {"BitBtn1", {522, 545, 80, 32}},       {"Topic1", {36, 60, 169, 36}},
                  {"Topic2", {36, 111, 189, 36}},        {"Topic3", {36, 162, 352, 36}},
                  {"Topic4", {36, 213, 194, 36}},        {"Topic5", {36, 264, 144, 36}},
                  {"Topic6", {36, 315, 338, 36}},        {"Topic7", {36, 366, 279, 36}},
                  {"RadioButton1", {30, 60, 141, 36}},   {"RadioButton2", {30, 136, 141, 36}},
                  {"RadioButton3", {30, 212, 141, 36}},  {"RadioButton4", {30, 288, 141, 36}},
                  {"RadioButton5", {30, 364, 141, 36}},  {"MemoContent", {8, 40, 408, 376}}}},
    {1920, 1080, {{"client", {0, 0, 1188, 627}},         {"PanelTitle", {18, 18, 1152, 72}},
                  {"Label1", {452, 25, 247, 21}},        {"PanelTopic", {18, 108, 450, 450}},
                  {"PanelLesson", {486, 108, 216, 450}}, {"PanelContent", {720, 108, 450, 450}},
                  {"BitBtn1", {554, 576, 80, 33}},       {"Topic1", {33, 60, 184, 40}},
                  {"Topic2", {33, 115, 206, 40}},        {"Topic3", {33, 170, 382, 40}},
                  {"Topic4", {33, 225, 211, 40}},        {"Topic5", {33, 280, 155, 40}},
                  {"Topic6", {33, 335, 369, 40}},        {"Topic7", {33, 390, 304, 40}},
                  {"RadioButton1", {30, 61, 154, 40}},   {"RadioButton2", {30, 142, 154, 40}},
                  {"RadioButton3", {30, 223, 154, 40}},  {"RadioButton4", {30, 304, 154, 40}},
                  {"RadioButton5", {30, 385, 154, 40}},  {"MemoContent", {9, 45, 430, 394}}}},
};

// Window W div 5 * 3 by H div 12 * 5 (no frame offscreen); d = (client width - (client width - H div 60))
// div 2. Greeting lines 31 / 55 / 56 high, prompt 22 / 39 / 40, name field 34 / 55 / 57, OK 80 x 23 / 32
// / 33. Greeting lines 96 and 185 wide at H = 600, 168 and 324 at 1024, 175 and 337 at 1080.
const std::vector<TScreenLayout> GreetingLayouts{
    {800,
     600,
     {{"client", {0, 0, 480, 250}},
      {"PanelHi", {5, 5, 470, 93}},
      {"Panel2", {5, 103, 470, 99}},
      {"LabelHi", {187, 10, 96, 31}},
      {"Label2", {142, 51, 185, 31}},
      {"Label3", {10, 9, 253, 22}},
      {"Edit1", {10, 49, 450, 34}},
      {"BitBtn1", {200, 214, 80, 23}}}},
    {1280,
     1024,
     {{"client", {0, 0, 768, 425}},
      {"PanelHi", {8, 8, 751, 159}},
      {"Panel2", {8, 175, 751, 171}},
      {"LabelHi", {291, 16, 168, 55}},
      {"Label2", {213, 87, 324, 55}},
      {"Label3", {16, 14, 443, 39}},
      {"Edit1", {16, 88, 719, 55}},
      {"BitBtn1", {344, 369, 80, 32}}}},
    {1920,
     1080,
     {{"client", {0, 0, 1152, 450}},
      {"PanelHi", {9, 9, 1134, 168}},
      {"Panel2", {9, 186, 1134, 189}},
      {"LabelHi", {479, 18, 175, 56}},
      {"Label2", {398, 92, 337, 56}},
      {"Label3", {18, 18, 455, 40}},
      {"Edit1", {18, 93, 1098, 57}},
      {"BitBtn1", {536, 396, 80, 33}}}},
};

TEST_F(LayoutOnScreen, TitleWindow) {
    if (const auto* Rows = RowsForScreen(TitleLayouts)) ExpectLayout(Title, *Rows);
    const int H = ScreenHeight();
    EXPECT_EQ(Title->NameLine->font().pointSize(), H / 20);
    EXPECT_TRUE(Title->NameLine->font().bold());
    EXPECT_EQ(Title->VersionLine->font().pointSize(), 2 * H / 75);
    EXPECT_EQ(Title->StartButton->font().pointSize(), 10);
    // Every title line fits its panel, with the gap above the first and below the last.
    for (TLabel* Line : {Title->NameLine, Title->TrainerLine, Title->ActionsLine, Title->FractionsLine})
        EXPECT_TRUE(Title->TitlePanel->rect().contains(Line->geometry())) << Line->text().toStdString();
    EXPECT_GT(Title->FractionsLine->y() + Title->FractionsLine->height(),
              Title->TitlePanel->height() * 3 / 4);
}

TEST_F(LayoutOnScreen, Chooser) {
    if (const auto* Rows = RowsForScreen(ChooserLayouts)) ExpectLayout(Chooser, *Rows);
    const int H = ScreenHeight();
    EXPECT_EQ(Chooser->TopicGroup->font().pointSize(), H / 45);
    EXPECT_EQ(Chooser->TopicButton(1)->font().pointSize(), H / 40);
    EXPECT_EQ(Chooser->DescriptionBox->font().pointSize(), H / 40);
    EXPECT_EQ(Chooser->TitleLabel->font().pointSize(), 14);
    // The sizes were fixed from the first captions; the widest a topic gives them still fits.
    Chooser->TopicButton(2)->click();
    EXPECT_EQ(Chooser->LessonButton(5)->text(), QStringLiteral("Урок 10"));
    EXPECT_GE(Chooser->LessonButton(5)->width(), Chooser->LessonButton(5)->sizeHint().width());
    for (int No = 1; No <= 7; ++No)
        EXPECT_GE(Chooser->TopicButton(No)->width(), Chooser->TopicButton(No)->sizeHint().width())
            << "Topic" << No;
}

TEST_F(LayoutOnScreen, Greeting) {
    Program.State.Choice.LessonNo = 1;
    Greeting->show();
    WaitActive(Greeting);
    if (const auto* Rows = RowsForScreen(GreetingLayouts)) ExpectLayout(Greeting, *Rows);
    const int H = ScreenHeight();
    const int BaseFontSize = Program.State.Sizes.BaseFontSize;
    EXPECT_EQ(BaseFontSize, H / 32);
    EXPECT_EQ(Greeting->NameField->font().pointSize(), BaseFontSize);
    EXPECT_EQ(Greeting->HelloLabel->font().pointSize(), BaseFontSize * 7 / 6);
    EXPECT_EQ(Greeting->PromptLabel->font().pointSize(), BaseFontSize * 5 / 6);
    EXPECT_EQ(QFontInfo(Greeting->PromptLabel->font()).family(), QFontInfo(QFont(TimesNewRoman)).family());
}

TEST_F(LayoutOnScreen, AboutWindowIsTheSameOnEveryScreen) {
    ExpectLayout(About, {{"client", {0, 0, 440, 360}},
                         {"Panel1", {0, 0, 440, 360}},
                         {"Memo1", {4, 4, 432, 352}},
                         {"BitBtn1", {352, 304, 25, 25}}});
    EXPECT_TRUE(About->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(About->TextBox->font().pointSize(), 14);
}

TEST_F(LayoutOnScreen, EveryWindowIsCentredOnTheScreen) {
    for (TForm* Window : std::initializer_list<TForm*>{Title, Chooser, Greeting, About}) {
        const QRect Frame = Window->frameGeometry();
        EXPECT_LE(std::abs(Frame.center().x() - ScreenWidth() / 2), 1) << Window->objectName().toStdString();
        EXPECT_LE(std::abs(Frame.center().y() - ScreenHeight() / 2), 1) << Window->objectName().toStdString();
    }
}

} // namespace
