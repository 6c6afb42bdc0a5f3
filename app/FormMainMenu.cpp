/*
 * Runs the chooser window: picking a topic rewrites the five lesson buttons from that topic's row
 * in LessonTopics, and picking a lesson shows its description and stores its number in Choice. The
 * constructor creates the controls, FormCreate gives them sizes and places, and FormActivate
 * clears the selection at each activation. Clicks reach TopicClick and RadioButtonClick, which
 * enable OK only together with storing a lesson number. OK, or a double click on a lesson, then
 * leads to GreetingForm, while Choice carries the number out of this window.
 */
#include "app/FormMainMenu.h"

#include "app/ChooserTexts.h"
#include "lessons/LessonCatalogue.h"
#include "toolkit/Navigation.h"
#include "toolkit/Screen.h"

#include <QApplication>

#include <algorithm>

namespace {

// What a topic does with a lesson button: Off disables it, On leaves it for the pupil to choose,
// and Picked checks it as soon as the topic is clicked.
constexpr TLessonOffer Off = TLessonOffer::Off, On = TLessonOffer::On, Picked = TLessonOffer::Picked;

// A topic button's width over its caption's: room for the round mark beside the text.
struct TRatio {
    int Times, Over;
};
// One entry per topic, in topic order. An added topic needs its own entry: a missing one would be
// {0, 0}, and Layout divides by Over.
constexpr std::array<TRatio, TopicCount> TopicWidths{
    {{12, 10}, {12, 10}, {21, 20}, {12, 10}, {12, 10}, {11, 10}, {15, 10}}};

QString LessonCaption(int Lesson) {
    return QStringLiteral("Урок %1").arg(Lesson);
}

void Uncheck(QRadioButton* Button) {
    // An exclusive group keeps its checked button checked unless exclusivity is off meanwhile.
    if (!Button->isChecked()) return;
    Button->setAutoExclusive(false);
    Button->setChecked(false);
    // Without this, a later click would check a second button and leave the first one checked.
    Button->setAutoExclusive(true);
}

// The width a radio button needs to show Caption whole, round mark included. The widths above give the
// caption room to spare only when the mark is small beside the text; a button is never narrower than this,
// and a lesson button is as wide as the widest caption any topic gives it.
int RoomFor(QRadioButton* Button, const QString& Caption) {
    // The size hint follows the button's current text and font, so the font must be set before the
    // call. The old caption is put back because measuring must not change what the button shows.
    const QString Shown = Button->text();
    Button->setText(Caption);
    const int Width = Button->sizeHint().width();
    Button->setText(Shown);
    return Width;
}

QStringList ToLines(const std::vector<std::string>& Lines) {
    QStringList Result;
    for (const std::string& Line : Lines) Result.append(QString::fromStdString(Line));
    return Result;
}

} // namespace

// PupilChoice is kept by reference, so it must outlive the form.
TFormMainMenu::TFormMainMenu(TPupilChoice& PupilChoice) : TForm(TBorderStyle::Dialog), Choice(PupilChoice) {
    CreateControls();
}

void TFormMainMenu::CreateControls() {
    QWidget* Area = Client();
    PanelTitle = Named(new TPanel(Area), QStringLiteral("PanelTitle"));
    Label1 = Named(new TLabel(PanelTitle, QStringLiteral("Выберите тему и номер урока.")),
                   QStringLiteral("Label1"));
    Label1->setFont(MakeFont(TimesNewRoman, 14));
    Label1->SetFontColour(Colours::Navy);

    // The new panel goes out through the reference and the group box is the return value, so one
    // call sets both members.
    const auto Group = [&](const char* PanelName, const char* BoxName, const QString& Caption,
                           TPanel*& Panel) {
        Panel = Named(new TPanel(Area), QString::fromLatin1(PanelName));
        auto* Box = Named(new TGroupBox(Panel, Caption), QString::fromLatin1(BoxName));
        Box->SetCaptionColour(Colours::Purple);
        Panel->FillWith(Box);
        return Box;
    };
    GroupBoxTopic = Group("PanelTopic", "GroupBoxTopic", QStringLiteral("Тема"), PanelTopic);
    GroupBoxLesson = Group("PanelLesson", "GroupBoxLesson", QStringLiteral("Номер урока"), PanelLesson);
    GroupBoxContent =
        Group("PanelContent", "GroupBoxContent", QStringLiteral("Название и содержание урока"), PanelContent);

    // Each button is stored twice, under its own member and in Topics, where its index is the
    // topic number less one.
    TRadioButton** TopicMembers[] = {&Topic1, &Topic2, &Topic3, &Topic4, &Topic5, &Topic6, &Topic7};
    for (int No = 1; No <= 7; ++No) {
        // The parent group box also bounds the exclusive group: topics switch each other off
        // without touching the lessons, which have another parent.
        auto* Button = new TRadioButton(
            GroupBoxTopic, QString::fromUtf8(LessonTopics[static_cast<std::size_t>(No - 1)].Caption));
        Named(Button, QStringLiteral("Topic%1").arg(No));
        Button->SetFontColour(Colours::Navy);
        connect(Button, &TRadioButton::Chosen, this, [this, No] { TopicClick(No); });
        *TopicMembers[No - 1] = Topics[static_cast<std::size_t>(No - 1)] = Button;
    }
    TRadioButton** LessonMembers[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                                      &RadioButton5};
    for (int No = 1; No <= 5; ++No) {
        // The numbers 1 to 5 stand only until the first topic click writes the topic's own lesson
        // numbers.
        auto* Button = new TRadioButton(GroupBoxLesson, LessonCaption(No));
        Named(Button, QStringLiteral("RadioButton%1").arg(No));
        Button->SetFontColour(Colours::Navy);
        Button->setEnabled(false);
        connect(Button, &TRadioButton::Chosen, this, [this, No] { RadioButtonClick(No); });
        // A double click picks the lesson with its first click and starts it with the second.
        connect(Button, &TRadioButton::DoubleClick, this, [this, Button] {
            if (Button->isEnabled()) BitBtn1Click();
        });
        *LessonMembers[No - 1] = Lessons[static_cast<std::size_t>(No - 1)] = Button;
    }

    MemoContent = Named(new TMemo(GroupBoxContent), QStringLiteral("MemoContent"));
    MemoContent->setFrameShape(QFrame::NoFrame);
    MemoContent->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A bar that came and went would change the width left for the text, and short and long
    // descriptions would wrap differently.
    MemoContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoContent->SetAlignment(Qt::AlignHCenter);
    // Reached with Tab, its lines are read with the arrow keys.
    MemoContent->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoContent->setAccessibleName(GroupBoxContent->title());
    QPalette MemoPalette = MemoContent->palette();
    MemoPalette.setColor(QPalette::Base, Colours::ButtonFace());
    MemoPalette.setColor(QPalette::Text, Colours::Navy);
    MemoContent->setPalette(MemoPalette);

    BitBtn1 = Named(new TBitBtn(Area, TBitBtnKind::OK, QStringLiteral("OK")), QStringLiteral("BitBtn1"));
    BitBtn1->setEnabled(false);
    SetDefaultButton(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormMainMenu::BitBtn1Click);

    // A hidden ruler: Layout puts each caption into it and reads the size the text takes.
    Label8 = Named(new TLabel(Area), QStringLiteral("Label8"));
    Label8->hide();
}

// Layout must come before CentreOnScreen, because it sets the window's size. A LessonNo of 0 means
// that no lesson has been chosen yet.
void TFormMainMenu::FormCreate() {
    Choice.LessonNo = 0;
    SetCaption(QStringLiteral("Зорбалит"));
    Layout();
    CentreOnScreen();
    // Every activation shows it again; shown here too, the box is never empty.
    ShowGeneralText();
}

void TFormMainMenu::Layout() {
    const int H = ScreenHeight(), M = H / 60;
    const int S = H * 5 / 12;

    // The OK button's size is the one measure the layout takes from the button itself.
    BitBtn1->setFont(MakeFont(MsSansSerif, H / 60, true));
    BitBtn1->resize(BitBtn1->sizeHint());

    // Two square panels of side S stand either side of one H / 5 wide, with margins of M. On a
    // screen 1080 high, M is 18 and S is 450: the title panel is 36 + 216 + 900 = 1152 wide and
    // the client area 72 + 900 + 216 = 1188, which leaves 18 at each side.
    PanelTitle->resize(H / 30 + H / 5 + 2 * S, H / 15);
    SetClientSize(H / 15 + 2 * S + H / 5, H / 15 + S + BitBtn1->height() + PanelTitle->height());
    PanelTitle->SetBounds(M, M, PanelTitle->width(), PanelTitle->height());
    const int Top = PanelTitle->y() + PanelTitle->height() + M;
    PanelTopic->SetBounds(M, Top, S, S);
    PanelLesson->SetBounds(PanelTopic->x() + S + M, Top, H / 5, S);
    PanelContent->SetBounds(PanelLesson->x() + PanelLesson->width() + M, Top, S, S);
    BitBtn1->move((ClientWidth() - BitBtn1->width()) / 2, Top + S + M);
    Label1->move((PanelTitle->width() - Label1->width()) / 2, (PanelTitle->height() - Label1->height()) / 2);

    for (TGroupBox* Box : {GroupBoxTopic, GroupBoxLesson, GroupBoxContent})
        Box->setFont(MakeFont(TimesNewRoman, H / 45));
    const QFont ChoiceFont = MakeFont(TimesNewRoman, H / 40);
    for (TRadioButton* Button : Topics) Button->setFont(ChoiceFont);
    for (TRadioButton* Button : Lessons) Button->setFont(ChoiceFont);
    MemoContent->setFont(ChoiceFont);
    // Label8 needs the buttons' font before anything is measured, or its sizes would not fit their
    // captions.
    Label8->setFont(ChoiceFont);

    const auto Measure = [&](const QString& Caption) {
        Label8->SetCaption(Caption);
        return Label8->size();
    };
    for (std::size_t K = 0; K < Lessons.size(); ++K) {
        const QSize Text = Measure(Lessons[K]->text());
        int Widest = 0;
        for (const TTopic& Row : LessonTopics)
            Widest = std::max(Widest, RoomFor(Lessons[K], LessonCaption(Row.Lessons[K])));
        Lessons[K]->resize(std::max(Text.width() * 15 / 10, Widest), Text.height());
    }
    // Button 3 is centred and its left edge then serves the whole column, so the round marks line
    // up. Its y of 0 is replaced in the loop below.
    RadioButton3->move((GroupBoxLesson->width() - RadioButton3->width()) / 2, 0);
    // The first button starts one and a half gaps down, which leaves room for the box's caption.
    // In a box 450 high with buttons of 30, the gap is (450 - 150) / 6 = 50, the buttons stand at
    // 75, 155, 235, 315 and 395, and 25 remain below.
    const int LessonGap = (GroupBoxLesson->height() - 5 * RadioButton5->height()) / 6;
    int Next = LessonGap * 3 / 2;
    for (TRadioButton* Button : Lessons) {
        Button->move(RadioButton3->x(), Next);
        Next += Button->height() + LessonGap;
    }

    for (std::size_t No = 0; No < Topics.size(); ++No) {
        const QSize Text = Measure(Topics[No]->text());
        // The multiplication comes first, since 12 / 10 alone is 1 in whole numbers: a caption 100
        // wide gives 120.
        Topics[No]->resize(std::max(Text.width() * TopicWidths[No].Times / TopicWidths[No].Over,
                                    RoomFor(Topics[No], Topics[No]->text())),
                           Text.height());
    }
    Topic3->move((GroupBoxTopic->width() - Topic3->width()) / 2, 0);
    // Eleven gaps: four above the first button, six between the seven and one below. A box 450
    // high with buttons of 30 gives (450 - 210) / 11 = 21, so the first button stands at 84.
    const int TopicGap = (GroupBoxTopic->height() - 7 * Topic5->height()) / 11;
    Next = 4 * TopicGap;
    for (TRadioButton* Button : Topics) {
        Button->move(Topic3->x(), Next);
        Next += Button->height() + TopicGap;
    }

    // The description fills its group box below the caption.
    const int Caption = QFontMetrics(GroupBoxContent->font()).height(), Inset = H / 120;
    // With an inset of 9, a caption of 27 and a box 450 high, the memo starts at 36 and is 405
    // high, so it ends 9 above the box's bottom.
    MemoContent->setGeometry(Inset, Caption + Inset, GroupBoxContent->width() - 2 * Inset,
                             GroupBoxContent->height() - Caption - 2 * Inset);
}

int TFormMainMenu::TopicNo() const {
    for (std::size_t No = 0; No < Topics.size(); ++No)
        if (Topics[No]->isChecked()) return static_cast<int>(No) + 1;
    return 0;
}

// The reset is the same for every kind of activation. Choice.LessonNo keeps its earlier value, and
// the disabled OK button stops it from being carried on.
void TFormMainMenu::FormActivate(TActivation) {
    for (TRadioButton* Button : Lessons) {
        Uncheck(Button);
        Button->setEnabled(false);
    }
    for (TRadioButton* Button : Topics) Uncheck(Button);
    BitBtn1->setEnabled(false);
    GroupBoxTopic->setFocus();
    ShowGeneralText();
}

void TFormMainMenu::ShowGeneralText() {
    MemoContent->SetLines(ToLines(GeneralText()));
}

void TFormMainMenu::ShowDescription(int Lesson) {
    MemoContent->SetLines(ToLines(LessonDescription(Lesson)));
}

// The same five buttons serve every topic, so the captions, the enabled states and the description
// all have to change together here.
void TFormMainMenu::TopicClick(int No) {
    const TTopic& Row = LessonTopics[static_cast<std::size_t>(No - 1)];
    int PickedLesson = 0;
    for (std::size_t K = 0; K < Lessons.size(); ++K) {
        TRadioButton* Button = Lessons[K];
        Button->setText(LessonCaption(Row.Lessons[K]));
        Button->setEnabled(Row.Offers[K] != Off);
        // A check left from the previous topic would now stand beside a different lesson.
        if (Row.Offers[K] == On) Uncheck(Button);
    }
    // If a row held several Picked entries, the last would win, both as the checked button and as
    // the stored number.
    for (std::size_t K = 0; K < Lessons.size(); ++K) {
        if (Row.Offers[K] != Picked) continue;
        Lessons[K]->setChecked(true);
        PickedLesson = Row.Lessons[K];
    }
    if (PickedLesson != 0) {
        BitBtn1->setEnabled(true);
        ShowDescription(PickedLesson);
        Choice.LessonNo = PickedLesson;
    } else {
        BitBtn1->setEnabled(false);
        ShowGeneralText();
    }
}

// No is the button's place, not the lesson's number: button 2 stands for Row.Lessons[1] of the
// checked topic.
void TFormMainMenu::RadioButtonClick(int No) {
    const int Checked = TopicNo();
    // Without a topic there is no row to read, and 0 - 1 would become a huge index.
    if (Checked == 0) return;
    const TTopic& Row = LessonTopics[static_cast<std::size_t>(Checked - 1)];
    const auto K = static_cast<std::size_t>(No - 1);
    if (Row.Offers[K] == Off) return;
    BitBtn1->setEnabled(true);
    ShowDescription(Row.Lessons[K]);
    Choice.LessonNo = Row.Lessons[K];
}

void TFormMainMenu::BitBtn1Click() {
    // The double click calls this method directly, so a disabled OK button has to be checked for
    // here.
    if (!BitBtn1->isEnabled()) return;
    ShowInstead(this, GreetingForm);
}

void TFormMainMenu::FormClose() {
    if (ContinueForm != nullptr) ContinueForm->show();
}
