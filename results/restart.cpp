/*
 * Asks what to do next in a dialog with four fixed choices and an OK button. FormCreate sizes
 * everything from the screen height and the base font size. FormActivate clears the last answer
 * and decides which choices are open, from the stored results and the chosen lesson. BitBtn2Click
 * then shows another window or ends the program, which closing the dialog does too.
 */
#include "results/restart.h"

#include "lessons/LessonCatalogue.h"
#include "results/ChoiceParts.h"
#include "toolkit/Navigation.h"
#include "toolkit/Program.h"

TFormRestart::TFormRestart(const TPupilChoice& PupilChoice, const TResultStore& Store,
                           const TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Dialog), Choice(PupilChoice), Results(Store), Sizes(ScreenSizes) {
    SetCaption(QStringLiteral("Зорбалит"));
    QWidget* Area = Client();
    Bevel1 = Named(new TBevel(Area), "Bevel1");
    Panel2 = Named(new TPanel(Area), "Panel2");
    GroupBox1 = MakeChoiceGroup(Panel2, "GroupBox1", QStringLiteral("Дальше"));
    Panel2->FillWith(GroupBox1);
    RadioButton1 = MakeChoice(GroupBox1, "RadioButton1", QStringLiteral("повторить урок"));
    RadioButton2 = MakeChoice(GroupBox1, "RadioButton2", QStringLiteral("перейти к другому уроку"));
    RadioButton3 = MakeChoice(GroupBox1, "RadioButton3", QStringLiteral("вывести оценки"));
    RadioButton4 = MakeChoice(GroupBox1, "RadioButton4", QStringLiteral("закончить работу"));
    BitBtn2 = MakeOkButton(GroupBox1, "BitBtn2");
    Label8 = MakeMeasuringLabel(GroupBox1, "Label8");
    SetDefaultButton(BitBtn2);
    ConnectChoices(this, {RadioButton1, RadioButton2, RadioButton3, RadioButton4}, BitBtn2);
}

void TFormRestart::FormCreate() {
    const int SH = ScreenHeight(), M = SH / 60;
    const int ChoiceSize = Sizes.BaseFontSize * 5 / 6;
    // The fonts come first, because the height of Label8 and the width of RadioButton2 are read
    // below to size the panel.
    SetChoiceFont(GroupBox1, Label8, {RadioButton1, RadioButton2, RadioButton3, RadioButton4}, ChoiceSize);
    BitBtn2->setFont(MakeFont(MsSansSerif, ChoiceSize, true));
    BitBtn2->resize(BitBtn2->sizeHint());
    const int H8 = Label8->height();
    // One line for each of the four choices and three more for spacing, plus twice the OK button:
    // with a line of 20 and a button of 30 the panel is 200 high.
    const int Panel2Height = 7 * H8 + 2 * BitBtn2->height();
    const int Panel2Width = RadioButton2->width() + BitBtn2->width();
    // SH / 30 is room for a margin M on both sides. At a screen height of 1080 that is 36, twice
    // 18.
    const int ClientW = SH / 30 + Panel2Width, ClientH = SH / 30 + Panel2Height;
    SetClientSize(ClientW, ClientH);
    CentreOnScreen();
    Bevel1->setGeometry(0, 0, ClientW, ClientH);
    Panel2->SetBounds(M, M, Panel2Width, Panel2Height);

    const int Left = Nearest(0.5 * BitBtn2->width());
    RadioButton1->move(Left, Nearest(1.5 * H8));
    RadioButton2->move(Left, 3 * H8);
    RadioButton3->move(Left, Nearest(4.5 * H8));
    RadioButton4->move(Left, 6 * H8);
    const int Button4Bottom = RadioButton4->y() + RadioButton4->height();
    BitBtn2->move((Panel2Width - BitBtn2->width()) / 2,
                  Button4Bottom + (Panel2Height - Button4Bottom - BitBtn2->height()) / 2);
}

void TFormRestart::FormActivate(TActivation) {
    // Every activation, also a return from another window of the program, asks anew.
    BitBtn2->setEnabled(false);
    UncheckRadioButtons(GroupBox1);
    RadioButton3->setEnabled(Results.Count() != 0);
    // Repeating needs a lesson number within the catalogue, 1 to LessonCount; with anything else
    // the choice is greyed out.
    RadioButton1->setEnabled(Choice.LessonNo >= 1 && Choice.LessonNo <= LessonCount);
}

void TFormRestart::RadioButtonClick() {
    BitBtn2->setEnabled(true);
}

void TFormRestart::BitBtn2Click() {
    // Only the first and third choices are ever disabled in FormActivate, so only they are tested
    // for it. With nothing checked, no branch is taken.
    if (RadioButton1->isChecked() && RadioButton1->isEnabled())
        ShowInstead(this, GreetingForm);
    else if (RadioButton2->isChecked())
        ShowInstead(this, ChooserForm);
    else if (RadioButton3->isChecked() && RadioButton3->isEnabled())
        ShowInstead(this, ResultsForm);
    else if (RadioButton4->isChecked())
        EndProgram();
}

void TFormRestart::FormClose() {
    EndProgram();
}
