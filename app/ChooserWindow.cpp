/*
 * Lets the pupil narrow a table of topics down to one lesson number, which is written to the
 * shared TPupilChoice. The buttons are built once, and every activation clears them and brings
 * back the general text. Choosing a topic relabels and enables the lesson buttons from that
 * topic's row in LessonTopics and may pick a lesson at once; choosing a lesson looks the row up
 * again through TopicNo. A picked lesson enables OK, which leads to GreetingForm, while closing
 * leads to ContinueForm. Layout works from the screen height and the measured captions.
 */
#include "app/ChooserWindow.h"

#include "app/ChooserTexts.h"
#include "lessons/LessonCatalogue.h"
#include "toolkit/Navigation.h"
#include "toolkit/Screen.h"

#include <QApplication>

#include <algorithm>

namespace {

// How a topic treats a lesson button: Off disables it, On enables it unchecked, and Picked enables
// it and checks it as soon as the topic is chosen.
constexpr TLessonOffer Off = TLessonOffer::Off, On = TLessonOffer::On, Picked = TLessonOffer::Picked;

// A topic button's width over its caption's: room for the round mark beside the text.
struct TRatio {
    int Times, Over;
};
// One entry for each topic button, in button order. Layout multiplies before it divides, as the
// integer quotient 12 / 10 alone would be 1: a caption 105 wide gives 105 * 12 / 10 = 126.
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
    Button->setAutoExclusive(true);
}

// The width a radio button needs to show Caption whole, round mark included. The widths above give the
// caption room to spare only when the mark is small beside the text; a button is never narrower than this,
// and a lesson button is as wide as the widest caption any topic gives it.
int RoomFor(QRadioButton* Button, const QString& Caption) {
    // The size hint depends on the button's current text, so Caption is put in for the measurement
    // and the shown text is restored afterwards. The font must already be set, or the width is
    // that of another font.
    const QString Shown = Button->text();
    Button->setText(Caption);
    const int Width = Button->sizeHint().width();
    Button->setText(Shown);
    return Width;
}

QStringList ToLines(const std::vector<std::string>& Lines) {
    QStringList Result;
    // fromStdString decodes UTF-8, so the catalogue and the general text must be kept in that
    // encoding.
    for (const std::string& Line : Lines) Result.append(QString::fromStdString(Line));
    return Result;
}

} // namespace

// Only a reference to the choice is kept, so the caller's object must outlive this window.
TChooserWindow::TChooserWindow(TPupilChoice& PupilChoice) : TForm(TBorderStyle::Dialog), Choice(PupilChoice) {
    CreateControls();
}

void TChooserWindow::CreateControls() {
    QWidget* Area = Client();
    TitlePanel = Named(new TPanel(Area), QStringLiteral("PanelTitle"));
    TitleLabel = Named(new TLabel(TitlePanel, QStringLiteral("Выберите тему и номер урока.")),
                       QStringLiteral("Label1"));
    TitleLabel->setFont(MakeFont(TimesNewRoman, 14));
    TitleLabel->SetFontColour(Colours::Navy);

    // Makes a panel with a titled group box filling it. The box is returned and the panel comes
    // back through the last parameter, because Layout places the panels while the buttons and the
    // memo are children of the boxes.
    const auto Group = [&](const char* PanelName, const char* BoxName, const QString& Caption,
                           TPanel*& Panel) {
        Panel = Named(new TPanel(Area), QString::fromLatin1(PanelName));
        auto* Box = Named(new TGroupBox(Panel, Caption), QString::fromLatin1(BoxName));
        Box->SetCaptionColour(Colours::Purple);
        Panel->FillWith(Box);
        return Box;
    };
    TopicGroup = Group("PanelTopic", "GroupBoxTopic", QStringLiteral("Тема"), TopicPanel);
    LessonGroup = Group("PanelLesson", "GroupBoxLesson", QStringLiteral("Номер урока"), LessonPanel);
    DescriptionGroup = Group("PanelContent", "GroupBoxContent", QStringLiteral("Название и содержание урока"),
                             DescriptionPanel);

    for (int No = 1; No <= TopicCount; ++No) {
        auto* Button = new TRadioButton(
            TopicGroup, QString::fromUtf8(LessonTopics[static_cast<std::size_t>(No - 1)].Caption));
        Named(Button, QStringLiteral("Topic%1").arg(No));
        Button->SetFontColour(Colours::Navy);
        // No is captured by value, so each button keeps its own number after the loop has moved
        // on. Numbers count from 1 and array places from 0, hence the No - 1 throughout.
        connect(Button, &TRadioButton::Chosen, this, [this, No] { OnTopicChosen(No); });
        TopicButtons[static_cast<std::size_t>(No - 1)] = Button;
    }
    for (int No = 1; No <= 5; ++No) {
        auto* Button = new TRadioButton(LessonGroup, LessonCaption(No));
        Named(Button, QStringLiteral("RadioButton%1").arg(No));
        Button->SetFontColour(Colours::Navy);
        // Without a topic a lesson button stands for no lesson; OnTopicChosen enables those the
        // topic offers.
        Button->setEnabled(false);
        connect(Button, &TRadioButton::Chosen, this, [this, No] { OnLessonChosen(No); });
        // A double click picks the lesson with its first click and starts it with the second.
        connect(Button, &TRadioButton::DoubleClick, this, [this, Button] {
            if (Button->isEnabled()) OnStart();
        });
        LessonButtons[static_cast<std::size_t>(No - 1)] = Button;
    }

    DescriptionBox = Named(new TMemo(DescriptionGroup), QStringLiteral("MemoContent"));
    DescriptionBox->setFrameShape(QFrame::NoFrame);
    DescriptionBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    DescriptionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DescriptionBox->SetAlignment(Qt::AlignHCenter);
    // Reached with Tab, its lines are read with the arrow keys.
    DescriptionBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    DescriptionBox->setAccessibleName(DescriptionGroup->title());
    QPalette MemoPalette = DescriptionBox->palette();
    MemoPalette.setColor(QPalette::Base, Colours::ButtonFace());
    MemoPalette.setColor(QPalette::Text, Colours::Navy);
    DescriptionBox->setPalette(MemoPalette);

    StartButton = Named(new TBitBtn(Area, TBitBtnKind::OK, QStringLiteral("OK")), QStringLiteral("BitBtn1"));
    StartButton->setEnabled(false);
    SetDefaultButton(StartButton);
    connect(StartButton, &QPushButton::clicked, this, &TChooserWindow::OnStart);

    // Never shown: Layout puts captions into it to learn their size in the font of the choices.
    MeasuringLabel = Named(new TLabel(Area), QStringLiteral("Label8"));
    MeasuringLabel->hide();
}

void TChooserWindow::FormCreate() {
    // 0 stands for no lesson, until a topic or lesson handler stores a number.
    Choice.LessonNo = 0;
    SetCaption(QStringLiteral("Зорбалит"));
    Layout();
    CentreOnScreen();
    // Every activation shows it again; shown here too, the box is never empty.
    ShowGeneralText();
}

// Places everything from the screen height H, with margin M and square side S. For H = 1080, M is
// 18, S is 450 and the lesson panel is 216 wide, so the client width is 72 + 900 + 216 = 1188,
// where 72 makes four margins. The fonts must be set before the captions are measured, and the
// group boxes must have their size before the buttons are spread in them.
void TChooserWindow::Layout() {
    const int H = ScreenHeight(), M = H / 60;
    const int S = H * 5 / 12;

    // The OK button's size is the one measure the layout takes from the button itself.
    StartButton->setFont(MakeFont(MsSansSerif, H / 60, true));
    StartButton->resize(StartButton->sizeHint());

    // Sized ahead of the window, because the client height below includes the title panel's
    // height.
    TitlePanel->resize(H / 30 + H / 5 + 2 * S, H / 15);
    SetClientSize(H / 15 + 2 * S + H / 5, H / 15 + S + StartButton->height() + TitlePanel->height());
    TitlePanel->SetBounds(M, M, TitlePanel->width(), TitlePanel->height());
    const int Top = TitlePanel->y() + TitlePanel->height() + M;
    TopicPanel->SetBounds(M, Top, S, S);
    LessonPanel->SetBounds(TopicPanel->x() + S + M, Top, H / 5, S);
    DescriptionPanel->SetBounds(LessonPanel->x() + LessonPanel->width() + M, Top, S, S);
    StartButton->move((ClientWidth() - StartButton->width()) / 2, Top + S + M);
    TitleLabel->move((TitlePanel->width() - TitleLabel->width()) / 2,
                     (TitlePanel->height() - TitleLabel->height()) / 2);

    for (TGroupBox* Box : {TopicGroup, LessonGroup, DescriptionGroup})
        Box->setFont(MakeFont(TimesNewRoman, H / 45));
    const QFont ChoiceFont = MakeFont(TimesNewRoman, H / 40);
    for (TRadioButton* Button : TopicButtons) Button->setFont(ChoiceFont);
    for (TRadioButton* Button : LessonButtons) Button->setFont(ChoiceFont);
    DescriptionBox->setFont(ChoiceFont);
    MeasuringLabel->setFont(ChoiceFont);

    const auto Measure = [&](const QString& Caption) {
        MeasuringLabel->SetCaption(Caption);
        return MeasuringLabel->size();
    };
    // OnTopicChosen changes these captions without resizing the buttons, so each is made wide
    // enough here for its caption under every topic.
    for (std::size_t K = 0; K < LessonButtons.size(); ++K) {
        const QSize Text = Measure(LessonButtons[K]->text());
        int Widest = 0;
        for (const TTopic& Row : LessonTopics)
            Widest = std::max(Widest, RoomFor(LessonButtons[K], LessonCaption(Row.Lessons[K])));
        LessonButtons[K]->resize(std::max(Text.width() * 15 / 10, Widest), Text.height());
    }
    // Only the x matters here: the third button is centred and the whole column takes its left
    // edge, while the loop below sets each y.
    LessonButton(3)->move((LessonGroup->width() - LessonButton(3)->width()) / 2, 0);
    // Six gaps are shared out as one and a half above, four between and a half below. In a box 450
    // high with buttons 30 high the gap is (450 - 150) / 6 = 50, so the first button starts at 75
    // and the last ends at 425.
    const int LessonGap = (LessonGroup->height() - 5 * LessonButton(5)->height()) / 6;
    int Next = LessonGap * 3 / 2;
    for (TRadioButton* Button : LessonButtons) {
        Button->move(LessonButton(3)->x(), Next);
        Next += Button->height() + LessonGap;
    }

    for (std::size_t No = 0; No < TopicButtons.size(); ++No) {
        const QSize Text = Measure(TopicButtons[No]->text());
        TopicButtons[No]->resize(std::max(Text.width() * TopicWidths[No].Times / TopicWidths[No].Over,
                                          RoomFor(TopicButtons[No], TopicButtons[No]->text())),
                                 Text.height());
    }
    TopicButton(3)->move((TopicGroup->width() - TopicButton(3)->width()) / 2, 0);
    // Eleven gaps here: four above the first button, six between the seven and one below. A box
    // 450 high with buttons 30 high gives 240 / 11 = 21, so the first starts at 84 and the last
    // ends at 420.
    const int TopicGap = (TopicGroup->height() - 7 * TopicButton(5)->height()) / 11;
    Next = 4 * TopicGap;
    for (TRadioButton* Button : TopicButtons) {
        Button->move(TopicButton(3)->x(), Next);
        Next += Button->height() + TopicGap;
    }

    // The description fills its group box below the caption.
    const int Caption = QFontMetrics(DescriptionGroup->font()).height(), Inset = H / 120;
    DescriptionBox->setGeometry(Inset, Caption + Inset, DescriptionGroup->width() - 2 * Inset,
                                DescriptionGroup->height() - Caption - 2 * Inset);
}

int TChooserWindow::TopicNo() const {
    for (std::size_t No = 0; No < TopicButtons.size(); ++No)
        if (TopicButtons[No]->isChecked()) return static_cast<int>(No) + 1;
    return 0;
}

// Each showing starts afresh, with no topic or lesson checked. Choice.LessonNo keeps its earlier
// value, but OK stays disabled until a new pick overwrites it.
void TChooserWindow::FormActivate(TActivation) {
    for (TRadioButton* Button : LessonButtons) {
        Uncheck(Button);
        Button->setEnabled(false);
    }
    for (TRadioButton* Button : TopicButtons) Uncheck(Button);
    StartButton->setEnabled(false);
    TopicGroup->setFocus();
    ShowGeneralText();
}

void TChooserWindow::ShowGeneralText() {
    DescriptionBox->SetLines(ToLines(GeneralText()));
}

void TChooserWindow::ShowDescription(int Lesson) {
    DescriptionBox->SetLines(ToLines(LessonDescription(Lesson)));
}

void TChooserWindow::OnTopicChosen(int No) {
    // The row gives both the lesson numbers to show and the offers, place by place: button 2 reads
    // Lessons[1] and Offers[1].
    const TTopic& Row = LessonTopics[static_cast<std::size_t>(No - 1)];
    int PickedLesson = 0;
    for (std::size_t K = 0; K < LessonButtons.size(); ++K) {
        TRadioButton* Button = LessonButtons[K];
        Button->setText(LessonCaption(Row.Lessons[K]));
        Button->setEnabled(Row.Offers[K] != Off);
        if (Row.Offers[K] == On) Uncheck(Button);
    }
    // A second pass, so that the picked button is checked only after all captions and enabled
    // states belong to the new topic. Were several entries Picked, the last would win.
    for (std::size_t K = 0; K < LessonButtons.size(); ++K) {
        if (Row.Offers[K] != Picked) continue;
        LessonButtons[K]->setChecked(true);
        PickedLesson = Row.Lessons[K];
    }
    if (PickedLesson != 0) {
        StartButton->setEnabled(true);
        ShowDescription(PickedLesson);
        Choice.LessonNo = PickedLesson;
    } else {
        StartButton->setEnabled(false);
        ShowGeneralText();
    }
}

void TChooserWindow::OnLessonChosen(int No) {
    const int Checked = TopicNo();
    // The lesson number depends on the topic, so without a checked topic there is no row to read
    // and the choice stays as it was.
    if (Checked == 0) return;
    const TTopic& Row = LessonTopics[static_cast<std::size_t>(Checked - 1)];
    const auto K = static_cast<std::size_t>(No - 1);
    if (Row.Offers[K] == Off) return;
    StartButton->setEnabled(true);
    ShowDescription(Row.Lessons[K]);
    Choice.LessonNo = Row.Lessons[K];
}

void TChooserWindow::OnStart() {
    // A double click on a lesson button comes here without passing through OK, so the disabled
    // state has to be tested again.
    if (!StartButton->isEnabled()) return;
    ShowInstead(this, GreetingForm);
}

void TChooserWindow::FormClose() {
    // ContinueForm may be left null, and then closing shows no other window.
    if (ContinueForm != nullptr) ContinueForm->show();
}
