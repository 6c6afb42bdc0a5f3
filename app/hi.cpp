#include "app/hi.h"

#include "lessons/LessonCatalogue.h"
#include "toolkit/Navigation.h"
#include "toolkit/Screen.h"

#include <QFontMetrics>

namespace {

// A line edit takes this many characters when nothing limits it.
constexpr int NoLengthLimit = 32767;

} // namespace

TForm3::TForm3(TPupilChoice& PupilChoice, TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Dialog), Choice(PupilChoice), Sizes(ScreenSizes) {
    QWidget* Area = Client();
    Bevel1 = Named(new TBevel(Area), "Bevel1");
    PanelHi = Named(new TPanel(Area), "PanelHi");
    LabelHi = Named(new TLabel(PanelHi, QStringLiteral("Привет!")), "LabelHi");
    LabelHi->SetFontColour(Colours::Navy);
    Label2 = Named(new TLabel(PanelHi, QStringLiteral("Как тебя зовут?")), "Label2");
    Label2->SetFontColour(Colours::Navy);
    Panel2 = Named(new TPanel(Area), "Panel2");
    Label3 = Named(new TLabel(Panel2, QStringLiteral("Введи, пожалуйста, свое имя:")), "Label3");
    Label3->SetFontColour(Colours::Purple);
    Edit1 = Named(new QLineEdit(Panel2), "Edit1");
    Label3->setBuddy(Edit1);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm3::Edit1Change);
    BitBtn1 = Named(new TBitBtn(Area, TBitBtnKind::OK, QStringLiteral("OK")), "BitBtn1");
    BitBtn1->setEnabled(false);
    SetDefaultButton(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
}

void TForm3::FormCreate() {
    SetCaption(QStringLiteral("Зорбалит"));
    const int H = ScreenHeight(), W = ScreenWidth();
    SetOuterSize(W / 5 * 3, H / 12 * 5);
    CentreOnScreen();
    const int ClientW = ClientWidth(), ClientH = ClientHeight();
    Bevel1->setGeometry(0, 0, ClientW, ClientH);

    const int PanelW = ClientW - H / 60;
    const int D = (ClientW - PanelW) / 2;
    PanelHi->SetBounds(D, D, PanelW, ClientH / 8 * 3);
    Panel2->SetBounds(D, 2 * D + PanelHi->height(), PanelW, PanelHi->height() / 8 * 9);

    Sizes.BaseFontSize = H / 32;
    Edit1->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    const int EditH = Edit1->sizeHint().height();
    Edit1->setGeometry(2 * D, PanelHi->height() - 2 * D - EditH, Panel2->width() - 4 * D, EditH);
    Label3->move(Edit1->x(), Label3->y());

    // The OK button is not sized by the layout; it follows the screen like the rest of the window.
    BitBtn1->setFont(MakeFont(MsSansSerif, H / 60, true));
    BitBtn1->resize(BitBtn1->sizeHint());
    const int Panel2Bottom = Panel2->y() + Panel2->height();
    BitBtn1->move((ClientW - BitBtn1->width()) / 2,
                  Panel2Bottom + (ClientH - Panel2Bottom - BitBtn1->height()) / 2);
    // Laid out already here, so that the window looks right even where the window system never activates
    // it; every activation lays the texts out again.
    LayOutTexts();
}

void TForm3::FormActivate(TActivation) {
    if (FindLesson(Choice.LessonNo) != nullptr) Title = LessonTitleOf(Choice.LessonNo);
    SetCaption(QString::fromStdString(Title));
    Edit1->setMaxLength(NoLengthLimit);

    LayOutTexts();

    Edit1->clear();
    Edit1Change();
    Edit1->setFocus();
}

void TForm3::LayOutTexts() {
    LabelHi->SetCaption(QStringLiteral("Привет!"));
    setFont(MakeFont(TimesNewRoman, font().pointSize()));
    for (TLabel* Label : {LabelHi, Label2})
        Label->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize * 7 / 6));
    Label2->SetCaption(QStringLiteral("Как тебя зовут?"));
    for (TLabel* Label : {LabelHi, Label2}) Label->move((PanelHi->width() - Label->width()) / 2, Label->y());
    const int Gap = (PanelHi->height() - Label2->height() - LabelHi->height()) / 3;
    LabelHi->move(LabelHi->x(), Gap);
    Label2->move(Label2->x(), 2 * Gap + LabelHi->height());

    const QFont PromptFont = MakeFont(TimesNewRoman, Sizes.BaseFontSize * 5 / 6);
    Label3->setFont(PromptFont);
    // A text height is the font's line height, whatever the letters.
    const int LetterHeight = QFontMetrics(PromptFont).height();
    Label3->move(Label3->x(), (Panel2->height() - Edit1->y() - LetterHeight) / 3);
}

void TForm3::Edit1Change() {
    const QString Name = Edit1->text();
    BitBtn1->setEnabled(!Name.isEmpty());
    // Two wide letters to spare: the name stops growing before it reaches the edge of the field.
    if (QFontMetrics(Edit1->font()).horizontalAdvance(Name + QStringLiteral("Ww")) >= Edit1->width())
        Edit1->setMaxLength(static_cast<int>(Name.size()));
}

void TForm3::BitBtn1Click() {
    if (!BitBtn1->isEnabled()) return;
    Choice.PupilName = Edit1->text().toStdString();
    ShowInstead(this, LessonWindow);
}

void TForm3::FormClose() {
    if (ContinueForm != nullptr) ContinueForm->show();
}
