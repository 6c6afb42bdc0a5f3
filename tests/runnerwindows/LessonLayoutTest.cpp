// The lesson window's layout, control by control, on each screen size the window tests run on. The expected
// rectangles are worked out by hand from the screen size and from the few sizes that only measuring can
// tell (a label's text, a spin edit, the commands); those measured sizes are part of each row as well, so
// that a font or style that measures differently fails here first, and a wrong formula fails below.
//
// Divisions are integer divisions. Positions are relative to the control's parent: panels in the window's
// client area, labels and fields in their panel or group box. Panels have a one-pixel raised bevel, so
// whatever fills a panel sits one pixel inside it.

#include "support/ProgramFixture.h"

#include "random/RandomSource.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace {

struct TSize {
    int Width, Height;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left, Top, Width, Height;
    friend bool operator==(const TRect&, const TRect&) = default;
};

void PrintTo(const TSize& Size, std::ostream* Out) {
    *Out << Size.Width << " x " << Size.Height;
}

void PrintTo(const TRect& Rect, std::ostream* Out) {
    *Out << "(" << Rect.Left << ", " << Rect.Top << ") " << Rect.Width << " x " << Rect.Height;
}

// What the layout starts from besides the screen.
struct TMeasured {
    int BaseFontSize; // screen height div 32, set by the greeting window
    TSize Client;     // the window's client area; the offscreen screen has no window frames
    // Label sizes at their fonts: GreetingLabel empty at its creation size; the others at BaseFontSize.
    TSize GreetingLabel, QuestionLabel, WholePartLabel, NumeratorLabel, DenominatorLabel, ProgressCaption,
        Number;
    TSize Field;    // each answer field at its font
    TSize Command;  // OK and Next, one size for both
    TSize Greeting; // "Маша!" at BaseFontSize
    int VerdictFontSize;
    TSize Verdict; // "ПРАВИЛЬНО!" at VerdictFontSize
};

struct TExpected {
    int PictureUnit, BarPenWidth;
    int GreetingFontSize, FieldFontSize;                // every other font of the layout is BaseFontSize
    TRect LeftPicturePanel, RightPicturePanel, SideBox; // SideBox: each side panel's shape and paint box
    TRect ExamplePanel, ExampleBox, GreetingLabel, QuestionLabel;
    TRect AnswerPanel, AnswerGroup;
    TRect WholePartLabel, NumeratorLabel, DenominatorLabel, AnswerWholePart, AnswerNumerator,
        AnswerDenominator, OkButton, NextButton;
    TRect MessagePanel, ProgressPanel, ProgressCaption;
    std::array<TRect, 8> Marks, ProgressNumbers;
    TRect Greeting, Verdict; // GreetingLabel greeting the pupil; MessageLabel showing a verdict
};

struct TScreenLayout {
    TSize Screen;
    TMeasured In;
    TExpected Out;
};

// Tables of figures read better in columns than as the formatter would lay them out.
// clang-format off
const TScreenLayout Layouts[] = {
    // 800 x 600: SH div 120 = 5, SH div 60 = 10, SH div 30 = 20, SH div 20 = 30, SH div 12 = 50.
    {.Screen = {800, 600},
     .In = {.BaseFontSize = 18, .Client = {800, 600},
            .GreetingLabel = {0, 36}, .QuestionLabel = {151, 26},
            .WholePartLabel = {129, 26}, .NumeratorLabel = {115, 26}, .DenominatorLabel = {135, 26},
            .ProgressCaption = {134, 26}, .Number = {12, 26},
            .Field = {61, 33}, .Command = {87, 33},
            .Greeting = {69, 26}, .VerdictFontSize = 27, .Verdict = {226, 40}},
     .Out = {
         // side height 600 - 10 = 590, u = 590 div 31 = 19, side width 6u = 114; pen 600 div 300
         .PictureUnit = 19, .BarPenWidth = 2,
         .GreetingFontSize = 24,                   // 193 div 8
         .FieldFontSize = 16,                    // 24 * 2 div 3
         .LeftPicturePanel =       {5, 5, 114, 590},
         .RightPicturePanel =      {681, 5, 114, 590},  // 800 - 5 - 114
         .SideBox =         {1, 1, 112, 588},
         .ExamplePanel =        {124, 5, 552, 193},  // 10 + 114; 681 - 10 - 5 - 114; (600 - 20) div 3
         .ExampleBox =       {1, 1, 550, 191},
         .GreetingLabel =          {0, 12, 0, 36},      // 193 div 16
         .QuestionLabel =          {200, 48, 151, 26},  // (552 - 151) div 2, 193 div 4
         // 552 div 2 wide, at (800 - 276) div 2; 193 * 6 div 5 high; centred between the top panel's
         // bottom at 198 and the message panel at 459: 198 + (261 - 231) div 2
         .AnswerPanel =     {262, 213, 276, 231},
         .AnswerGroup =  {1, 1, 274, 229},
         // F = 18, s = (229 - 3 * 33 - 33 - 18) div 5 = 15; b = (276 - 135 - 61) div 3 = 26;
         // fields at 2b + 135 and F + s, F + 2s + 33, F + 3s + 66; labels (33 - 26) div 2 lower
         .WholePartLabel =    {26, 36, 129, 26},
         .NumeratorLabel =        {26, 84, 115, 26},
         .DenominatorLabel =      {26, 132, 135, 26},
         .AnswerWholePart = {187, 33, 61, 33},
         .AnswerNumerator =     {187, 81, 61, 33},
         .AnswerDenominator =     {187, 129, 61, 33},
         // c = (276 - 2 * 87) div 7 = 14: OK at 3c, Next at 4c + 87; both at F + 4s + 99
         .OkButton =         {42, 177, 87, 33},
         .NextButton =         {143, 177, 87, 33},
         // (600 - 231 - 193 - 50) div 2 = 63 high; the work row ends level with the side panels at
         // 595, the message panel stands 10 above it
         .MessagePanel =       {124, 459, 552, 63},
         .ProgressPanel =       {124, 532, 552, 63},
         .ProgressCaption =       {10, 18, 134, 26},   // (63 - 26) div 2
         // (552 - 134 - 30) div 8 = 48 wide, 63 - 20 high, from 20 + 134 on; numbers (48 - 12) div 2 in
         .Marks = {{{154, 10, 48, 43}, {202, 10, 48, 43}, {250, 10, 48, 43}, {298, 10, 48, 43},
                    {346, 10, 48, 43}, {394, 10, 48, 43}, {442, 10, 48, 43}, {490, 10, 48, 43}}},
         .ProgressNumbers = {{{172, 18, 12, 26}, {220, 18, 12, 26}, {268, 18, 12, 26}, {316, 18, 12, 26},
                      {364, 18, 12, 26}, {412, 18, 12, 26}, {460, 18, 12, 26}, {508, 18, 12, 26}}},
         .Greeting =        {241, 12, 69, 26},   // (552 - 69) div 2
         .Verdict =         {163, 11, 226, 40}}}, // (552 - 226) div 2, (63 - 40) div 2

    // 1024 x 768: SH div 120 = 6, SH div 60 = 12, SH div 30 = 25, SH div 20 = 38, SH div 12 = 64.
    {.Screen = {1024, 768},
     .In = {.BaseFontSize = 24, .Client = {1024, 768},
            .GreetingLabel = {0, 45}, .QuestionLabel = {202, 36},
            .WholePartLabel = {172, 36}, .NumeratorLabel = {153, 36}, .DenominatorLabel = {180, 36},
            .ProgressCaption = {178, 36}, .Number = {16, 36},
            .Field = {71, 39}, .Command = {107, 39},
            .Greeting = {92, 36}, .VerdictFontSize = 36, .Verdict = {302, 53}},
     .Out = {
         // side height 756, u = 24, side width 144
         .PictureUnit = 24, .BarPenWidth = 2,
         .GreetingFontSize = 30,                   // 247 div 8
         .FieldFontSize = 20,
         .LeftPicturePanel =       {6, 6, 144, 756},
         .RightPicturePanel =      {874, 6, 144, 756},
         .SideBox =         {1, 1, 142, 754},
         .ExamplePanel =        {156, 6, 712, 247},  // 874 - 12 - 6 - 144 wide, 743 div 3 high
         .ExampleBox =       {1, 1, 710, 245},
         .GreetingLabel =          {0, 15, 0, 45},
         .QuestionLabel =          {255, 61, 202, 36},
         // 356 wide, 1482 div 5 high; between 253 and 590: 253 + (337 - 296) div 2
         .AnswerPanel =     {334, 273, 356, 296},
         .AnswerGroup =  {1, 1, 354, 294},
         // F = 24, s = (294 - 117 - 39 - 24) div 5 = 22; b = (356 - 180 - 71) div 3 = 35
         .WholePartLabel =    {35, 47, 172, 36},
         .NumeratorLabel =        {35, 108, 153, 36},
         .DenominatorLabel =      {35, 169, 180, 36},
         .AnswerWholePart = {250, 46, 71, 39},
         .AnswerNumerator =     {250, 107, 71, 39},
         .AnswerDenominator =     {250, 168, 71, 39},
         // c = (356 - 214) div 7 = 20
         .OkButton =         {60, 229, 107, 39},
         .NextButton =         {187, 229, 107, 39},
         // (768 - 296 - 247 - 64) div 2 = 80 high; the work row up from 762
         .MessagePanel =       {156, 590, 712, 80},
         .ProgressPanel =       {156, 682, 712, 80},
         .ProgressCaption =       {12, 22, 178, 36},
         // (712 - 178 - 38) div 8 = 62 wide, 80 - 25 high, from 25 + 178 on
         .Marks = {{{203, 12, 62, 55}, {265, 12, 62, 55}, {327, 12, 62, 55}, {389, 12, 62, 55},
                    {451, 12, 62, 55}, {513, 12, 62, 55}, {575, 12, 62, 55}, {637, 12, 62, 55}}},
         .ProgressNumbers = {{{226, 22, 16, 36}, {288, 22, 16, 36}, {350, 22, 16, 36}, {412, 22, 16, 36},
                      {474, 22, 16, 36}, {536, 22, 16, 36}, {598, 22, 16, 36}, {660, 22, 16, 36}}},
         .Greeting =        {310, 15, 92, 36},
         .Verdict =         {205, 13, 302, 53}}},

    // 1280 x 1024: SH div 120 = 8, SH div 60 = 17, SH div 30 = 34, SH div 20 = 51, SH div 12 = 85.
    {.Screen = {1280, 1024},
     .In = {.BaseFontSize = 32, .Client = {1280, 1024},
            .GreetingLabel = {0, 61}, .QuestionLabel = {271, 47},
            .WholePartLabel = {231, 47}, .NumeratorLabel = {205, 47}, .DenominatorLabel = {242, 47},
            .ProgressCaption = {240, 47}, .Number = {22, 47},
            .Field = {87, 49}, .Command = {140, 49},
            .Greeting = {124, 47}, .VerdictFontSize = 48, .Verdict = {403, 71}},
     .Out = {
         // side height 1007, u = 32, side width 192
         .PictureUnit = 32, .BarPenWidth = 3,
         .GreetingFontSize = 41,                   // 330 div 8
         .FieldFontSize = 27,
         .LeftPicturePanel =       {8, 8, 192, 1007},
         .RightPicturePanel =      {1080, 8, 192, 1007},
         .SideBox =         {1, 1, 190, 1005},
         .ExamplePanel =        {209, 8, 863, 330},  // 1080 - 17 - 8 - 192 wide, 990 div 3 high
         .ExampleBox =       {1, 1, 861, 328},
         .GreetingLabel =          {0, 20, 0, 61},
         .QuestionLabel =          {296, 82, 271, 47},
         // 863 div 2 wide, at 849 div 2; between 338 and 786: 338 + (448 - 396) div 2
         .AnswerPanel =     {424, 364, 431, 396},
         .AnswerGroup =  {1, 1, 429, 394},
         // F = 32, s = (394 - 147 - 49 - 32) div 5 = 33; b = (431 - 242 - 87) div 3 = 34
         .WholePartLabel =    {34, 66, 231, 47},
         .NumeratorLabel =        {34, 148, 205, 47},
         .DenominatorLabel =      {34, 230, 242, 47},
         .AnswerWholePart = {310, 65, 87, 49},
         .AnswerNumerator =     {310, 147, 87, 49},
         .AnswerDenominator =     {310, 229, 87, 49},
         // c = (431 - 280) div 7 = 21
         .OkButton =         {63, 311, 140, 49},
         .NextButton =         {224, 311, 140, 49},
         // (1024 - 396 - 330 - 85) div 2 = 106 high; the work row up from 1015
         .MessagePanel =       {209, 786, 863, 106},
         .ProgressPanel =       {209, 909, 863, 106},
         .ProgressCaption =       {17, 29, 240, 47},
         // (863 - 240 - 51) div 8 = 71 wide, 106 - 34 high, from 34 + 240 on
         .Marks = {{{274, 17, 71, 72}, {345, 17, 71, 72}, {416, 17, 71, 72}, {487, 17, 71, 72},
                    {558, 17, 71, 72}, {629, 17, 71, 72}, {700, 17, 71, 72}, {771, 17, 71, 72}}},
         .ProgressNumbers = {{{298, 29, 22, 47}, {369, 29, 22, 47}, {440, 29, 22, 47}, {511, 29, 22, 47},
                      {582, 29, 22, 47}, {653, 29, 22, 47}, {724, 29, 22, 47}, {795, 29, 22, 47}}},
         .Greeting =        {369, 20, 124, 47},
         .Verdict =         {230, 17, 403, 71}}},

    // 1920 x 1080: SH div 120 = 9, SH div 60 = 18, SH div 30 = 36, SH div 20 = 54, SH div 12 = 90.
    {.Screen = {1920, 1080},
     .In = {.BaseFontSize = 33, .Client = {1920, 1080},
            .GreetingLabel = {0, 63}, .QuestionLabel = {277, 49},
            .WholePartLabel = {237, 49}, .NumeratorLabel = {210, 49}, .DenominatorLabel = {247, 49},
            .ProgressCaption = {245, 49}, .Number = {22, 49},
            .Field = {89, 50}, .Command = {145, 50},
            .Greeting = {127, 49}, .VerdictFontSize = 49, .Verdict = {409, 72}},
     .Out = {
         // side height 1062, u = 34, side width 204
         .PictureUnit = 34, .BarPenWidth = 3,
         .GreetingFontSize = 43,                   // 348 div 8
         .FieldFontSize = 28,
         .LeftPicturePanel =       {9, 9, 204, 1062},
         .RightPicturePanel =      {1707, 9, 204, 1062},
         .SideBox =         {1, 1, 202, 1060},
         .ExamplePanel =        {222, 9, 1476, 348}, // 1707 - 18 - 9 - 204 wide, 1044 div 3 high
         .ExampleBox =       {1, 1, 1474, 346},
         .GreetingLabel =          {0, 21, 0, 63},
         .QuestionLabel =          {599, 87, 277, 49},
         // 738 wide, 2088 div 5 high; between 357 and 829: 357 + (472 - 417) div 2
         .AnswerPanel =     {591, 384, 738, 417},
         .AnswerGroup =  {1, 1, 736, 415},
         // F = 33, s = (415 - 150 - 50 - 33) div 5 = 36; b = (738 - 247 - 89) div 3 = 134
         .WholePartLabel =    {134, 69, 237, 49},
         .NumeratorLabel =        {134, 155, 210, 49},
         .DenominatorLabel =      {134, 241, 247, 49},
         .AnswerWholePart = {515, 69, 89, 50},
         .AnswerNumerator =     {515, 155, 89, 50},
         .AnswerDenominator =     {515, 241, 89, 50},
         // c = (738 - 290) div 7 = 64
         .OkButton =         {192, 327, 145, 50},
         .NextButton =         {401, 327, 145, 50},
         // (1080 - 417 - 348 - 90) div 2 = 112 high; the work row up from 1071
         .MessagePanel =       {222, 829, 1476, 112},
         .ProgressPanel =       {222, 959, 1476, 112},
         .ProgressCaption =       {18, 31, 245, 49},
         // (1476 - 245 - 54) div 8 = 147 wide, 112 - 36 high, from 36 + 245 on
         .Marks = {{{281, 18, 147, 76}, {428, 18, 147, 76}, {575, 18, 147, 76}, {722, 18, 147, 76},
                    {869, 18, 147, 76}, {1016, 18, 147, 76}, {1163, 18, 147, 76}, {1310, 18, 147, 76}}},
         .ProgressNumbers = {{{343, 31, 22, 49}, {490, 31, 22, 49}, {637, 31, 22, 49}, {784, 31, 22, 49},
                      {931, 31, 22, 49}, {1078, 31, 22, 49}, {1225, 31, 22, 49}, {1372, 31, 22, 49}}},
         .Greeting =        {674, 21, 127, 49},
         .Verdict =         {533, 20, 409, 72}}},
};
// clang-format on

TRect RectOf(const QWidget* Widget) {
    const QRect Geometry = Widget->geometry();
    return {Geometry.x(), Geometry.y(), Geometry.width(), Geometry.height()};
}

TSize SizeOf(const QWidget* Widget) {
    return {Widget->width(), Widget->height()};
}

// The lesson window as program start creates it, on whichever screen this process was given.
class LessonLayout : public ProgramFixture {
  protected:
    const TScreenLayout* Row = nullptr;

    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        const TSize Screen{ScreenWidth(), ScreenHeight()};
        if (const char* Asked = std::getenv("ZORBALIT_TEST_SCREEN")) {
            TSize Wanted{};
            ASSERT_EQ(std::sscanf(Asked, "%dx%d", &Wanted.Width, &Wanted.Height), 2) << Asked;
            ASSERT_EQ(Screen, Wanted) << "the process did not get the screen it was started for";
        }
        for (const TScreenLayout& Layout : Layouts)
            if (Layout.Screen == Screen) Row = &Layout;
        ASSERT_NE(Row, nullptr) << "no layout row for a " << Screen.Width << " x " << Screen.Height
                                << " screen: work one out by hand and add it";
    }

    // The sizes the rows were worked out from; anything else here makes every expected rectangle moot.
    void ExpectMeasuredInputs() const {
        const TMeasured& In = Row->In;
        EXPECT_EQ(Program.State.Sizes.BaseFontSize, In.BaseFontSize) << "the greeting's base size";
        EXPECT_EQ((TSize{LessonWindow->ClientWidth(), LessonWindow->ClientHeight()}), In.Client)
            << "client area";
        EXPECT_EQ(SizeOf(LessonWindow->QuestionLabel), In.QuestionLabel) << "Label2";
        EXPECT_EQ(SizeOf(LessonWindow->WholePartLabel), In.WholePartLabel) << "LabelIntPart";
        EXPECT_EQ(SizeOf(LessonWindow->NumeratorLabel), In.NumeratorLabel) << "LabelNum";
        EXPECT_EQ(SizeOf(LessonWindow->DenominatorLabel), In.DenominatorLabel) << "LabelDenom";
        EXPECT_EQ(SizeOf(LessonWindow->ProgressCaption), In.ProgressCaption) << "LabelWork";
        for (int Mark = 1; Mark <= 8; ++Mark)
            EXPECT_EQ(SizeOf(LessonWindow->ProgressNumber(Mark)), In.Number) << "LabelP" << Mark;
        for (const TSpinEdit* Field :
             {LessonWindow->AnswerWholePart, LessonWindow->AnswerNumerator, LessonWindow->AnswerDenominator})
            EXPECT_EQ(SizeOf(Field), In.Field) << Field->objectName().toStdString();
        EXPECT_EQ(SizeOf(LessonWindow->OkButton), In.Command) << "BitBtn1";
        EXPECT_EQ(SizeOf(LessonWindow->NextButton), In.Command) << "BitBtn2";
    }

    // Every control that the creation places, and every font it sets.
    void ExpectCreationLayout() const {
        const TExpected& Out = Row->Out;
        EXPECT_EQ(LessonWindow->PictureUnit, Out.PictureUnit);
        EXPECT_EQ(LessonWindow->BarPenWidth, Out.BarPenWidth);
        const QRect Frame = LessonWindow->frameGeometry();
        EXPECT_EQ((TRect{Frame.x(), Frame.y(), Frame.width(), Frame.height()}),
                  (TRect{0, 0, Row->Screen.Width, Row->Screen.Height}))
            << "the window covers the screen";

        const struct {
            const char* Name;
            const QWidget* Control;
            TRect Expected;
        } Controls[] = {
            {"PanelLeft", LessonWindow->LeftPicturePanel, Out.LeftPicturePanel},
            {"Shape1", LessonWindow->LeftPictureFrame, Out.SideBox},
            {"PaintBoxLeft", LessonWindow->LeftPicture, Out.SideBox},
            {"PanelRight", LessonWindow->RightPicturePanel, Out.RightPicturePanel},
            {"Shape2", LessonWindow->RightPictureFrame, Out.SideBox},
            {"PaintBoxRight", LessonWindow->RightPicture, Out.SideBox},
            {"PanelTop", LessonWindow->ExamplePanel, Out.ExamplePanel},
            {"PaintBox1", LessonWindow->ExampleBox, Out.ExampleBox},
            {"Label2", LessonWindow->QuestionLabel, Out.QuestionLabel},
            {"PanelAnswer", LessonWindow->AnswerPanel, Out.AnswerPanel},
            {"GroupBoxAnswer", LessonWindow->AnswerGroup, Out.AnswerGroup},
            {"LabelIntPart", LessonWindow->WholePartLabel, Out.WholePartLabel},
            {"LabelNum", LessonWindow->NumeratorLabel, Out.NumeratorLabel},
            {"LabelDenom", LessonWindow->DenominatorLabel, Out.DenominatorLabel},
            {"SpinEditIntPart", LessonWindow->AnswerWholePart, Out.AnswerWholePart},
            {"SpinEditNum", LessonWindow->AnswerNumerator, Out.AnswerNumerator},
            {"SpinEditDen", LessonWindow->AnswerDenominator, Out.AnswerDenominator},
            {"BitBtn1", LessonWindow->OkButton, Out.OkButton},
            {"BitBtn2", LessonWindow->NextButton, Out.NextButton},
            {"PanelHelp", LessonWindow->MessagePanel, Out.MessagePanel},
            {"PanelWork", LessonWindow->ProgressPanel, Out.ProgressPanel},
            {"LabelWork", LessonWindow->ProgressCaption, Out.ProgressCaption},
        };
        for (const auto& Control : Controls)
            EXPECT_EQ(RectOf(Control.Control), Control.Expected) << Control.Name;
        for (int Mark = 1; Mark <= 8; ++Mark) {
            const auto Index = static_cast<std::size_t>(Mark - 1);
            EXPECT_EQ(RectOf(LessonWindow->ProgressShape(Mark)), Out.Marks[Index]) << "ShapeP" << Mark;
            EXPECT_EQ(RectOf(LessonWindow->ProgressNumber(Mark)), Out.ProgressNumbers[Index])
                << "LabelP" << Mark;
        }

        const int Base = Row->In.BaseFontSize;
        const struct {
            const char* Name;
            const QWidget* Control;
            int PointSize;
        } Fonts[] = {
            {"Label2", LessonWindow->QuestionLabel, Base},
            {"GroupBoxAnswer", LessonWindow->AnswerGroup, Base},
            {"LabelIntPart", LessonWindow->WholePartLabel, Base},
            {"LabelNum", LessonWindow->NumeratorLabel, Base},
            {"LabelDenom", LessonWindow->DenominatorLabel, Base},
            {"SpinEditIntPart", LessonWindow->AnswerWholePart, Out.FieldFontSize},
            {"SpinEditNum", LessonWindow->AnswerNumerator, Out.FieldFontSize},
            {"SpinEditDen", LessonWindow->AnswerDenominator, Out.FieldFontSize},
            {"LabelWork", LessonWindow->ProgressCaption, Base},
        };
        for (const auto& Font : Fonts)
            EXPECT_EQ(Font.Control->font().pointSize(), Font.PointSize) << Font.Name;
        for (int Mark = 1; Mark <= 8; ++Mark)
            EXPECT_EQ(LessonWindow->ProgressNumber(Mark)->font().pointSize(), Base) << "LabelP" << Mark;
    }
};

TEST_F(LessonLayout, AtCreation) {
    ExpectMeasuredInputs();
    ExpectCreationLayout();
    // The greeting's size until a lesson gives it the pupil's name.
    EXPECT_EQ(LessonWindow->GreetingLabel->font().pointSize(), Row->Out.GreetingFontSize);
    EXPECT_EQ(SizeOf(LessonWindow->GreetingLabel), Row->In.GreetingLabel);
    EXPECT_EQ(RectOf(LessonWindow->GreetingLabel), Row->Out.GreetingLabel);
}

TEST_F(LessonLayout, ShownForALessonNothingMovesAndTheTextsAreCentred) {
    Program.State.Random.Seed(5);
    OpenLessonWindow(Program, 1, "Маша");
    WaitActive(LessonWindow);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Program.State.Lesson.ExampleNo == 1; }));
    ExpectMeasuredInputs();
    ExpectCreationLayout();

    EXPECT_EQ(LessonWindow->GreetingLabel->font().pointSize(), Row->In.BaseFontSize);
    EXPECT_EQ(SizeOf(LessonWindow->GreetingLabel), Row->In.Greeting);
    EXPECT_EQ(RectOf(LessonWindow->GreetingLabel), Row->Out.Greeting) << "the greeting";

    LessonWindow->ShowMessage(TLessonColour::Green, VerdictRight, TLessonColour::White,
                              Row->In.VerdictFontSize);
    EXPECT_EQ(SizeOf(LessonWindow->MessageLabel), Row->In.Verdict);
    EXPECT_EQ(RectOf(LessonWindow->MessageLabel), Row->Out.Verdict) << "the verdict";
}

} // namespace
