#include "app/GreetingWindow.h"

#include "lessons/LessonCatalogue.h"
#include "toolkit/Navigation.h"
#include "toolkit/Palette.h"
#include "toolkit/Screen.h"

#include <QFontMetrics>
#include <QValidator>

namespace {

// A line edit takes this many characters when nothing limits it.
constexpr int NoLengthLimit = 32767;

// A line break, a tab or an escape that comes with a pasted or committed name shows as a blank in the field,
// but breaks, clips or garbles the name in every label that greets or lists the pupil. So the field holds
// what it shows: each control character becomes one blank as it arrives. The line edit asks a validator
// about every change to its text, whichever way it came, before it tells anyone; the name keeps its length,
// so the caret stays where the pupil put it. Format characters (direction marks, joiners, soft hyphens) are
// no controls: they belong to how the name is written and stay.
class TNameValidator final : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& Input, int&) const override {
        for (QChar& Character : Input)
            if (IsControl(Character)) Character = u' ';
        return Acceptable;
    }

  private:
    static bool IsControl(QChar Character) {
        switch (Character.category()) {
        case QChar::Other_Control: // C0, DEL and C1
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

TGreetingWindow::TGreetingWindow(TPupilChoice& PupilChoice, TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Dialog), Choice(PupilChoice), Sizes(ScreenSizes) {
    QWidget* Area = Client();
    Frame = Named(new TBevel(Area), "Bevel1");
    GreetingPanel = Named(new TPanel(Area), "PanelHi");
    HelloLabel = Named(new TLabel(GreetingPanel, QStringLiteral("Привет!")), "LabelHi");
    HelloLabel->SetFontColour(Colours::Navy);
    QuestionLabel = Named(new TLabel(GreetingPanel, QStringLiteral("Как тебя зовут?")), "Label2");
    QuestionLabel->SetFontColour(Colours::Navy);
    NamePanel = Named(new TPanel(Area), "Panel2");
    PromptLabel = Named(new TLabel(NamePanel, QStringLiteral("Введи, пожалуйста, свое имя:")), "Label3");
    PromptLabel->SetFontColour(Colours::Purple);
    NameField = Named(new QLineEdit(NamePanel), "Edit1");
    UseReadableSelection(NameField);
    PromptLabel->setBuddy(NameField);
    NameField->setValidator(new TNameValidator(NameField));
    connect(NameField, &QLineEdit::textChanged, this, &TGreetingWindow::OnNameEdited);
    OkButton = Named(new TBitBtn(Area, TBitBtnKind::OK, QStringLiteral("OK")), "BitBtn1");
    OkButton->setEnabled(false);
    SetDefaultButton(OkButton);
    connect(OkButton, &QPushButton::clicked, this, &TGreetingWindow::OnOk);
}

void TGreetingWindow::FormCreate() {
    SetCaption(QStringLiteral("Зорбалит"));
    const int H = ScreenHeight(), W = ScreenWidth();
    SetOuterSize(W / 5 * 3, H / 12 * 5);
    CentreOnScreen();
    const int ClientW = ClientWidth(), ClientH = ClientHeight();
    Frame->setGeometry(0, 0, ClientW, ClientH);

    const int PanelW = ClientW - H / 60;
    const int D = (ClientW - PanelW) / 2;
    GreetingPanel->SetBounds(D, D, PanelW, ClientH / 8 * 3);
    NamePanel->SetBounds(D, 2 * D + GreetingPanel->height(), PanelW, GreetingPanel->height() / 8 * 9);

    Sizes.BaseFontSize = H / 32;
    NameField->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    const int EditH = NameField->sizeHint().height();
    NameField->setGeometry(2 * D, GreetingPanel->height() - 2 * D - EditH, NamePanel->width() - 4 * D, EditH);
    PromptLabel->move(NameField->x(), PromptLabel->y());

    // The OK button is not sized by the layout; it follows the screen like the rest of the window.
    OkButton->setFont(MakeFont(MsSansSerif, H / 60, true));
    OkButton->resize(OkButton->sizeHint());
    const int Panel2Bottom = NamePanel->y() + NamePanel->height();
    OkButton->move((ClientW - OkButton->width()) / 2,
                   Panel2Bottom + (ClientH - Panel2Bottom - OkButton->height()) / 2);
    // Laid out already here, so that the window looks right even where the window system never activates
    // it; every activation lays the texts out again.
    LayOutTexts();
}

void TGreetingWindow::FormActivate(TActivation) {
    if (FindLesson(Choice.LessonNo) != nullptr) Title = LessonTitleOf(Choice.LessonNo);
    SetCaption(QString::fromStdString(Title));
    NameField->setMaxLength(NoLengthLimit);

    LayOutTexts();

    NameField->clear();
    OnNameEdited();
    NameField->setFocus();
}

void TGreetingWindow::LayOutTexts() {
    HelloLabel->SetCaption(QStringLiteral("Привет!"));
    setFont(MakeFont(TimesNewRoman, font().pointSize()));
    for (TLabel* Label : {HelloLabel, QuestionLabel})
        Label->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize * 7 / 6));
    QuestionLabel->SetCaption(QStringLiteral("Как тебя зовут?"));
    for (TLabel* Label : {HelloLabel, QuestionLabel})
        Label->move((GreetingPanel->width() - Label->width()) / 2, Label->y());
    const int Gap = (GreetingPanel->height() - QuestionLabel->height() - HelloLabel->height()) / 3;
    HelloLabel->move(HelloLabel->x(), Gap);
    QuestionLabel->move(QuestionLabel->x(), 2 * Gap + HelloLabel->height());

    const QFont PromptFont = MakeFont(TimesNewRoman, Sizes.BaseFontSize * 5 / 6);
    PromptLabel->setFont(PromptFont);
    // A text height is the font's line height, whatever the letters.
    const int LetterHeight = QFontMetrics(PromptFont).height();
    PromptLabel->move(PromptLabel->x(), (NamePanel->height() - NameField->y() - LetterHeight) / 3);
}

void TGreetingWindow::OnNameEdited() {
    const QString Name = NameField->text();
    OkButton->setEnabled(!Name.isEmpty());
    // Two wide letters to spare: the name stops growing before it reaches the edge of the field.
    if (QFontMetrics(NameField->font()).horizontalAdvance(Name + QStringLiteral("Ww")) >= NameField->width())
        NameField->setMaxLength(static_cast<int>(Name.size()));
}

void TGreetingWindow::OnOk() {
    if (!OkButton->isEnabled()) return;
    Choice.PupilName = NameField->text().toStdString();
    ShowInstead(this, LessonWindow);
}

void TGreetingWindow::FormClose() {
    if (ContinueForm != nullptr) ContinueForm->show();
}
